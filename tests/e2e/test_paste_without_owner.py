"""Pastes into both set fields after the program that copied has exited, so that neither the
clipboard nor the primary selection has an owner: Ctrl+V, Shift+Insert, the context menu's
Paste and a middle click insert nothing, the program lives on, and what was typed in each field
is saved at the close."""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, TIMEOUT, Session, check, fail, wait_for  # noqa: E402
import layout  # noqa: E402

# The set fields in the dialog: txtSim in fr2 (3, 60) at (7, 16), 400 x 89; txtIskl in fr4
# (3, 178) at (7, 17), 400 x 24.
SIM = (3 + 7 + 200, 60 + 16 + 44)
ISKL = (3 + 7 + 200, 178 + 17 + 12)

OWNER = r"""
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
w = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
for name in (b"CLIPBOARD", b"PRIMARY"):
    atom = x.XInternAtom(d, name, 0)
    x.XSetSelectionOwner(d, atom, w, 0)
    if x.XGetSelectionOwner(d, atom) != w:
        sys.exit("could not take " + name.decode())
x.XCloseDisplay(d)
"""


def owner_of(s, selection):
    """Whether selection has an owner now (xclip fails to read one without)."""
    result = subprocess.run(["xclip", "-selection", selection, "-o", "-t", "TARGETS"],
                            env=s.env, capture_output=True, timeout=TIMEOUT)
    return result.returncode == 0


def leave_selections_ownerless(s):
    """A program of ours takes the clipboard and the primary selection, then exits."""
    subprocess.run([sys.executable, "-c", OWNER], env=s.env, check=True, timeout=TIMEOUT)
    wait_for("both selections to lose their owner",
             lambda: not owner_of(s, "clipboard") and not owner_of(s, "primary"))


def alive(s, what):
    time.sleep(0.3)
    if s.app.poll() is not None:
        fail("the program died after %s (code %d)" % (what, s.app.returncode))


def press(s, window, x, y, button):
    left, top, _, _ = s.geometry(window)
    # No --sync: the pointer may be there already, and xdotool would wait for it to move.
    s.run("xdotool", "mousemove", str(left + x), str(top + y))
    time.sleep(0.15)
    s.run("xdotool", "click", str(button))
    time.sleep(0.3)


def paste_every_way(s, dialog, field, name):
    s.click(dialog, *field)
    s.key("ctrl+End")
    leave_selections_ownerless(s)
    s.key("ctrl+v")
    alive(s, "Ctrl+V in " + name)
    s.key("shift+Insert")
    alive(s, "Shift+Insert in " + name)
    press(s, dialog, *field, 3)
    # The menu's Paste is the entry whose mnemonic is P; chosen by it, or the menu just closes.
    s.key("p")
    time.sleep(0.2)
    s.key("Escape")
    alive(s, "the context menu's Paste in " + name)
    press(s, dialog, *field, 2)
    alive(s, "a middle click in " + name)


def main(program):
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"cd\r\n"}) as s:
        win = s.start()
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        for field, name, typed in ((SIM, "txtSim", "x"), (ISKL, "txtIskl", "y")):
            paste_every_way(s, dialog, field, name)
            s.key("ctrl+End")
            s.type(typed)
        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
        for name, want in (("simbols", b"abx\r\n"), ("excluds", b"cdy\r\n")):
            stored = s.read_file(name)
            check(stored == want, "%s: %r" % (name, stored))
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
