"""Reads the program through the accessibility bus, as a screen reader does: prints the role of
its window and how long the press action of a named button took to return.

Runs under the system's Python, where the GObject bindings of AT-SPI live.
Usage: atspi_probe.py APP_NAME [BUTTON_NAME]"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), role, name)
        if found:
            return found
    return None


def main(app_name, button_name=None):
    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    app = next((a for a in apps if a.get_name() == app_name), None)
    if app is None:
        print("no application")
        return
    window = app.get_child_at_index(0)
    print("role", window.get_role_name(), flush=True)
    if button_name:
        button = find(window, "push button", button_name)
        start = time.monotonic()
        button.get_action_iface().do_action(0)
        print("press %.3f" % (time.monotonic() - start), flush=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
