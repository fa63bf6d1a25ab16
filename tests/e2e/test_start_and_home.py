"""What the program tidies and where it never writes: the start removes the left-overs of a save
killed midway (its own old temporary files beside a set, never a young one, one another copy's
save holds, or anyone else's), and a copy with no home to keep the user's sets in (HOME unset, as
for a service) writes nowhere else but says why it could not save."""

import fcntl
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import NOBODY, MAIN_TITLE, Session, check, message_text, wait_for  # noqa: E402
from test_save_failures import dismiss  # noqa: E402

LEFT = b"part of a set"


def put(path, data, age=None):
    with open(path, "wb") as f:
        f.write(data)
    if age:
        then = time.time() - age
        os.utime(path, (then, then))


def leftovers_go_at_start(program):
    # Another user's left-over: only root can give a file to someone else.
    others = os.geteuid() == 0
    if not others:
        print("SKIP: another user's left-over (making a file of another user's needs root)")
    with Session(program, files={"simbols": b"ab\r\n", "excluds": b"0\r\n"}) as s:
        folder = s.program_dir
        for name, age in (("simbols.K1ll3d", 120), ("excluds.Zz9aB0", 3600), ("simbols.fresh1", None),
                          ("simbols.locked", 120), ("simbols.K1ll3d7", 120), ("notes.K1ll3d", 120)):
            put(os.path.join(folder, name), LEFT, age)
        if others:
            put(os.path.join(folder, "simbols.others"), LEFT, 120)
            os.chown(os.path.join(folder, "simbols.others"), NOBODY, NOBODY)
        # Another copy's save in progress: it holds its temporary file locked.
        held = open(os.path.join(folder, "simbols.locked"), "rb")
        fcntl.flock(held, fcntl.LOCK_EX)
        try:
            win = s.start()
            s.close_window(win)
            s.wait_exit()
        finally:
            held.close()
        left = sorted(os.listdir(folder))
        kept = ["excluds", "notes.K1ll3d", "passgen", "simbols", "simbols.K1ll3d7", "simbols.fresh1",
                "simbols.locked"] + (["simbols.others"] if others else [])
        check(left == kept, "the folder holds %r" % left)
        check(s.read_file("simbols") == b"ab\r\n" and s.read_file("excluds") == b"0\r\n",
              "the sets changed")


def no_home(program):
    with Session(program) as s:
        prefix = os.path.join(s.work, "prefix")
        os.makedirs(os.path.join(prefix, "bin"))
        os.makedirs(os.path.join(prefix, "share", "passgen"))
        put(os.path.join(prefix, "share", "passgen", "simbols"), b"ab\r\n")
        copy = os.path.join(prefix, "bin", "passgen")
        shutil.copy2(s.program, copy)
        before = sorted(os.listdir("/.config")) if os.path.isdir("/.config") else None

        env = dict(s.env)
        for key in ("HOME", "XDG_CONFIG_HOME"):
            env.pop(key, None)
        s.app = s._spawn([copy], env=env, cwd=s.work, stdout=open(os.devnull, "wb"),
                         stderr=open(os.devnull, "wb"))
        win = s.find_window(MAIN_TITLE)
        s.close_window(win)
        box = s.find_window("Error")
        text = message_text(s, box)
        check("HOME" in text and "~/.config/passgen/simbols" in text, "the message says %r" % text)
        print("message: " + " ".join(text.split()))
        dismiss(s, box, "Error", "Escape")
        box = wait_for("the message for excluds", lambda: s.find_window("Error"))
        dismiss(s, box, "Error", "Escape")
        s.app.wait(timeout=30)
        s.app = None
        after = sorted(os.listdir("/.config")) if os.path.isdir("/.config") else None
        check(after == before, "the root of the file system got %r" % after)
        check(sorted(os.listdir(os.path.join(prefix, "bin"))) == ["passgen"],
              "the program's folder holds %r" % os.listdir(os.path.join(prefix, "bin")))
        # The window manager keeps its log in .cache of the session's home.
        check(sorted(os.listdir(s.work)) == [".cache", "prefix", "program", "rc.xml"],
              "the working folder holds %r" % os.listdir(s.work))


def main(program):
    leftovers_go_at_start(program)
    no_home(program)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
