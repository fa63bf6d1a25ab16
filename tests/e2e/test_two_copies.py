"""Two copies open on one folder: the one that changed nothing does not undo the other's change,
whichever closes first, by the close box or by SIGTERM (as at logout)."""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_TITLE, Session, check, fail, find_other_window, wait_for  # noqa: E402
from test_desktop import SIMBOLS, set_in_dialog  # noqa: E402

OLD_SIMBOLS = b"ab\r\n"
OLD_EXCLUDS = b"0O\r\n"


class Copy:
    """One copy of the program on the session's display, its window moved to a place of its own so
    that the other copy's window does not cover it."""

    def __init__(self, s, others, place):
        self.s = s
        self.proc = s._spawn([s.program], env=s.env, cwd=s.work, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
        self.window = find_other_window(s, MAIN_TITLE, others)
        check(self.window, "the copy's window did not appear")
        s.run("xdotool", "windowmove", "--sync", str(self.window), str(place[0]), str(place[1]),
              check_ok=False)
        wait_for("the window at its place", lambda: abs(s.geometry(self.window)[0] - place[0]) < 40
                 and abs(s.geometry(self.window)[1] - place[1]) < 60)

    def end(self, way):
        if way == "close box":
            self.s.close_window(self.window)
        else:
            self.proc.send_signal(signal.SIGTERM)
        try:
            code = self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("a copy did not end by %s" % way)
        check(code == 0, "a copy ended by %s with code %d: %s"
              % (way, code, self.proc.stderr.read().decode(errors="replace")))


def case(program, way, changed_first):
    with Session(program, files={"simbols": OLD_SIMBOLS, "excluds": OLD_EXCLUDS}) as s:
        changed = Copy(s, set(), (0, 0))
        untouched = Copy(s, {changed.window}, (490, 330))
        s.activate(changed.window)
        set_in_dialog(s, changed.window, SIMBOLS, "new")
        for copy in (changed, untouched) if changed_first else (untouched, changed):
            copy.end(way)
        order = "the changed copy first" if changed_first else "the untouched copy first"
        simbols = s.read_file("simbols")
        check(simbols == b"new\r\n", "%s, %s: simbols holds %r" % (way, order, simbols))
        excluds = s.read_file("excluds")
        check(excluds == OLD_EXCLUDS, "%s, %s: excluds holds %r" % (way, order, excluds))
        check(sorted(os.listdir(s.program_dir)) == ["excluds", "passgen", "simbols"],
              "left in the folder: %r" % os.listdir(s.program_dir))
        print("ok   %s, %s" % (way, order))


def main(program):
    for way in ("close box", "SIGTERM"):
        for changed_first in (True, False):
            case(program, way, changed_first)
    print("4 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
