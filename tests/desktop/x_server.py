"""A connection of our own to the X server, for what xdotool cannot tell or is too slow for."""

import ctypes
from contextlib import contextmanager
from ctypes import POINTER, byref, c_int, c_short, c_uint, c_ulong, c_ushort, c_void_p

ANY_BUTTON_MASK = 0x1F00


class CursorImage(ctypes.Structure):
    _fields_ = [("place", c_short * 2), ("size", c_ushort * 2), ("hot_spot", c_ushort * 2)]


class XServer:
    def __init__(self, name):
        self._x11 = ctypes.CDLL("libX11.so.6")
        self._xtest = ctypes.CDLL("libXtst.so.6")
        self._xfixes = ctypes.CDLL("libXfixes.so.3")
        self._x11.XOpenDisplay.restype = c_void_p
        self._x11.XDefaultRootWindow.restype = c_ulong
        self._xfixes.XFixesGetCursorImage.restype = POINTER(CursorImage)
        self._display = c_void_p(self._x11.XOpenDisplay(name.encode()))
        self._root = self._x11.XDefaultRootWindow(self._display)

    def close(self):
        self._x11.XCloseDisplay(self._display)

    def move_pointer(self, x, y):
        self._xtest.XTestFakeMotionEvent(self._display, -1, x, y, c_ulong(0))
        self._x11.XFlush(self._display)

    def set_button(self, button, down):
        self._xtest.XTestFakeButtonEvent(self._display, button, down, c_ulong(0))
        self._x11.XFlush(self._display)

    def any_button_down(self):
        """As far as the windows have been told."""
        _, mask = self._query_pointer(self._root)
        return bool(mask & ANY_BUTTON_MASK)

    def windows_under_pointer(self):
        """The frontmost one, from its frame inwards."""
        window = self._root
        while window := self._query_pointer(window)[0]:
            yield window

    def _query_pointer(self, window):
        root, child, mask = c_ulong(), c_ulong(), c_uint()
        places = [byref(c_int()) for _ in range(4)]
        self._x11.XQueryPointer(
            self._display, c_ulong(window), byref(root), byref(child), *places, byref(mask)
        )
        return child.value, mask.value

    def cursor(self):
        """The size and the hot spot of the pointer's picture."""
        image = self._xfixes.XFixesGetCursorImage(self._display)
        found = tuple(image.contents.size), tuple(image.contents.hot_spot)
        self._x11.XFree(image)
        return found

    @contextmanager
    def held_still(self):
        """Within this block nobody draws."""
        self._x11.XGrabServer(self._display)
        self._x11.XSync(self._display, False)
        try:
            yield
        finally:
            self._x11.XUngrabServer(self._display)
            self._x11.XFlush(self._display)
