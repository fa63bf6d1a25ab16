"""Both windows on a system without Wine's fonts (the program finds no Tahoma files): the
stand-in face keeps every label inside its box, clear of the text box beside it, and every
button's caption and picture inside the button's content, clear of its border."""

import os
import sys
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

# The dialog's labels: the row band they stand in, the columns where their box starts and ends,
# and where the text box beside each starts.
LABELS = {"Label1": (23, 37, 10, 147, 150), "Label2": (24, 38, 259, 343, 344)}
CONTENT_INSET = 4  # the button's content lies this far inside its edges


def face_colour(image, rect):
    x, y, w, h = rect
    return Counter(image.pixel(i, j) for i in range(x, x + w) for j in range(y, y + h)).most_common(1)[0][0]


def check_button(image, name, rect, failures):
    """The band between the border (two pixels) and the content is bare face all round."""
    x, y, w, h = rect
    face = face_colour(image, rect)
    band = set()
    for d in range(2, CONTENT_INSET):
        band |= {(x + d, j) for j in range(y + 2, y + h - 2)}
        band |= {(x + w - 1 - d, j) for j in range(y + 2, y + h - 2)}
        band |= {(i, y + d) for i in range(x + 2, x + w - 2)}
        band |= {(i, y + h - 1 - d) for i in range(x + 2, x + w - 2)}
    ink = sorted(p for p in band if image.pixel(*p) != face)
    if ink:
        failures.append("%s: caption or picture reaches its border at %r" % (name, ink[:4]))


def check_label(image, name, failures):
    top, bottom, left, box_right, field = LABELS[name]
    background = image.pixel(box_right, top - 2)
    columns = [x for x in range(left, field)
               if any(image.pixel(x, y) != background for y in range(top, bottom))]
    if not columns:
        failures.append("%s shows nothing" % name)
    elif columns[-1] >= box_right:
        failures.append("%s runs to column %d, past its box (ends at %d)" % (name, columns[-1], box_right))


def shoot(s, window, path):
    previous = None
    while True:
        image = s.screenshot(window, path)
        if previous is not None and image.data == previous.data:
            return image
        previous = image
        time.sleep(0.3)


def main(program, out_dir):
    failures = []
    with Session(program, files={"simbols": b"ab"}) as s:
        # Wine's fonts are found through the data folders; none are there.
        s.env["XDG_DATA_DIRS"] = os.path.join(s.work, "no-data")
        win = s.start()
        main_image = shoot(s, win, os.path.join(out_dir, "no-tahoma-main.png"))
        for name, rect in layout.MAIN_BUTTONS.items():
            check_button(main_image, name, rect, failures)

        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        setup_image = shoot(s, dialog, os.path.join(out_dir, "no-tahoma-setup.png"))
        check_button(setup_image, "XpB1", layout.OK_BUTTON, failures)
        for name in LABELS:
            check_label(setup_image, name, failures)
        s.close_window(dialog)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
    check(not failures, "\n  ".join([""] + failures))
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
