"""A save that fails when the user closes the window offers to try again: the user mends the
cause, chooses «Повторить» (Enter) and keeps the change, or gives it up with «Не сохранять» (Esc)
and the other set is still saved. At SIGTERM nothing waits for a person: the failure goes to the
standard error stream and the program ends, also while the offer is open."""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, check, fail, message_text  # noqa: E402
from test_desktop import SIMBOLS, set_in_dialog  # noqa: E402
from test_save_failures import dismiss  # noqa: E402
import layout  # noqa: E402

EXCLUDS = (3 + 7 + 200, 178 + 17 + 12)  # txtIskl: frame fr4 at (3, 178), the field at (7, 17), 400 x 24


def changed_then_blocked(s):
    """The program with both sets changed in the dialog and a directory put in the place of
    simbols during the session, as a file replaced by a folder; its main window."""
    win = s.start()
    set_in_dialog(s, win, SIMBOLS, "xyz")
    set_in_dialog(s, win, EXCLUDS, "z")
    simbols = os.path.join(s.program_dir, "simbols")
    os.remove(simbols)
    os.mkdir(simbols)
    return win, simbols


def offer(s, simbols):
    box = s.find_window("Error")
    text = message_text(s, box)
    check("Не удалось записать файл «%s»" % simbols in text, "the offer says %r" % text)
    check("«Повторить»" in text, "the offer names no way to try again: %r" % text)
    return box


def ended(s, what):
    try:
        code = s.app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fail("the program still runs after " + what)
    stderr = s.app.stderr.read().decode(errors="replace")
    s.app = None
    check(code == 0, "%s: the program ended with code %d: %s" % (what, code, stderr))
    return stderr


def retry_after_mending(program):
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"0\r\n"}) as s:
        win, simbols = changed_then_blocked(s)
        s.close_window(win)
        box = offer(s, simbols)
        # Tried again before the cause is mended: the offer comes back.
        dismiss(s, box, "Error", "Return")
        box = offer(s, simbols)
        os.rmdir(simbols)
        dismiss(s, box, "Error", "Return")
        ended(s, "the retry")
        check(s.read_file("simbols") == b"xyz\r\n", "simbols holds %r" % s.read_file("simbols"))
        check(s.read_file("excluds") == b"z\r\n", "excluds holds %r" % s.read_file("excluds"))


def give_up_by_exit(program):
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"0\r\n"}) as s:
        win, simbols = changed_then_blocked(s)
        s.click(win, *layout.EXIT)
        box = offer(s, simbols)
        dismiss(s, box, "Error", "Escape")
        ended(s, "giving up")
        check(os.path.isdir(simbols), "the directory was replaced")
        check(s.read_file("excluds") == b"z\r\n", "excluds holds %r" % s.read_file("excluds"))


def sigterm_waits_for_nobody(program):
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"0\r\n"}) as s:
        win, simbols = changed_then_blocked(s)
        s.app.send_signal(signal.SIGTERM)
        stderr = ended(s, "SIGTERM")
        check("Не удалось записать файл «%s»" % simbols in stderr, "stderr: %r" % stderr)
        check(s.read_file("excluds") == b"z\r\n", "excluds holds %r" % s.read_file("excluds"))

    # The offer is open when the session ends: the program ends all the same.
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"0\r\n"}) as s:
        win, simbols = changed_then_blocked(s)
        s.close_window(win)
        offer(s, simbols)
        s.app.send_signal(signal.SIGTERM)
        ended(s, "SIGTERM with the offer open")
        check(s.read_file("excluds") == b"z\r\n", "excluds holds %r" % s.read_file("excluds"))


def main(program):
    retry_after_mending(program)
    give_up_by_exit(program)
    sigterm_waits_for_nobody(program)
    print("3 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
