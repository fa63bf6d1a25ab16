"""Where the sets are read and written as users meet the program: a portable copy in a folder an
ordinary user cannot write, and a copy installed into a prefix, run as root and as a user. Also
the window's class, which docks match with the launcher, and core dumps being off."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (ORDINARY, Session, build_root, check, start_program, wait_for,  # noqa: E402
                     window_class)
import layout  # noqa: E402

DEFAULT_SET = b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789\r\n"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def one_password(s, win):
    """Generate, Add, Copy: the password as the clipboard holds it, without its two blanks."""
    s.click(win, *layout.GENERATE)
    s.click(win, *layout.ADD)
    s.click(win, *layout.COPY)
    return wait_for("the clipboard", s.clipboard)[:-2]


def check_no_core_dumps(pid):
    """Core size limit 0; not dumpable, which leaves the process's /proc files to root (seen
    only when the process runs as someone else)."""
    limits = read("/proc/%d/limits" % pid).decode()
    check(re.search(r"^Max core file size\s+0\s+0\s", limits, re.M), "core limit: " + limits)
    status = "/proc/%d/status" % pid
    runs_as = int(re.search(r"^Uid:\s+(\d+)", read(status).decode(), re.M).group(1))
    if runs_as != 0:
        check(os.stat(status).st_uid == 0, "the process is still dumpable")


def read_only_folder(program):
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"b\r\n"}) as s:
        os.chmod(s.program_dir, 0o555)
        home = os.path.join(s.work, "home")
        user_copy = os.path.join(home, ".config", "passgen")

        win = start_program(s, s.program, uid=ORDINARY, home=home)
        check_no_core_dumps(s.app.pid)
        password = one_password(s, win)
        check(password == "aaaaaa", "the sets beside the program were not read: %r" % password)
        s.close_window(win)
        s.wait_exit()
        check(sorted(os.listdir(s.program_dir)) == ["excluds", "passgen", "simbols"],
              "the program's folder changed: %r" % os.listdir(s.program_dir))
        check(read(os.path.join(user_copy, "simbols")) == b"ab\r\n", "the user's simbols")
        check(read(os.path.join(user_copy, "excluds")) == b"b\r\n", "the user's excluds")

        # From now on the user's copy wins over the files beside the program.
        with open(os.path.join(user_copy, "simbols"), "wb") as f:
            f.write(b"c\r\n")
        win = start_program(s, s.program, uid=ORDINARY, home=home)
        password = one_password(s, win)
        check(password == "cccccc", "the user's copy was not read: %r" % password)
        s.close_window(win)
        s.wait_exit()


def close_to_writing(folder):
    """What an installed copy is to a user other than its owner: folders they cannot write."""
    for top, dirs, _ in os.walk(folder):
        for name in [top] + [os.path.join(top, n) for n in dirs]:
            os.chmod(name, 0o555)


def installed(program, binary_dir):
    with Session(program) as s:
        prefix = os.path.join(s.work, "prefix")
        s.run("cmake", "--install", build_root(binary_dir), "--prefix", prefix)
        bin_dir = os.path.join(prefix, "bin")
        # First its owner, who may write the prefix (root, for a copy in /usr), then a user who
        # may not: nobody, or the ordinary user running the tests once the prefix is closed.
        for who in ("its owner", "a user"):
            uid = ORDINARY if who == "a user" else None
            if who == "a user" and uid is None:
                close_to_writing(prefix)
            home = os.path.join(s.work, "home-%s" % who.split()[-1])
            win = start_program(s, os.path.join(bin_dir, "passgen"), uid=uid, home=home)
            check(window_class(s, win) == ("passgen", "passgen"),
                  "WM_CLASS %r" % (window_class(s, win),))
            check_no_core_dumps(s.app.pid)
            # A fresh install makes a password at the first Generate, from the shipped set.
            password = one_password(s, win)
            check(re.fullmatch(r"[A-Za-z0-9]{6}", password), "%s: password %r" % (who, password))
            s.close_window(win)
            s.wait_exit()
            # Nothing is left in the program's folder for a purge to miss, even by its owner.
            check(os.listdir(bin_dir) == ["passgen"], "%s: bin holds %r" % (who, os.listdir(bin_dir)))
            saved = os.path.join(home, ".config", "passgen", "simbols")
            check(read(saved) == DEFAULT_SET, "%s: the user's simbols %r" % (who, read(saved)))
            check(read(os.path.join(prefix, "share", "passgen", "simbols")) == DEFAULT_SET,
                  "the shipped set changed")


def main(program, binary_dir):
    read_only_folder(program)
    installed(program, binary_dir)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
