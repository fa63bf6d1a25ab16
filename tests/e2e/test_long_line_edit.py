"""The excluded-set field beside other X clients: a double-clicked word is offered as the primary
selection, a middle click pastes another program's primary selection where it was clicked, less
what the set file cannot hold, and Ctrl+Z and Ctrl+Shift+Z take that back and redo it."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, TIMEOUT, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

# txtIskl in the dialog: frame fr4 at (3, 178) holds the field at (7, 17), 400 x 24; its text
# starts a few pixels right of its frame.
ISKL_LEFT, ISKL_Y = 3 + 7, 178 + 17 + 12
FIRST_WORD = (ISKL_LEFT + 12, ISKL_Y)
TEXT_START = (ISKL_LEFT + 3, ISKL_Y)


def press(s, window, x, y, button, repeat=1):
    left, top, _, _ = s.geometry(window)
    s.run("xdotool", "mousemove", "--sync", str(left + x), str(top + y))
    time.sleep(0.15)
    s.run("xdotool", "click", "--repeat", str(repeat), "--delay", "60", str(button))
    time.sleep(0.3)


def primary(s):
    result = subprocess.run(["xclip", "-selection", "primary", "-o"], env=s.env,
                            capture_output=True, timeout=TIMEOUT)
    return result.stdout.decode() if result.returncode == 0 else None


def offer_primary(s, text):
    """Another client takes the primary selection; xclip stays behind as its owner."""
    subprocess.run(["xclip", "-selection", "primary", "-i"], input=text.encode(), env=s.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
    wait_for("xclip to own the primary selection", lambda: primary(s) == text)


def main(program):
    with Session(program, files={"excluds": b"abc def\r\n"}) as s:
        win = s.start()
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        press(s, dialog, *FIRST_WORD, 1, repeat=2)
        wait_for("the double-clicked word as the primary selection", lambda: primary(s) == "abc")
        # A check mark is no character of Windows-1251: the field refuses it.
        offer_primary(s, "X\u2713Y")
        press(s, dialog, *TEXT_START, 2)
        s.key("ctrl+z", "ctrl+shift+z")
        # The refusal's note stands above the field, so the next click reaches OK at once.
        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
        stored = s.read_file("excluds")
        check(stored == b"XYabc def\r\n", "excluds: %r" % stored)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
