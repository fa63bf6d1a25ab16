"""Character sets of 30 MB each through the real program: the settings dialog opens on them,
a character typed at the start of the excluded set lands there, OK and the close store both sets
with nothing else changed."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

# txtIskl's centre in the dialog: frame fr4 at (3, 178) holds the field at (7, 17), 400 x 24.
ISKL = (3 + 7 + 200, 178 + 17 + 12)
SIZE = 30_000_000


def huge_sets():
    line = bytes(range(0xC0, 0x100)) + b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123"
    line = line[:100] + b"\r\n"
    simbols = line * (SIZE // len(line))
    excluds = (b"0123456789OolI|" * (SIZE // 15 + 1))[:SIZE] + b"\r\n"
    return simbols, excluds


def main(program):
    simbols, excluds = huge_sets()
    with Session(program, files={"simbols": simbols, "excluds": excluds}) as s:
        win = s.start()
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        s.click(dialog, *ISKL)
        s.key("Home")
        s.type("Ж")
        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
        stored = s.read_file("excluds")
        check(stored == b"\xc6" + excluds, "excluds: %d bytes, starting %r" % (len(stored), stored[:20]))
        check(s.read_file("simbols") == simbols, "simbols changed")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
