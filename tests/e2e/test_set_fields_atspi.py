"""Both set fields read over a private accessibility bus, as a screen reader reads them: their
names, texts and carets, and the events of what is typed, removed and selected in the excluded
set."""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

SYSTEM_PYTHON = "/usr/bin/python3"  # the AT-SPI bindings are the system's
PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_text_probe.py")
ISKL = (3 + 7 + 200, 178 + 17 + 12)
SIM_NAME = "Набор символов, используемых для генерации пароля"
ISKL_NAME = "Запрещенные символы"


def fields(s):
    result = subprocess.run([SYSTEM_PYTHON, PROBE, "passgen", "fields"], env=s.env,
                            capture_output=True, text=True, timeout=60)
    check(result.returncode == 0, "the accessibility probe failed: " + result.stderr[-2000:])
    found = {}
    for line in result.stdout.split("\n"):
        if line.startswith("{"):
            record = json.loads(line)
            found[record["name"]] = record
    return found


def main(program):
    with Session(program, files={"simbols": b"ab\r\ncd", "excluds": b"xyz"}) as s:
        bus = s._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=s.env,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        s.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        s.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        fields(s)  # brings the accessibility bus up before the program asks for it
        win = s.start()
        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        found = wait_for("both set fields on the accessibility bus",
                         lambda: (lambda f: f if SIM_NAME in f and ISKL_NAME in f else None)(fields(s)))
        sim, iskl = found[SIM_NAME], found[ISKL_NAME]
        check(sim["text"] == "ab\ncd", "txtSim reads %r" % sim)
        check(iskl["text"] == "xyz" and iskl["count"] == 3 and iskl["editable"],
              "txtIskl reads %r" % iskl)

        listener = subprocess.Popen([SYSTEM_PYTHON, PROBE, "passgen", "events", "6"], env=s.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        check(listener.stdout.readline().strip() == "ready", "the event listener did not start")
        s.click(dialog, *ISKL)
        s.key("End")
        s.type("q")
        s.key("BackSpace", "Home", "shift+End")
        out, err = listener.communicate(timeout=60)
        events = [json.loads(line) for line in out.split("\n") if line.startswith("{")]
        mine = [(e["type"], e["detail1"], e.get("text")) for e in events if e["name"] == ISKL_NAME]
        for wanted in [("object:text-changed:insert", 3, "q"), ("object:text-changed:delete", 3, "q"),
                       ("object:text-caret-moved", 4, None), ("object:text-caret-moved", 0, None),
                       ("object:text-selection-changed", 0, None)]:
            check(any(m[0] == wanted[0] and m[1] == wanted[1] and (wanted[2] is None or m[2] == wanted[2])
                      for m in mine), "no %r among txtIskl's events %r (%s)" % (wanted, mine, err[-500:]))
        check(fields(s)[ISKL_NAME]["caret"] == 3, "the caret after Shift+End")

        s.click(dialog, *layout.OK)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
