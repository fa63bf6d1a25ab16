"""A portable copy in a folder other local users can write: a link another user planted at a set's
name is never followed, for load or save, and the program still works with the user's own copy;
a link the user made in their own folder still is. Run as two ordinary users made for the test;
skipped (code 77) when the test may not make users."""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_TITLE, Session, check, fail, readable_sanitizer_options,  # noqa: E402
                     wait_for)
from test_desktop import SIMBOLS, set_in_dialog  # noqa: E402
import layout  # noqa: E402

SKIP = 77
PROFILE = b"# the victim's own start-up file\nexport EDITOR=vi\n"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def account_tool(*args):
    """useradd and its kin, tried again while another program holds the password files' lock."""
    for _ in range(20):
        result = subprocess.run(list(args), capture_output=True, text=True)
        if result.returncode == 0:
            return
        if "lock" not in result.stderr:
            break
        time.sleep(0.5)
    fail("%s failed: %s" % (" ".join(args), result.stderr))


class User:
    """An ordinary user of the test's own, with a home under the session's folder."""

    def __init__(self, s, role, group):
        self.name = "pg%s%d" % (role, os.getpid() % 100000)
        self.home = os.path.join(s.work, self.name)
        account_tool("useradd", "--no-create-home", "--home-dir", self.home, "--shell", "/bin/sh",
                     "--groups", group, "--no-user-group", self.name)
        self.uid = int(subprocess.run(["id", "-u", self.name], check=True, capture_output=True,
                                      text=True).stdout)
        self.gid = int(subprocess.run(["id", "-g", self.name], check=True, capture_output=True,
                                      text=True).stdout)
        os.makedirs(self.home)
        os.chown(self.home, self.uid, self.gid)
        os.chmod(self.home, 0o700)

    def args(self, *command):
        return ["setpriv", "--reuid=%d" % self.uid, "--regid=%d" % self.gid, "--init-groups"] + \
            list(command)

    def run(self, *command):
        subprocess.run(self.args(*command), check=True, env={"PATH": os.environ["PATH"]})

    def start(self, s, program):
        """The program as this user, with the user's home; its main window once mapped."""
        env = dict(s.env, HOME=self.home, USER=self.name, LOGNAME=self.name)
        env.pop("XDG_CONFIG_HOME", None)
        env = readable_sanitizer_options(s, env)
        s.app = s._spawn(self.args(program), env=env, cwd=self.home, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE)
        return s.find_window(MAIN_TITLE)

    def config(self, name):
        return os.path.join(self.home, ".config", "passgen", name)

    def remove(self):
        subprocess.run(["userdel", self.name], capture_output=True)


@contextlib.contextmanager
def two_users(s):
    group = "pgshare%d" % (os.getpid() % 100000)
    account_tool("groupadd", group)
    users = []
    try:
        users.append(User(s, "victim", group))
        users.append(User(s, "attacker", group))
        yield users[0], users[1], group
    finally:
        for user in users:
            user.remove()
        subprocess.run(["groupdel", group], capture_output=True)


def one_password(s, win):
    """Generate, Add, Copy: the password as the clipboard holds it, without its two blanks."""
    s.click(win, *layout.GENERATE)
    s.click(win, *layout.ADD)
    s.click(win, *layout.COPY)
    return wait_for("the clipboard", s.clipboard)[:-2]


def portable_copy(s, folder, mode, group):
    """The program in a folder of root's that others can write: mode 1777, or 2775 for a group."""
    os.mkdir(folder)
    program = os.path.join(folder, "passgen")
    shutil.copy2(s.program, program)
    os.chmod(program, 0o755)
    shutil.chown(folder, "root", group)
    os.chmod(folder, mode)
    return program


def links_planted_by_another_user(program):
    with Session(program) as s:
        os.chmod(s.work, 0o755)
        with two_users(s) as (victim, attacker, group):
            profile = os.path.join(victim.home, ".profile")
            with open(profile, "wb") as f:
                f.write(PROFILE)
            os.chown(profile, victim.uid, victim.gid)
            # The attacker's own set, open to all, which the victim would then read and write.
            bait = os.path.join(attacker.home, "bait")
            attacker.run("sh", "-c", "umask 0; printf 'x\\r\\n' > '%s'" % bait)
            os.chmod(attacker.home, 0o755)

            for mode in (0o1777, 0o2775):
                folder = os.path.join(s.work, "shared-%o" % mode)
                copy = portable_copy(s, folder, mode, group)
                attacker.run("ln", "-s", profile, os.path.join(folder, "simbols"))
                attacker.run("ln", "-s", bait, os.path.join(folder, "excluds"))
                before = sorted(os.listdir(folder))

                win = victim.start(s, copy)
                # Neither link was read: the set is empty (the guard would speak), the excluded
                # characters too, so the user's new set makes every kind of password.
                set_in_dialog(s, win, SIMBOLS, "xy")
                password = one_password(s, win)
                check(re.fullmatch(r"[xy]{6}", password),
                      "%o: password %r" % (mode, password))
                s.close_window(win)
                s.wait_exit()

                check(read(profile) == PROFILE, "%o: the victim's .profile changed" % mode)
                check(read(bait) == b"x\r\n", "%o: the attacker's file changed" % mode)
                check(sorted(os.listdir(folder)) == before,
                      "%o: the shared folder holds %r" % (mode, os.listdir(folder)))
                check(os.readlink(os.path.join(folder, "simbols")) == profile, "the link changed")
                check(read(victim.config("simbols")) == b"xy\r\n",
                      "%o: the victim's own simbols holds %r" % (mode, read(victim.config("simbols"))))
                check(read(victim.config("excluds")) == b"\r\n",
                      "%o: the attacker's excluded set reached the victim: %r"
                      % (mode, read(victim.config("excluds"))))
                for path in (victim.config(""), victim.config("simbols")):
                    check(os.stat(path).st_uid == victim.uid, path + " is not the victim's")
                check(os.stat(victim.config("")).st_mode & 0o777 == 0o700,
                      "the user's folder is open to others")
                check(os.stat(victim.config("simbols")).st_mode & 0o777 == 0o600,
                      "the user's set is open to others")
                shutil.rmtree(os.path.join(victim.home, ".config"))


def own_link_in_own_folder(program):
    with Session(program) as s:
        os.chmod(s.work, 0o755)
        with two_users(s) as (victim, _, _):
            folder = os.path.join(victim.home, "portable")
            sets = os.path.join(victim.home, "sets")
            victim.run("mkdir", folder, sets)
            copy = os.path.join(folder, "passgen")
            victim.run("cp", s.program, copy)
            victim.run("sh", "-c", "printf 'ab\\r\\n' > '%s/simbols'" % sets)
            victim.run("ln", "-s", os.path.join(sets, "simbols"), os.path.join(folder, "simbols"))

            win = victim.start(s, copy)
            password = one_password(s, win)
            check(re.fullmatch(r"[ab]{6}", password), "the linked set was not read: %r" % password)
            set_in_dialog(s, win, SIMBOLS, "cd")
            s.close_window(win)
            s.wait_exit()
            check(os.path.islink(os.path.join(folder, "simbols")), "the user's link was replaced")
            check(read(os.path.join(sets, "simbols")) == b"cd\r\n", "the linked file holds %r"
                  % read(os.path.join(sets, "simbols")))
            check(not os.path.exists(victim.config("simbols")), "the set went elsewhere")


def main(program):
    if os.geteuid() != 0 or not shutil.which("useradd") or not shutil.which("setpriv"):
        print("SKIP: making two ordinary users for the test needs root, useradd and setpriv")
        sys.exit(SKIP)
    links_planted_by_another_user(program)
    own_link_in_own_folder(program)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
