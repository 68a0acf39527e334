"""A private X display with a window manager, and the means to act on it and to look at it."""

import mmap
import os
import struct
import subprocess
import tempfile
import time
from contextlib import ExitStack
from dataclasses import dataclass
from pathlib import Path

from x_server import XServer

PATIENCE_SECONDS = 30
LEFT, RIGHT = 1, 3


def wait_until(condition, what, pause=0.01):
    """Gives the condition's first true value."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        if pause:
            time.sleep(pause)
    return value


def stop(process):
    process.terminate()
    process.wait()


@dataclass(frozen=True)
class Window:
    id: str
    size: tuple
    title: str


class Desktop(ExitStack):
    """Leaving its `with` block stops everything that was started on it."""

    def __init__(self, size=(1280, 1024)):
        super().__init__()
        self.size = size
        try:
            self.scratch = Path(self.enter_context(tempfile.TemporaryDirectory()))
            self.environment = {"PATH": os.environ["PATH"], "LANG": "C.UTF-8"}
            self.environment["HOME"] = self.environment["XDG_RUNTIME_DIR"] = str(self.scratch)
            self._start_display()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def _start_display(self):
        server = self.start(
            ["Xvfb", "-displayfd", "1", "-nocursor", "-noreset", "-fbdir", self.scratch]
            + ["-screen", "0", "{}x{}x24".format(*self.size)],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        with server.stdout:
            self.environment["DISPLAY"] = f":{int(server.stdout.readline())}"
        self.server = XServer(self.environment["DISPLAY"])
        self.callback(self.server.close)

        # The server keeps its screen in this file: an XWD header, a colour table, then the pixels.
        with open(self.scratch / "Xvfb_screen0", "rb") as file:
            self._screen = self.enter_context(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))
        header = struct.unpack(">25I", self._screen[:100])
        self._first_pixel = header[0] + 12 * header[19]
        self._row_bytes = header[12]

    def _start_window_manager(self):
        ready = self.scratch / "ready"
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        self.start(["openbox", "--startup", f"touch {ready}"], **quiet)
        wait_until(ready.exists, "the window manager")

    def start(self, command, settings=None, **options):
        environment = self.environment | (settings or {})
        process = subprocess.Popen(command, env=environment, cwd="/", **options)
        self.callback(stop, process)
        return process

    def run(self, *command, check=True):
        words = [str(word) for word in command]
        options = {"env": self.environment, "timeout": PATIENCE_SECONDS, "encoding": "utf-8"}
        return subprocess.run(words, check=check, capture_output=True, **options).stdout

    def xdotool(self, *arguments):
        return self.run("xdotool", *arguments)

    def press(self, button=LEFT):
        self.server.set_button(button, down=True)

    def release(self, button=LEFT):
        # The window manager holds each press back for a moment, and the release waits behind it.
        # If the button is down again by the time they go on, the server makes one click of the two.
        self.server.set_button(button, down=False)
        wait_until(lambda: not self.server.any_button_down(), "the release to pass", pause=0.001)

    def click(self, button=LEFT, times=1):
        for _ in range(times):
            self.press(button)
            self.release(button)

    def windows_of(self, process):
        # wmctrl gives up when a window goes while it is listing them.
        while True:
            try:
                listing = self.run("wmctrl", "-l", "-p", "-G")
                break
            except subprocess.CalledProcessError as error:
                if "BadWindow" not in error.stderr and "BadDrawable" not in error.stderr:
                    return []
        rows = [line.split(maxsplit=8) for line in listing.splitlines()]
        return [
            Window(str(int(row[0], 16)), (int(row[5]), int(row[6])), row[-1])
            for row in rows
            if int(row[2]) == process.pid
        ]

    def has_focus(self, window):
        return self.run("xdotool", "getwindowfocus", check=False).strip() == window.id

    def is_under_pointer(self, window):
        return int(window.id) in self.server.windows_under_pointer()

    def activate(self, window):
        self.xdotool("windowactivate", window.id)
        wait_until(lambda: self.has_focus(window), "a window to take the focus")

    def request_close(self, window):
        self.run("wmctrl", "-i", "-c", hex(int(window.id)))

    def pixels(self, left, top, width, height):
        """Four bytes to a pixel: blue, green, red and one unused."""
        first = self._first_pixel + 4 * left
        starts = (first + row * self._row_bytes for row in range(top, top + height))
        return b"".join(self._screen[start : start + 4 * width] for start in starts)

    def colour_at(self, x, y):
        blue, green, red, _ = self.pixels(x, y, 1, 1)
        return red, green, blue
