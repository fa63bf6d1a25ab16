"""Reads the program's text fields over the accessibility bus, as a screen reader does.

  atspi_text_probe.py APP_NAME fields       prints each text field: name, caret and text
  atspi_text_probe.py APP_NAME events SECS  prints "ready", then for SECS seconds each text
                                            event of a text field: insert, delete, caret moves,
                                            selection changes
Runs under the system's Python, where the GObject bindings of AT-SPI live."""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def texts(node, found):
    if node is None:
        return found
    if node.get_role_name() == "text":
        found.append(node)
    for i in range(node.get_child_count()):
        texts(node.get_child_at_index(i), found)
    return found


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def fields(app):
    for node in texts(app, []):
        text = node.get_text_iface()
        if text is None:
            print(json.dumps({"name": node.get_name(), "text": None}))
            continue
        print(json.dumps({"name": node.get_name(), "caret": text.get_caret_offset(),
                          "count": text.get_character_count(),
                          "text": text.get_text(0, min(text.get_character_count(), 200)),
                          "editable": node.get_editable_text_iface() is not None}))


def events(seconds):
    def on_event(event):
        source = event.source
        record = {"type": event.type, "name": source.get_name() if source else None,
                  "detail1": event.detail1, "detail2": event.detail2}
        if isinstance(event.any_data, str):
            record["text"] = event.any_data
        print(json.dumps(record), flush=True)

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:text-changed:insert", "object:text-changed:delete",
                 "object:text-caret-moved", "object:text-selection-changed"):
        listener.register(kind)
    print("ready", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit() or False)
    Atspi.event_main()


def main(app_name, mode, *args):
    if mode == "events":
        events(float(args[0]))
        return
    app = application(app_name)
    if app is None:
        print("no application")
        return
    fields(app)


if __name__ == "__main__":
    main(*sys.argv[1:])
