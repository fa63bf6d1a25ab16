"""One session of the Windows folder's passgen.exe under Wine, in a folder with a Cyrillic name:
settings, Generate, Copy (through Wine's clipboard) and Exit. With a Linux build named as well,
the same session is run on it and both must leave the same bytes in simbols and excluds.

Usage: windows_session.py <Windows folder> [<Linux passgen>]   (scripts/windows runs it)
"""

import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

# Windows-1251 bytes with Cyrillic letters in them, and no line end: a set saved unchanged is
# left as it is, so the session adds to both sets, Cyrillic typed included. One Cyrillic capital
# only: xdotool types a letter missing from the keyboard map on a spare key it remaps, and Wine
# keeps the first capital it saw there, so every later Cyrillic letter would arrive as that one.
SIMBOLS = b"ab\xc0\xe9"  # a b А й
SIMBOLS_TYPED = "xЖ"
EXCLUDS_TYPED = "bЖ"
PASSWORD = "[aАйx]{8}"
# The fields' centres in the settings dialog: txtSim in fr2, txtIskl in fr4.
SIM = (210, 120)
ISKL = (3 + 7 + 200, 178 + 17 + 12)


def replace_text(s, dialog, field, text):
    s.click(dialog, *field)
    s.key("ctrl+a")
    s.type(text)


def session(s, start):
    """Runs the session and returns the two files the program left."""
    win = start()
    s.click(win, *layout.SETUP)
    dialog = s.find_window(SETUP_TITLE)
    replace_text(s, dialog, layout.LEN_PASS, "8")
    replace_text(s, dialog, layout.N_PASS, "3")
    s.click(dialog, *SIM)
    s.key("ctrl+End")
    s.type(SIMBOLS_TYPED)
    s.click(dialog, *ISKL)
    s.type(EXCLUDS_TYPED)
    s.click(dialog, *layout.OK)
    wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
    s.click(win, *layout.GENERATE)
    s.click(win, *layout.COPY)
    text = wait_for("the clipboard", s.clipboard)
    check(re.fullmatch("(%s  ){3}" % PASSWORD, text), "clipboard holds %r" % text)
    s.click(win, *layout.EXIT)
    s.wait_exit()
    return s.read_file("simbols"), s.read_file("excluds")


def windows(folder):
    with Session(os.path.join(folder, "passgen.exe")) as s:
        # The whole folder, under a name the ANSI code page of a Western system cannot spell.
        s.program_dir = os.path.join(s.work, "Программа")
        shutil.copytree(folder, s.program_dir)
        with open(os.path.join(s.program_dir, "simbols"), "wb") as f:
            f.write(SIMBOLS)

        def start():
            s.app = s._spawn(["wine", os.path.join(s.program_dir, "passgen.exe")], env=s.env,
                             cwd=s.work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            return s.find_window("Генератор")

        files = session(s, start)
        check(sorted(os.listdir(s.program_dir)) == sorted(os.listdir(folder) + ["excluds"]),
              "files beside the program: %r" % sorted(os.listdir(s.program_dir)))
        return files


def linux(program):
    with Session(program, files={"simbols": SIMBOLS}) as s:
        return session(s, s.start)


def main(folder, program=None):
    simbols, excluds = windows(folder)
    check(simbols == SIMBOLS + SIMBOLS_TYPED.encode("cp1251") + b"\r\n",
          "simbols on Windows: %r" % simbols)
    check(excluds == EXCLUDS_TYPED.encode("cp1251") + b"\r\n", "excluds on Windows: %r" % excluds)
    if program:
        check(linux(program) == (simbols, excluds), "the Linux build saved other bytes")
    print("Windows session: passed%s" % (", the same files as on Linux" if program else ""))


if __name__ == "__main__":
    main(*sys.argv[1:])
