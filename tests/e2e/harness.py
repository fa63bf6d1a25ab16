"""Drives the built program on a private X server.

Each Session starts its own Xvfb (a free display chosen by the server itself, so tests can run in
parallel), a window manager without mouse bindings, and the program copied into a temporary
program directory. Windows are found with xdotool, placed with xwininfo, and closed the way a
close box does: a WM_DELETE_WINDOW client message.
"""

import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30.0  # seconds; generous, the machine may be busy with a parallel build

MAIN_TITLE = "Генератор"
SETUP_TITLE = "Настройки"

OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse><dragThreshold>1</dragThreshold><doubleClickTime>200</doubleClickTime></mouse>
</openbox_config>
"""


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


SKIP = 77  # the e2e tests' SKIP_RETURN_CODE


def skip(reason):
    """Ends a test that cannot run here (e.g. one that needs root), saying why; ctest counts it
    as skipped, not passed."""
    print("SKIP: " + reason, file=sys.stderr)
    sys.exit(SKIP)


def check(condition, message):
    if not condition:
        fail(message)


def wait_for(what, probe, timeout=TIMEOUT, interval=0.1):
    """Calls probe until it returns something true; fails the test after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(interval)


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def send_delete_window(display, window):
    """What a close box does: asks the client to close its window (WM_DELETE_WINDOW)."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = xlib.XOpenDisplay(display.encode())
    check(dpy, "cannot open display " + display)
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
        xlib.XFlush(dpy)
    finally:
        xlib.XCloseDisplay(dpy)


class Image:
    """An RGB screenshot, read through ImageMagick into plain bytes."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True).stdout
        check(len(self.data) == self.width * self.height * 3, "unexpected image data in " + path)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


class Session:
    def __init__(self, program, files=None, name="passgen", screen="1024x768x24"):
        self.screen = screen
        self.procs = []
        self.work = tempfile.mkdtemp(prefix="passgen-e2e-")
        self.program_dir = os.path.join(self.work, "program")
        os.mkdir(self.program_dir)
        self.program = os.path.join(self.program_dir, os.path.basename(program))
        shutil.copy2(program, self.program)
        for file_name, data in (files or {}).items():
            with open(os.path.join(self.program_dir, file_name), "wb") as f:
                f.write(data)
        self.app = None
        try:
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    # --- processes -------------------------------------------------------------------------

    def _spawn(self, args, **kw):
        proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def _start_server(self):
        read_fd, write_fd = os.pipe()
        self.server = self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.screen,
                                   "-dpi", "96", "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                fail("Xvfb did not report its display")
            chunk = os.read(read_fd, 16)
            if not chunk:
                fail("Xvfb ended before reporting its display")
            number += chunk
        os.close(read_fd)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.work,
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"))
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR",
                    "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            self.env.pop(key, None)

    def _start_window_manager(self):
        rc = os.path.join(self.work, "rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        self._spawn(["openbox", "--config-file", rc], env=self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The window manager is up once it owns the screen's WM selection.
        wait_for("the window manager", lambda: subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout.find("window id") >= 0)

    def start(self):
        """Starts the program and returns the id of its main window once it is mapped."""
        self.app = self._spawn([self.program], env=self.env, cwd=self.work,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return self.find_window(MAIN_TITLE)

    def wait_exit(self):
        try:
            code = self.app.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the program did not end after its window was closed")
        check(code == 0, "the program ended with code %d: %s" % (code, self.app.stderr.read().decode()))
        self.app = None

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                    proc.wait(timeout=5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(proc.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
        # Folders a test closed to writing: without root's rights their entries stay otherwise.
        for top, dirs, _ in os.walk(self.work):
            for name in dirs:
                path = os.path.join(top, name)
                if not os.path.islink(path):
                    os.chmod(path, 0o700)
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- X -----------------------------------------------------------------------------------

    def run(self, *args, check_ok=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=TIMEOUT)
        if check_ok and result.returncode != 0:
            fail("%s failed: %s" % (" ".join(args), result.stderr.decode(errors="replace")))
        return result.stdout.decode(errors="replace")

    def find_window(self, title):
        def probe():
            if self.app and self.app.poll() is not None:
                fail("the program ended with code %d before showing '%s': %s"
                     % (self.app.returncode, title, self.app.stderr.read().decode(errors="replace")))
            out = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title,
                           check_ok=False).split()
            return int(out[0]) if out else None
        return wait_for("the window '%s'" % title, probe)

    def window_gone(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title, check_ok=False)
        return not out.split()

    def geometry(self, window):
        """The inner area of a window in screen pixels: (x, y, width, height)."""
        out = self.run("xwininfo", "-id", str(window))
        values = {}
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            m = re.search(r"^\s*%s:\s*(-?\d+)" % key, out, re.M)
            check(m, "xwininfo gave no " + key)
            values[key] = int(m.group(1))
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
                values["Height"])

    def click(self, window, x, y):
        """A left click at (x, y) of the window's inner area, the pointer arriving in one move."""
        left, top, _, _ = self.geometry(window)
        # One jump straight onto the target, even from another button that holds the pointer
        # capture: the program must hand the pointer over by itself.
        self.move_pointer(left + x, top + y)
        time.sleep(0.15)
        self.run("xdotool", "mousedown", "1")
        time.sleep(0.05)
        self.run("xdotool", "mouseup", "1")
        time.sleep(0.15)

    def move_pointer(self, x, y):
        """The pointer to (x, y) of the screen, once it is there. xdotool's --sync waits for a
        motion, which never comes when the pointer is there already."""
        out = self.run("xdotool", "getmouselocation")
        if re.match(r"x:%d y:%d " % (x, y), out):
            return
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", str(window), check_ok=False)
        wait_for("the window to take the focus",
                 lambda: self.run("xdotool", "getactivewindow", check_ok=False).strip() == str(window))

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text)

    def close_window(self, window):
        send_delete_window(self.display, window)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env,
                                capture_output=True, timeout=TIMEOUT)
        return result.stdout.decode() if result.returncode == 0 else None

    def screenshot(self, window, path):
        """The window's inner area as a PNG at path."""
        self.run("import", "-window", str(window), path)
        return Image(path)

    def read_file(self, name):
        with open(os.path.join(self.program_dir, name), "rb") as f:
            return f.read()


# --- Helpers for other layouts and users ---------------------------------------------------------

NOBODY = 65534  # an ordinary user without a home of its own
# Who runs the program where a test needs a user without root's rights: nobody when the tests run
# as root; an ordinary user running the tests is such a user already and runs it as themselves.
ORDINARY = NOBODY if os.geteuid() == 0 else None
SANITIZER_OPTIONS = ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")


def build_root(start):
    """The build tree above start: the folder that holds CMakeCache.txt."""
    path = os.path.abspath(start)
    while not os.path.exists(os.path.join(path, "CMakeCache.txt")):
        parent = os.path.dirname(path)
        check(parent != path, "no build tree above " + start)
        path = parent
    return path


def readable_sanitizer_options(session, env):
    """The sanitizers' options with each file they name (a suppressions list in the clone, which
    may lie in a home only its owner can enter) copied into the session's own folder, which
    every user can read."""
    env = dict(env)
    folder = os.path.join(session.work, "sanitizer")
    for key in SANITIZER_OPTIONS:
        if key not in env:
            continue
        options = []
        for option in re.split(r"[:,]", env[key]):
            name, _, value = option.partition("=")
            if name == "suppressions" and value:
                os.makedirs(folder, mode=0o755, exist_ok=True)
                copy = os.path.join(folder, "%s-%s" % (key.lower(), os.path.basename(value)))
                shutil.copyfile(value, copy)
                os.chmod(copy, 0o644)
                option = "%s=%s" % (name, copy)
            options.append(option)
        env[key] = ":".join(options)
    return env


def start_program(session, program, uid=None, home=None, env=None, wait=True):
    """Starts program (not the session's copy), as uid when given, with its own home; returns its
    main window once mapped (with wait). The session's folders are opened to uid, the home is
    made its own, and what the sanitizers read is put where uid can read it."""
    run_env = dict(session.env, **(env or {}))
    args = [program]
    if home:
        os.makedirs(os.path.join(home, ".config"), exist_ok=True)
        run_env["HOME"] = home
        run_env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
    if uid is not None and uid != os.geteuid():
        os.chmod(session.work, 0o755)
        if home:
            for top, dirs, files in os.walk(home):
                for name in [top] + [os.path.join(top, n) for n in dirs + files]:
                    os.chown(name, uid, uid)
        run_env = readable_sanitizer_options(session, run_env)
        args = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % uid, "--clear-groups"] + args
    session.app = session._spawn(args, env=run_env, cwd=home or session.work,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return session.find_window(MAIN_TITLE) if wait else None


def find_other_window(session, title, exclude, timeout=TIMEOUT):
    """A visible window named title other than those in exclude (a message box that shares the
    main window's caption); None when none comes within timeout."""
    deadline = time.monotonic() + timeout
    while True:
        out = session.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title,
                          check_ok=False).split()
        others = [int(w) for w in out if int(w) not in exclude]
        if others:
            return others[0]
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def message_text(session, window):
    """What a message box says, copied as a user does: a click into its text (the first line,
    right of the icon), select all, copy."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=session.env,
                   timeout=TIMEOUT)
    session.activate(window)
    session.click(window, 70, 18)
    session.key("ctrl+a", "ctrl+c")
    return wait_for("the message's text on the clipboard", session.clipboard)


def window_class(session, window):
    """The window's WM_CLASS as (instance, class)."""
    out = session.run("xprop", "-id", str(window), "WM_CLASS")
    return tuple(re.findall(r'"([^"]*)"', out))
