"""The real program under Xvfb with a window manager, pressed from outside: Generate of 999 x 999
from the click to the window's last frame, against the floor of the press's draws run by the probe
between the presses (see bench/startup/PressProbe.cpp). Once on the 94 printable ASCII characters,
once on a 100 MB set, whose first press (building the pool) is left out."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402


def replace_text(s, dialog, field, text):
    s.click(dialog, *field)
    s.key("ctrl+a")
    s.type(text)


def huge_set():
    line = bytes(range(33, 127))[:100].ljust(100, b"x") + b"\r\n"
    return line * (100_000_000 // len(line))


def main(build):
    program = os.path.join(build, "app", "passgen")
    probe = os.path.join(build, "bench", "startup", "press_probe")
    rounds = os.environ.get("RUNS", "15")
    ascii94 = bytes(range(33, 127))
    for name, simbols, warmup in (("999 x 999", ascii94, "0"),
                                  ("999 x 999 on a 100 MB set, after the first", huge_set(), "1")):
        with Session(program, files={"simbols": simbols}) as s:
            win = s.start()
            s.click(win, *layout.SETUP)
            dialog = s.find_window(SETUP_TITLE)
            replace_text(s, dialog, layout.LEN_PASS, "999")
            replace_text(s, dialog, layout.N_PASS, "999")
            s.click(dialog, *layout.OK)
            wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE), timeout=60)
            left, top, _, _ = s.geometry(win)
            result = subprocess.run([probe, str(win), str(left + layout.GENERATE[0]),
                                     str(top + layout.GENERATE[1]), rounds, warmup],
                                    env=s.env, capture_output=True, text=True, timeout=600)
            check(result.returncode == 0, "press_probe failed: " + result.stderr)
            print("%-45s %s" % (name, result.stdout.strip()), flush=True)
            s.close_window(win)
            s.wait_exit()


if __name__ == "__main__":
    main(sys.argv[1])
