"""What only a real desktop shows. Usage: stories.py PROGRAM_FOLDER [Stories.test_name]"""

import re
import sys
import time
import unittest

from desktop import Desktop, wait_until
from player import (BARE_BOARD, BOARD, BOARD_EXIT_BUTTON, FIRST_CELL, HELP, HELP_BUTTON, HOMES,
                    MIDDLE_OF_BOARD, PLAY_BUTTON, RESULT, START, Player, copy_of, coverings)


def look_alike(first, second):
    """A picture that is enlarged in parts comes out a shade or two off."""
    return all(abs(one - other) <= 8 for one, other in zip(first, second))


class ClockWatch:
    """Notices a reset of the clock without reading it: only then does a face come up twice."""

    def __init__(self, player):
        self.player = player
        self.faces = [wait_until(player.clock_face, "the clock to show")]

    def expect_it_to_go_on(self):
        for _ in range(2):
            face = wait_until(self._next_face, "the clock to tick")
            assert face not in self.faces, "The clock was reset"
            self.faces.append(face)

    def _next_face(self):
        face = self.player.clock_face()
        return face != self.faces[-1] and face


class Stories(unittest.TestCase):
    program_folder = None

    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def launch(self, scale=1):
        return Player(self.desktop, copy_of(self.program_folder, self.desktop), scale)

    def expect_to_stay_in_front(self, window, player, board):
        player.click(BARE_BOARD)
        wait_until(lambda: self.desktop.has_focus(board), "the board to take the focus")
        player.point_at(MIDDLE_OF_BOARD)
        self.assertTrue(self.desktop.is_under_pointer(window), "It went behind the board")

    def test_win_then_repeat(self):
        player, covering = self.launch(), next(coverings())
        began = time.monotonic()
        board = player.start_as("Ana, M.")
        ClockWatch(player).expect_it_to_go_on()
        player.cover(covering)
        self.expect_to_stay_in_front(player.front_window(BOARD, RESULT), player, board)

        record = (player.folder / "HighScore.txt").read_bytes()
        match = re.fullmatch(rb'"Ana, M\.   00:(\d\d):(\d\d)",(\d+)\r\n', record)
        self.assertTrue(match, record)
        minutes, seconds, total = map(int, match.groups())
        self.assertEqual(60 * minutes + seconds, total)
        self.assertTrue(2 <= total <= time.monotonic() - began, total)

        player.click(PLAY_BUTTON, RESULT)
        player.front_window(BOARD)
        player.cover(covering)
        self.assertEqual(player.front_window(BOARD, None).title, "Brelta")
        self.desktop.xdotool("key", "Return")
        player.front_window(BOARD)
        self.assertEqual((player.folder / "HighScore.txt").read_bytes(), record)

        above_the_first_shape = (400, 236)
        before = player.colour_at(above_the_first_shape)
        player.click(FIRST_CELL, times=2)
        wait_until(lambda: player.colour_at(above_the_first_shape) != before, "the next shape")

        player.click(BOARD_EXIT_BUTTON)
        self.assertEqual(player.exit_status(), 0)

    def test_leaving_the_board_keeps_the_clock(self):
        player = self.launch()
        board = player.start_as("Ana")
        clock = ClockWatch(player)
        clock.expect_it_to_go_on()

        # First of all: once help was opened or a piece placed, no activation would reset the clock.
        other_application = self.launch().front_window(START)
        self.desktop.xdotool("windowmove", "--sync", other_application.id, 680, 620)
        clock.expect_it_to_go_on()  # Also a stay long enough for the toolkit to notice it.
        self.desktop.activate(board)
        player.click(BARE_BOARD)
        clock.expect_it_to_go_on()

        player.click(HELP_BUTTON)
        self.desktop.request_close(player.front_window(BOARD, HELP))
        player.front_window(BOARD)
        clock.expect_it_to_go_on()

        player.click(HELP_BUTTON)
        player.front_window(BOARD, HELP)
        player.click(BOARD_EXIT_BUTTON)
        self.assertEqual(player.exit_status(), 0)

    def test_window_manager_closes_the_board(self):
        player = self.launch()
        player.front_window(START)
        self.desktop.xdotool("type", "Ana")
        player.click(PLAY_BUTTON, START)
        board = player.front_window(BOARD)
        player.wait_for_piece(0, HOMES[0])
        player.click(HELP_BUTTON)
        self.expect_to_stay_in_front(player.front_window(BOARD, HELP), player, board)

        self.desktop.request_close(board)
        self.assertEqual(player.exit_status(), 0)

    def test_release_on_another_workspace(self):
        player = self.launch()
        board = player.start_as("Ana")
        player.point_at(HOMES[0])
        self.desktop.press()
        player.point_at(BARE_BOARD)
        player.wait_for_piece(0, BARE_BOARD)

        self.desktop.xdotool("set_desktop", 1)
        wait_until(lambda: not self.desktop.is_under_pointer(board), "the board to go")
        self.desktop.release()
        self.desktop.xdotool("set_desktop", 0)
        wait_until(lambda: self.desktop.is_under_pointer(board), "the board to come back")
        player.point_at(HOMES[-1])  # Clear of the workspace's name, which shows in the middle.
        player.wait_for_piece(0, HOMES[0])

    def test_scaled_display(self):
        player = self.launch(scale=1.1)
        player.start_as("Ana")
        below_the_clock = (0, 220), (800, 380)
        before = player.picture_of(*below_the_clock)

        for piece, home in enumerate(HOMES):
            player.point_at(home)
            self.desktop.press()
            for step in range(8):
                place = 150 + 41 * piece + 7 * step, 440 + 5 * step
                player.point_at(place)
                player.wait_for_piece(piece, place)
            self.desktop.release()
            player.wait_for_piece(piece, home)
        wait_until(
            lambda: look_alike(player.picture_of(*below_the_clock), before), "the trails to go"
        )

        player.point_at(HELP_BUTTON)
        wait_until(lambda: self.desktop.server.cursor() == ((35, 35), (15, 0)), "a larger hand")


if __name__ == "__main__":
    Stories.program_folder = sys.argv.pop(1)
    unittest.main()
