"""The main window appears only once its sets are read: a set that cannot be read says so while
no main window shows yet, and the window comes after the message is dismissed."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_TITLE, ORDINARY, Session, check, message_text, start_program,  # noqa: E402
                     wait_for)


def message_before_window(program):
    with Session(program, files={"simbols": b"ab\r\n"}) as s:
        simbols = os.path.join(s.program_dir, "simbols")
        os.chmod(simbols, 0)
        os.chmod(s.program_dir, 0o555)
        start_program(s, s.program, uid=ORDINARY, home=os.path.join(s.work, "home"), wait=False)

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
