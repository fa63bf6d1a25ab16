"""The program among other programs: pointer, keyboard, list, clipboard and session as a desktop
user meets them. A second X client of the test's own (xev, a plain window that reports the
presses it receives) stands beside the program."""

import contextlib
import os
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

RECORDER_TITLE = "Event Tester"
LIST_ROW = [(100, 63), (100, 78)]  # the first two items of lstPass
PASS_BOX = (209, 396)  # txtPass, in the frame fr1
SIMBOLS = (210, 120)  # txtSim, in the frame fr2 of the settings dialog
SECRET_HINT = "x-kde-passwordManagerHint"


class Recorder:
    """A window of another client, beside the program, that counts the presses it receives."""

    def __init__(self, s):
        self.presses = 0
        self.proc = s._spawn(["stdbuf", "-oL", "xev", "-event", "button", "-geometry", "180x180+820+60"],
                             env=s.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._read, daemon=True).start()
        self.window = s.find_window(RECORDER_TITLE)
        self.s = s

    def _read(self):
        for line in self.proc.stdout:
            if line.startswith("ButtonPress"):
                self.presses += 1

    def point(self):
        left, top, width, height = self.s.geometry(self.window)
        return left + width // 2, top + height // 2

    def expect(self, count, what):
        wait_for("%d presses in the other window %s" % (count, what), lambda: self.presses >= count)
        time.sleep(0.3)
        check(self.presses == count, "the other window got %d presses %s, not %d" % (self.presses, what, count))


@contextlib.contextmanager
def running(program):
    """The program on its own display with the set "ab", closed by its close box at the end."""
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        yield s, win
        s.close_window(win)
        s.wait_exit()


def move(s, window, x, y):
    left, top, _, _ = s.geometry(window)
    s.move_pointer(left + x, top + y)


def jump_click(s, x, y):
    """One jump to a screen position and a click at once."""
    s.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def clipboard_targets(s):
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], env=s.env,
                            capture_output=True, timeout=10, text=True)
    return result.stdout.split()


def clipboard_hint(s):
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", SECRET_HINT, "-o"], env=s.env,
                            capture_output=True, timeout=10)
    return result.stdout


def copied_list(s, win):
    """The list's items, through the Copy button."""
    s.run("xdotool", "key", "--clearmodifiers", "Escape")  # no menu left open
    put_on_clipboard(s, "before Copy")
    s.click(win, *layout.COPY)

    def changed():
        text = s.clipboard()
        return [text] if text not in (None, "before Copy") else None
    text = wait_for("the Copy button's text", changed)[0]
    return [item for item in text.split("  ") if item]


def put_on_clipboard(s, text):
    """Another program's text on the clipboard, so that the next copy shows as a change."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), env=s.env, timeout=10)
    wait_for("the other program's text", lambda: s.clipboard() == text)


def select_row(s, win, row):
    """A click on an item of the list, reached in two moves, so that it does not depend on the
    capture handing the pointer over at once (the first test's subject)."""
    x, y = LIST_ROW[row]
    move(s, win, x + 20, y)
    time.sleep(0.2)
    s.click(win, x, y)


def set_in_dialog(s, win, field, text):
    s.click(win, *layout.SETUP)
    dialog = s.find_window(SETUP_TITLE)
    s.click(dialog, *field)
    s.key("ctrl+a")
    s.type(text)
    s.click(dialog, *layout.OK)
    wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))


def test_capture_leaves_other_programs_their_clicks(program):
    with running(program) as (s, win):
        other = Recorder(s)
        s.activate(win)

        # (a) A click on a button, then three clicks on the other window: all three arrive.
        s.click(win, *layout.ADD)
        x, y = other.point()
        s.run("xdotool", "mousemove", "--sync", str(x), str(y))
        for _ in range(3):
            s.run("xdotool", "click", "1")
            time.sleep(0.1)
        other.expect(3, "after a click on a button")

        # (b) Resting on a button, then one jump out and a click at once: it arrives.
        move(s, win, *layout.EXIT)
        time.sleep(0.3)
        jump_click(s, x, y)
        other.expect(4, "straight after resting on a button")

        # (c) After a click on Generate, one jump onto the list selects the item clicked there.
        s.activate(win)
        s.click(win, *layout.GENERATE)
        s.click(win, *layout.ADD)
        s.click(win, *layout.GENERATE)
        kept = copied_list(s, win)
        check(len(kept) == 1, "one kept password, not %r" % kept)
        s.click(win, *layout.GENERATE)
        left, top, _, _ = s.geometry(win)
        jump_click(s, left + LIST_ROW[0][0], top + LIST_ROW[0][1])
        time.sleep(0.2)
        s.key("ctrl+c")
        check(wait_for("the clipboard", s.clipboard) == kept[0], "the click on the list selected no item")


def test_release_over_another_button_clicks_neither(program):
    with running(program) as (s, win):
        s.click(win, *layout.GENERATE)
        s.click(win, *layout.ADD)
        s.click(win, *layout.GENERATE)
        s.click(win, *layout.ADD)
        select_row(s, win, 0)
        before = copied_list(s, win)
        check(len(before) == 2, "two kept passwords, not %r" % before)

        # Pressed on Copy, let go over Delete: nothing is deleted.
        move(s, win, *layout.COPY)
        s.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        move(s, win, *layout.DELETE)
        time.sleep(0.1)
        s.run("xdotool", "mouseup", "1")
        time.sleep(0.2)
        check(copied_list(s, win) == before, "a release over Delete deleted a password")

        # Delete removes the current item and leaves none current: a second Delete does nothing.
        select_row(s, win, 0)
        s.click(win, *layout.DELETE)
        s.click(win, *layout.DELETE)
        check(copied_list(s, win) == before[1:], "two Deletes after one choice left %r" % copied_list(s, win))


def test_release_under_another_programs_window_clicks_nothing(program):
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        other = Recorder(s)
        s.activate(win)
        left, top, _, _ = s.geometry(win)
        exit_x, exit_y = left + layout.EXIT[0], top + layout.EXIT[1]

        # Pressed on Exit; the other program's window comes over the button; let go there.
        s.move_pointer(exit_x, exit_y)
        s.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        s.run("xdotool", "windowmove", "--sync", str(other.window), str(exit_x - 90), str(exit_y - 90))
        s.run("xdotool", "windowraise", str(other.window))
        wait_for("the other window over Exit", lambda: covers(s, other.window, exit_x, exit_y))
        time.sleep(0.2)
        s.run("xdotool", "mouseup", "1")
        time.sleep(0.3)
        check(s.app.poll() is None, "a release under another program's window clicked Exit")

        # Pressed on Exit, let go over the window's own title bar.
        s.run("xdotool", "windowmove", "--sync", str(other.window), "820", "400")
        s.activate(win)
        s.move_pointer(exit_x, exit_y)
        s.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        s.move_pointer(left + 60, top - 10)
        time.sleep(0.1)
        s.run("xdotool", "mouseup", "1")
        time.sleep(0.3)
        check(s.app.poll() is None, "a release over the title bar clicked Exit")

        # Uncovered, the same button still clicks.
        s.click(win, *layout.EXIT)
        s.wait_exit()


def covers(s, window, x, y):
    left, top, width, height = s.geometry(window)
    return left <= x < left + width and top <= y < top + height


# The program and the X server share one core with one busy loop; the rest of the machine stays
# free. Measured against a build without detectable auto-repeat: with the loop a held Space
# clicked 7 to 13 times in each of 18 runs, without it in 2 of 4; the sound build clicked once in
# each of 11 runs.
LOAD_LOOPS = 1


def pin(pid, cpus):
    """Every thread of process pid onto cpus."""
    for task in os.listdir("/proc/%d/task" % pid):
        with contextlib.suppress(ProcessLookupError):
            os.sched_setaffinity(int(task), cpus)


def stable_list(s, win):
    """The list once it has stopped changing: the program may still be working through the key
    events a loaded machine queued."""
    last = copied_list(s, win)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        time.sleep(0.5)
        now = copied_list(s, win)
        if now == last:
            return now
        last = now
    return last


def test_held_space_clicks_once_under_load(program):
    with running(program) as (s, win):
        set_in_dialog(s, win, layout.N_PASS, "2")
        s.click(win, *layout.GENERATE)  # the focus, the pointer over it, two passwords
        check(len(copied_list(s, win)) == 2, "one Generate makes two passwords")
        s.click(win, *layout.GENERATE)
        # On a busy core the program reads the server's events late and in pieces: Qt then sees
        # a repeat's release before the press that follows it.
        everywhere = os.sched_getaffinity(0)
        core = {max(everywhere)}
        shared = [s.app.pid, s.server.pid]
        for pid in shared:
            pin(pid, core)
        load = [subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                 preexec_fn=lambda: os.sched_setaffinity(0, core))
                for _ in range(LOAD_LOOPS)]
        try:
            s.run("xdotool", "keydown", "space")
            time.sleep(1.5)
            s.run("xdotool", "keyup", "space")
            time.sleep(0.5)
        finally:
            for proc in load:
                proc.kill()
                proc.wait()
            for pid in shared:
                pin(pid, everywhere)
        kept = stable_list(s, win)
        check(len(kept) == 6, "a held Space clicked %d times, not once" % ((len(kept) - 4) // 2))


def test_every_copy_of_a_password_is_marked_secret(program):
    with running(program) as (s, win):
        s.click(win, *layout.GENERATE)
        s.click(win, *PASS_BOX)
        s.key("ctrl+a", "ctrl+c")
        password = wait_for("the clipboard", s.clipboard)
        check(re.fullmatch(r"[ab]{6}", password), "Ctrl+C in the password box copied %r" % password)
        check(clipboard_hint(s) == b"secret", "Ctrl+C in the password box: targets %r" % clipboard_targets(s))

        put_on_clipboard(s, "other")
        left, top, _, _ = s.geometry(win)
        s.run("xdotool", "mousemove", "--sync", str(left + PASS_BOX[0]), str(top + PASS_BOX[1]), "click", "3")
        time.sleep(0.4)
        s.key("Down", "Return")  # the first entry of a read-only box's menu: Copy
        wait_for("the menu's copy", lambda: s.clipboard() == password)
        check(clipboard_hint(s) == b"secret", "the menu's Copy: targets %r" % clipboard_targets(s))

        s.click(win, *layout.ADD)
        select_row(s, win, 0)
        put_on_clipboard(s, "other")
        s.key("ctrl+c")
        wait_for("the list's copy", lambda: s.clipboard() == password)
        check(clipboard_hint(s) == b"secret", "Ctrl+C in the list: targets %r" % clipboard_targets(s))


def test_count_field_keeps_what_the_user_types(program):
    with running(program) as (s, win):
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        s.click(dialog, *layout.LEN_PASS)
        s.key("End", "BackSpace")
        s.type("20")
        s.click(dialog, *layout.N_PASS)
        s.key("ctrl+a")
        s.type("007")
        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.click(win, *layout.GENERATE)
        kept = copied_list(s, win)
        check(len(kept) == 7 and all(len(p) == 20 for p in kept),
              "Backspace then 20, select-all then 007 gave %d passwords of %r" % (len(kept), {len(p) for p in kept}))


SYSTEM_PYTHON = "/usr/bin/python3"  # the AT-SPI bindings are the system's
PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")


def probe(s, *args):
    result = subprocess.run([SYSTEM_PYTHON, PROBE, *args], env=s.env, capture_output=True, text=True, timeout=60)
    check(result.returncode == 0, "the accessibility probe failed: " + result.stderr[-2000:])
    return dict(line.split(" ", 1) for line in result.stdout.splitlines() if " " in line)


def test_accessible_press_returns_and_the_window_is_a_frame(program):
    with Session(program, files={"simbols": b"ab"}) as s:
        bus = s._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=s.env,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        s.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        s.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        probe(s, "passgen")  # brings the accessibility bus up before the program asks for it
        win = s.start()

        def on_bus():
            found = probe(s, "passgen")
            return found if "role" in found else None
        found = wait_for("the program on the accessibility bus", on_bus)
        check(found["role"] == "frame", "the main window reads as %r" % found["role"])

        # Setup's Click opens the modal dialog: the request must not wait for the dialog.
        pressed = probe(s, "passgen", "Установки")
        dialog = s.find_window(SETUP_TITLE)
        check(float(pressed["press"]) < 2.0, "the press action returned after %s s" % pressed["press"])
        s.close_window(dialog)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()


TESTS = [test_capture_leaves_other_programs_their_clicks, test_release_over_another_button_clicks_neither,
         test_release_under_another_programs_window_clicks_nothing,
         test_held_space_clicks_once_under_load, test_every_copy_of_a_password_is_marked_secret,
         test_count_field_keeps_what_the_user_types, test_accessible_press_returns_and_the_window_is_a_frame]


def run_tests(program, tests):
    only = sys.argv[3:]
    failed = 0
    ran = 0
    for test in tests:
        if only and test.__name__ not in only:
            continue
        ran += 1
        try:
            test(program)
            print("ok   " + test.__name__)
        except SystemExit:
            failed += 1
            print("FAIL " + test.__name__, file=sys.stderr)
    print("%d passed, %d failed" % (ran - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    run_tests(sys.argv[1], TESTS)
