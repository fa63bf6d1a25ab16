"""The session ends the program as its close box does: the sets changed in it are saved, whether a
signal ends it, its main window is destroyed by another client or the display goes away."""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, check, fail  # noqa: E402
from test_desktop import SIMBOLS, run_tests, set_in_dialog  # noqa: E402


def changed_set_then(program, end):
    """Changes the character set in the dialog, ends the program by end(session, window) and
    returns the program's exit code and the simbols file."""
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        set_in_dialog(s, win, SIMBOLS, "xyz")
        end(s, win)
        try:
            code = s.app.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the program did not end")
        s.app = None
        return code, s.read_file("simbols")


def test_session_end_saves_like_the_close_box(program):
    for name, sig in (("SIGTERM", signal.SIGTERM), ("SIGHUP", signal.SIGHUP), ("SIGINT", signal.SIGINT)):
        code, data = changed_set_then(program, lambda s, win: s.app.send_signal(sig))
        check(code == 0, "%s: ended with code %d" % (name, code))
        check(data == b"xyz\r\n", "%s: simbols holds %r" % (name, data))

    code, data = changed_set_then(program, lambda s, win: s.run("xdotool", "windowclose", str(win)))
    check(code == 0, "main window destroyed: ended with code %d" % code)
    check(data == b"xyz\r\n", "main window destroyed: simbols holds %r" % data)

    def kill_server(s, win):
        xvfb = s.procs[0]
        xvfb.kill()
        xvfb.wait()

    _, data = changed_set_then(program, kill_server)
    check(data == b"xyz\r\n", "display gone: simbols holds %r" % data)


if __name__ == "__main__":
    run_tests(sys.argv[1], [test_session_end_saves_like_the_close_box])
