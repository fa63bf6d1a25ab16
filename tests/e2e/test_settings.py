"""Length and count typed into the settings dialog take effect: one Generate makes three
passwords of eight characters."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402


def replace_text(s, dialog, field, text):
    s.click(dialog, *field)
    s.key("ctrl+a")
    s.type(text)


def main(program):
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        check(s.geometry(dialog)[2:] == layout.SETUP_SIZE, "dialog inner size %r" % (s.geometry(dialog)[2:],))
        replace_text(s, dialog, layout.LEN_PASS, "8")
        replace_text(s, dialog, layout.N_PASS, "3")
        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))

        s.click(win, *layout.GENERATE)
        s.click(win, *layout.COPY)
        text = wait_for("the clipboard", s.clipboard)
        check(re.fullmatch(r"([ab]{8}  ){3}", text), "clipboard holds %r" % text)

        s.close_window(win)
        s.wait_exit()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
