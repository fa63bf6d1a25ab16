"""Under a Russian locale: the empty-set guard shows once per press, even with a count of 999;
saves over a device node (through a link) and a FIFO leave both in place and say which file
failed; a directory in a set's place is reported in the platform's Russian words."""

import os
import stat
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_TITLE, SETUP_TITLE, Session, check, find_other_window,  # noqa: E402
                     message_text, start_program, wait_for)
import layout  # noqa: E402



def russian(s):
    """The environment of a Russian user, with the locale generated for the session: the
    machine need not have it."""
    path = os.path.join(s.work, "locale")
    os.mkdir(path)
    s.run("localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(path, "ru_RU.UTF-8"))
    return {"LANG": "ru_RU.UTF-8", "LC_ALL": "ru_RU.UTF-8", "LANGUAGE": "ru", "LOCPATH": path}


def dismiss(s, box, title, key="Return"):
    s.activate(box)
    s.key(key)
    wait_for("the message to close", lambda: box not in
             [int(w) for w in s.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title,
                                    check_ok=False).split()])


def expect_save_failures(s, win, paths, words):
    """Closes the main window and reads the save's message for each path, in order, declining
    each offer to try again (Esc: «Не сохранять»)."""
    s.close_window(win)
    for path in paths:
        box = s.find_window("Error")
        text = message_text(s, box)
        check("Не удалось записать файл «%s»" % path in text, "message %r" % text)
        check(words in text, "the platform's words %r are not in %r" % (words, text))
        print("message: " + " ".join(text.split()))
        dismiss(s, box, "Error", "Escape")
    s.wait_exit()


def guard_and_special_files(program):
    with Session(program) as s:
        scratch = os.path.join(s.work, "scratch")
        os.mkdir(scratch)
        device = os.path.join(scratch, "null")
        # A device node of the test's own; without the right to make one, a FIFO is the same
        # kind of file for the save: there, but not a regular file.
        try:
            os.mknod(device, 0o600 | stat.S_IFCHR, os.makedev(1, 3))
        except PermissionError:
            os.mkfifo(device)
        kind = stat.S_IFMT(os.stat(device).st_mode)
        simbols = os.path.join(s.program_dir, "simbols")
        excluds = os.path.join(s.program_dir, "excluds")
        os.symlink(device, simbols)
        os.mkfifo(excluds)

        win = start_program(s, s.program, env=russian(s))
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        s.click(dialog, *layout.N_PASS)
        s.key("ctrl+a")
        s.type("999")
        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))

        # Neither loads as a file: the set is empty, and the guard speaks once for the press.
        s.click(win, *layout.GENERATE)
        box = find_other_window(s, MAIN_TITLE, {win})
        check(box, "no message from the empty-set guard")
        text = message_text(s, box)
        check("Нет символов для генерации пароля" in text, "guard says %r" % text)
        dismiss(s, box, MAIN_TITLE)
        dialog = s.find_window(SETUP_TITLE)
        s.close_window(dialog)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        check(find_other_window(s, MAIN_TITLE, {win}, timeout=2) is None,
              "the guard came back within the same press")
        check(s.window_gone(SETUP_TITLE), "the settings dialog came back within the same press")

        expect_save_failures(s, win, [simbols, excluds], "не обычный файл")
        check(os.path.islink(simbols) and os.readlink(simbols) == device, "the link was replaced")
        check(stat.S_IFMT(os.stat(device).st_mode) == kind, "the device node was replaced")
        check(stat.S_ISFIFO(os.lstat(excluds).st_mode), "the FIFO was replaced")


def directory_in_place(program):
    with Session(program, files={"excluds": b"0\r\n"}) as s:
        simbols = os.path.join(s.program_dir, "simbols")
        os.mkdir(simbols)
        win = start_program(s, s.program, env=russian(s))
        expect_save_failures(s, win, [simbols], "Это каталог")
        check(os.path.isdir(simbols), "the directory was replaced")


def main(program):
    guard_and_special_files(program)
    directory_in_place(program)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
