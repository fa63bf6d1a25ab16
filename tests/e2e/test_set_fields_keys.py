"""Rows of the set fields' differential tables with real X input in the real dialog: word moves,
a word delete, a run of Backspace undone at once, a triple click that selects one line of the
character set, and a paste whose refused character never enters, so that Ctrl+Z takes back
exactly the paste. What the fields hold is what is saved at the close."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, TIMEOUT, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

# txtIskl in fr4 (3, 178) at (7, 17), 400 x 24; txtSim in fr2 (3, 60) at (7, 16), 400 x 89, whose
# second line lies about 25 pixels below the field's top.
ISKL = (3 + 7 + 200, 178 + 17 + 12)
SIM_SECOND_LINE = (3 + 7 + 20, 60 + 16 + 25)


def clicks(s, window, x, y, count):
    left, top, _, _ = s.geometry(window)
    s.run("xdotool", "mousemove", str(left + x), str(top + y))
    time.sleep(0.2)
    s.run("xdotool", "click", "--repeat", str(count), "--delay", "80", "1")
    time.sleep(0.3)


def own_clipboard(s, text):
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), env=s.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
    wait_for("xclip to own the clipboard", lambda: s.clipboard() == text)


def main(program):
    files = {"simbols": b"ab cd\r\nef gh\r\nij", "excluds": "ab,cd  ef!gh_ij 12".encode()}
    with Session(program, files=files) as s:
        win = s.start()
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)

        s.click(dialog, *ISKL)
        # Qt's word stops: after "ab", after ",", then "X" goes in before "cd".
        s.key("Home", "ctrl+Right", "ctrl+Right")
        s.type("X")
        # A word delete takes "12"; two Backspaces are one step to undo.
        s.key("End", "ctrl+BackSpace", "BackSpace", "BackSpace", "ctrl+z")

        # A triple click selects the second line with its break, as in a QPlainTextEdit.
        clicks(s, dialog, *SIM_SECOND_LINE, 3)
        s.type("Z")
        # The check mark is refused before the paste goes in: one Ctrl+Z takes the paste back.
        own_clipboard(s, "1\u27132")
        s.key("ctrl+v")
        time.sleep(0.3)
        s.key("ctrl+z")

        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
        for name, want in (("simbols", b"ab cd\r\nZij"), ("excluds", b"ab,Xcd  ef!gh_ij ")):
            stored = s.read_file(name)
            check(stored.rstrip(b"\r\n") == want, "%s: %r" % (name, stored))
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
