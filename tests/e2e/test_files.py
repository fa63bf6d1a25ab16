"""Generate, Add and Copy put one password on the clipboard; both ways of closing write the
character-set files that changed or are missing, with CR LF after each, and leave an unchanged
one as it was."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, check, wait_for  # noqa: E402
from test_desktop import SIMBOLS, set_in_dialog  # noqa: E402
import layout  # noqa: E402


def main(program):
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        check(s.geometry(win)[2:] == layout.MAIN_SIZE, "main window inner size %r" % (s.geometry(win)[2:],))
        s.click(win, *layout.GENERATE)
        s.click(win, *layout.ADD)
        s.click(win, *layout.COPY)
        text = wait_for("the clipboard", s.clipboard)
        check(re.fullmatch(r"[ab]{6}  ", text), "clipboard holds %r" % text)

        s.close_window(win)
        s.wait_exit()
        check(s.read_file("simbols") == b"ab", "unchanged simbols after the close box: %r"
              % s.read_file("simbols"))
        check(s.read_file("excluds") == b"\r\n", "excluds after the close box: %r" % s.read_file("excluds"))

        win = s.start()
        set_in_dialog(s, win, SIMBOLS, "cd")
        s.click(win, *layout.EXIT)
        s.wait_exit()
        check(s.read_file("simbols") == b"cd\r\n", "simbols after Exit: %r" % s.read_file("simbols"))
        check(s.read_file("excluds") == b"\r\n", "excluds after Exit: %r" % s.read_file("excluds"))
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
