"""The password selected in the password box reaches the X primary selection only with the mark
that tells clipboard managers to keep no copy (x-kde-passwordManagerHint = secret), whether a
double click, a drag or Ctrl+A selects it."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, wait_for  # noqa: E402
from test_desktop import PASS_BOX, SECRET_HINT, move, running  # noqa: E402
import layout  # noqa: E402

OTHER = "another program's selection"


def primary(s, target=None):
    args = ["xclip", "-selection", "primary", "-o"] + (["-t", target] if target else [])
    result = subprocess.run(args, env=s.env, capture_output=True, timeout=10)
    return result.stdout.decode(errors="replace") if result.returncode == 0 else None


def take_primary(s):
    """Another program owns the primary selection, so that the next selection shows as a change."""
    subprocess.run(["xclip", "-selection", "primary"], input=OTHER.encode(), env=s.env, timeout=10)
    wait_for("the other program's selection", lambda: primary(s) == OTHER)


def password_in_box(s, win):
    """Generate puts one password in the box; read back through a marked copy (Ctrl+C)."""
    s.click(win, *layout.GENERATE)
    s.click(win, *PASS_BOX)
    s.key("ctrl+a", "ctrl+c")
    return wait_for("the password on the clipboard", s.clipboard)


def expect_marked(s, password, how):
    text = wait_for("the password in the primary selection after " + how,
                    lambda: primary(s) == password and password, timeout=10)
    targets = primary(s, "TARGETS").split()
    check(SECRET_HINT in targets, "%s: the primary selection offers %r" % (how, targets))
    check(primary(s, SECRET_HINT) == "secret", "%s: the hint says %r" % (how, primary(s, SECRET_HINT)))
    print("ok   %s: %r marked secret" % (how, text))


def main(program):
    with running(program) as (s, win):
        password = password_in_box(s, win)
        check(len(password) == 6, "the password box held %r" % password)

        take_primary(s)
        # Off the spot of the last click: a move to where the pointer is waits for no motion.
        move(s, win, PASS_BOX[0] + 20, PASS_BOX[1])
        time.sleep(0.2)
        s.run("xdotool", "click", "--repeat", "2", "--delay", "60", "1")
        expect_marked(s, password, "a double click")

        take_primary(s)
        s.click(win, PASS_BOX[0] - 20, PASS_BOX[1])
        s.key("ctrl+a")
        expect_marked(s, password, "Ctrl+A")

        take_primary(s)
        s.key("End")
        s.key("shift+Home")
        expect_marked(s, password, "Shift+Home")

        # A drag across the whole box from its left edge.
        take_primary(s)
        move(s, win, 12, PASS_BOX[1])
        s.run("xdotool", "mousedown", "1")
        move(s, win, 300, PASS_BOX[1])
        time.sleep(0.1)
        move(s, win, 420, PASS_BOX[1])
        s.run("xdotool", "mouseup", "1")
        expect_marked(s, password, "a drag")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
