"""Plays a copy of the built game with the pointer and the keyboard. Places are in pixels."""

import shutil
import tempfile
from pathlib import Path

from desktop import PATIENCE_SECONDS, RIGHT, wait_until

HERE = Path(__file__).resolve().parent
FIRST_RECORD = HERE.parent.parent / "assets" / "program_folder" / "HighScore.txt"

# Windows are told apart by their sizes.
START, BOARD, RESULT, HELP = (596, 400), (800, 600), (602, 402), (349, 124)

PLAY_BUTTON, SCREEN_EXIT_BUTTON = (92, 343), (542, 343)
HELP_BUTTON, BOARD_EXIT_BUTTON = (289, 182), (512, 182)
MIDDLE_OF_BOARD = (400, 300)
BARE_BOARD = (400, 560)  # No other window of the game reaches this far.
CLOCK_CORNER, CLOCK_SIZE = (356, 169), (89, 29)

SQUARE = 28
FIRST_CELL = (189 + 14, 244 + 14)  # The middle of cell 0 of the 4 by 15 board.
PIECES = "PVUTILYNFWXZ"
HOMES = [  # The middle of each piece's square 0.
    (92, 92), (302, 92), (525, 92), (711, 92), (92, 226), (711, 226),
    (92, 384), (711, 388), (92, 533), (288, 533), (512, 533), (711, 533),
]
COLOURS = [
    (72, 228, 251), (250, 193, 26), (137, 202, 72), (62, 55, 223),
    (89, 140, 185), (70, 141, 73), (255, 21, 22), (183, 50, 227),
    (249, 135, 0), (243, 33, 192), (122, 122, 122), (148, 64, 64),
]


def coverings():
    """Two hundred different ones of the 4 by 15 board, each as rows of the pieces' letters."""
    for line in (HERE / "coverings.txt").read_text().splitlines():
        for rows in (line.split(), line.split()[::-1]):
            yield rows
            yield [row[::-1] for row in rows]


def copy_of(program_folder, desktop):
    """In a place with an awkward name, and without any record of the developer's own games."""
    copy = Path(tempfile.mkdtemp(dir=desktop.scratch)) / "Moje igre čžš"
    shutil.copytree(program_folder, copy)
    shutil.copy(FIRST_RECORD, copy)
    return copy


class Player:
    def __init__(self, desktop, folder, scale=1):
        self.desktop = desktop
        self.folder = folder
        self.scale = scale
        self.poses = [(0, False)] * len(PIECES)  # Quarter turns, and whether mirrored.
        self.process = desktop.start([folder / "brelta"], {"QT_SCALE_FACTOR": str(scale)})

    # Looking

    def windows(self):
        return self.desktop.windows_of(self.process)

    def front_window(self, *sizes):
        """Waits until just these windows are open and the last has the focus, and gives that one.

        None stands for a message box."""

        def look():
            known = {self.scaled(size): size for size in (START, BOARD, RESULT, HELP)}
            found = [(known.get(w.size), w) for w in self.windows()]
            if [size for size, _ in found] != list(sizes):
                return None
            return self.desktop.has_focus(found[-1][1]) and found[-1][1]

        return wait_until(look, f"the windows {sizes}")

    def scaled(self, lengths):
        return tuple(round(length * self.scale) for length in lengths)

    def on_screen(self, place, window=BOARD):
        axes = zip(self.desktop.size, self.scaled(window), self.scaled(place))
        return [(whole - part) // 2 + at for whole, part, at in axes]

    def colour_at(self, place):
        return self.desktop.colour_at(*self.on_screen(place))

    def picture_of(self, corner, size):
        with self.desktop.server.held_still():
            return self.desktop.pixels(*self.on_screen(corner), *self.scaled(size))

    def wait_for_piece(self, piece, *places):
        wait_until(
            lambda: all(self.colour_at(place) == COLOURS[piece] for place in places),
            f"piece {PIECES[piece]} at {places}",
        )

    def clock_face(self):
        """None unless the clock is in sight, with the light blue of its oval above the digits."""
        face = self.picture_of(CLOCK_CORNER, CLOCK_SIZE)
        top_row = face[: 4 * CLOCK_SIZE[0]]
        in_sight = all(blue > red > 128 for blue, red in zip(top_row[0::4], top_row[2::4]))
        return face if in_sight else None

    def exit_status(self):
        return self.process.wait(PATIENCE_SECONDS)

    # Acting

    def point_at(self, place, window=BOARD):
        self.desktop.server.move_pointer(*self.on_screen(place, window))

    def click(self, place, window=BOARD, times=1):
        self.point_at(place, window)
        self.desktop.click(times=times)

    def start_as(self, name):
        self.front_window(START)
        self.desktop.xdotool("type", name)
        self.desktop.xdotool("key", "Return")
        board = self.front_window(BOARD)
        self.wait_for_piece(0, HOMES[0])
        return board

    def lay(self, piece, covering):
        """Mirrors, turns and drags the piece to its cells, and gives their places."""
        cells = {
            (FIRST_CELL[0] + column * SQUARE, FIRST_CELL[1] + row * SQUARE)
            for row, letters in enumerate(covering)
            for column, letter in enumerate(letters)
            if letter == PIECES[piece]
        }
        mirror, turns, (x, y) = self._way_to(piece, cells)
        turned, mirrored = self.poses[piece]
        self.poses[piece] = (turned + turns) % 4, mirrored != mirror

        home_x, home_y = HOMES[piece]
        self.point_at(HOMES[piece])
        self.desktop.click(times=2 * mirror)
        self.desktop.click(RIGHT, times=turns)
        self.wait_for_piece(piece, *[(cx - x + home_x, cy - y + home_y) for cx, cy in cells])

        self.desktop.press()
        self.point_at((x + 12, y - 12))  # A little off the mark.
        self.desktop.release()
        return cells

    def lay_all_but_last(self, covering):
        for piece in range(len(PIECES) - 1):
            self.wait_for_piece(piece, *self.lay(piece, covering))

    def cover(self, covering):
        self.lay_all_but_last(covering)
        self.lay(len(PIECES) - 1, covering)

    def _way_to(self, piece, cells):
        """Whether to mirror, how often to turn, and where square 0 goes: the shortest way."""
        turned, mirrored = self.poses[piece]
        for mirror in (False, True):
            for turns in range(4):
                records = (self.folder / f"Koord{(turned + turns) % 4}.dat").read_text().split()
                record = records[piece + len(PIECES) * (mirrored != mirror)]
                numbers = [int(twips) // 15 for twips in record.split(",")]
                steps = [(x - numbers[0], y - numbers[5]) for x, y in zip(numbers, numbers[5:])]
                for x, y in cells:
                    if {(x + across, y + down) for across, down in steps} == cells:
                        return mirror, turns, (x, y)
        raise AssertionError(f"No pose of piece {PIECES[piece]} fits {cells}")
