"""Measures the real game's speed and memory. Usage: benchmark.py PROGRAM_FOLDER EMPTY_WINDOW"""

import re
import sys
import time
from pathlib import Path
from statistics import median

from desktop import Desktop, stop, wait_until
from player import (BOARD, COLOURS, FIRST_CELL, HOMES, PLAY_BUTTON, RESULT, Player, copy_of,
                    coverings)

NOMINAL_ANIMATION_MS = 59 * 4 + 23 * 10


def milliseconds_until(condition, began=None):
    began = began or time.perf_counter()
    wait_until(condition, "the screen to change", pause=0)
    return (time.perf_counter() - began) * 1000


def status(process, key):
    """Summed over the threads for a count, of the whole process for a size in KiB."""
    files = Path(f"/proc/{process.pid}/task").glob("*/status")
    values = [int(re.search(rf"^{key}:\s*(\d+)", file.read_text(), re.M)[1]) for file in files]
    return values[0] if key.startswith("Vm") else sum(values)


def measure_launch(desktop, game, empty_window):
    def is_red():
        red, green, _ = desktop.colour_at(400, 420)
        return red > 250 and green < 10

    times = {game: [], empty_window: []}
    for program in [game, empty_window] * 201:
        began = time.perf_counter()
        process = desktop.start([program])
        times[program].append(milliseconds_until(is_red, began))
        stop(process)
        wait_until(lambda: not is_red(), "the window to go")
    ours, bare = median(times[game]), median(times[empty_window])
    print(f"launch: {ours:.1f} ms, empty window {bare:.1f} ms, ratio {ours / bare:.2f}")


def measure_idle(player):
    time.sleep(1)
    before = status(player.process, "voluntary_ctxt_switches")
    time.sleep(10)
    wakes = status(player.process, "voluntary_ctxt_switches") - before
    print(f"idle: {wakes} wakes of any thread in 10 clock ticks")


def measure_drag(desktop, player):
    player.point_at(HOMES[0])
    desktop.press()
    times = []
    for place in [(300, 400), (500, 300)] * 150:
        time.sleep(0.008)
        began = time.perf_counter()
        player.point_at(place)
        times.append(milliseconds_until(lambda: player.colour_at(place) == COLOURS[0], began))
    player.point_at(HOMES[0])
    desktop.release()
    print(f"drag: median {median(times):.2f} ms, worst {max(times):.2f} ms")


def time_animation(player):
    """From the pieces going home to the last plain frame, which is the twelfth."""

    def lit(cell):
        red, _, blue = player.colour_at(cell)
        return red - blue > 20

    wait_until(lambda: player.colour_at(HOMES[0]) == COLOURS[0], "the win", pause=0)
    began = time.perf_counter()
    last_cell = FIRST_CELL[0] + 14 * 28, FIRST_CELL[1] + 3 * 28
    for _ in range(11):
        milliseconds_until(lambda: lit(last_cell))
        elapsed = milliseconds_until(lambda: not lit(last_cell), began)
    return elapsed


def measure_games(player):
    animations = []
    for number, covering in enumerate(coverings(), 1):
        player.cover(covering)
        animations.append(time_animation(player))
        player.front_window(BOARD, RESULT)
        player.click(PLAY_BUTTON, RESULT)
        player.front_window(BOARD)
        if number in (1, 10, 100, 200):
            print_memory(player, f"after game {number}")
    took = median(animations)
    print(f"animation: median {took:.0f} ms, {took / NOMINAL_ANIMATION_MS:.2f} of nominal")


def print_memory(player, moment):
    now, peak = (status(player.process, key) / 1024 for key in ("VmRSS", "VmHWM"))
    print(f"memory {moment}: {now:.1f} MiB, peak {peak:.1f} MiB")


def main(program_folder, empty_window):
    with Desktop() as desktop:
        folder = copy_of(program_folder, desktop)
        measure_launch(desktop, folder / "brelta", empty_window)
        player = Player(desktop, folder)
        player.start_as("Ana")
        measure_idle(player)
        measure_drag(desktop, player)
        print_memory(player, "with the board up")
        measure_games(player)


if __name__ == "__main__":
    main(*sys.argv[1:])
