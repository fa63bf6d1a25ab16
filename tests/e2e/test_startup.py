"""The main window appears only once its sets are read: a set that cannot be read says so while
no main window shows yet, and the window comes after the message is dismissed."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_TITLE, NOBODY, Session, check, message_text, wait_for)  # noqa: E402


def start_as_nobody(s, home):
    """Starts the session's program as an ordinary user with its own home, without waiting for
    any window."""
    os.makedirs(os.path.join(home, ".config"))
    for top, dirs, files in os.walk(home):
        for name in [top] + [os.path.join(top, n) for n in dirs + files]:
            os.chown(name, NOBODY, NOBODY)
    os.chmod(s.work, 0o755)
    env = dict(s.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    s.app = s._spawn(["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
                      s.program], env=env, cwd=home, stdout=subprocess.DEVNULL,
                     stderr=subprocess.PIPE)


def message_before_window(program):
    with Session(program, files={"simbols": b"ab\r\n"}) as s:
        simbols = os.path.join(s.program_dir, "simbols")
        os.chmod(simbols, 0)
        os.chmod(s.program_dir, 0o555)
        start_as_nobody(s, os.path.join(s.work, "home"))

        box = s.find_window("Error")
        # The window would have been asked to map before the message, had it been shown first.
        time.sleep(0.5)
        check(s.window_gone(MAIN_TITLE), "the main window shows before its sets were read")
        text = message_text(s, box)
        check("Не удалось прочитать файл «%s»" % simbols in text, "message %r" % text)
        s.activate(box)
        s.key("Return")
        win = s.find_window(MAIN_TITLE)
        wait_for("the message to close", lambda: s.window_gone("Error"))
        s.close_window(win)
        s.wait_exit()


def main(program):
    message_before_window(program)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
