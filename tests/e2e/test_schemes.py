"""Every text of both windows is readable under a light and two dark colour schemes: Qt's own
light palette, qt6ct's "darker" palette and GTK's Adwaita-dark (through Qt's GTK platform
theme). Read off screenshots: in each text's box the commonest colour is what lies behind the
text and the pixel of most contrast with it is the ink; the WCAG contrast of the two reaches 3:1
for bold text and 4.5:1 for regular text. The light scheme's button captions keep their colour."""

import os
import shutil
import sys
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

BOLD, REGULAR = 3.0, 4.5

# Boxes in pixels of each window's inner area (left, top, right, bottom, exclusive), each around
# one text and nothing else, and the floor of that text's weight.
MAIN_TEXTS = {
    "xpSetup caption": ((5, 36, 67, 47), BOLD),
    "xpExit caption": ((466, 36, 507, 48), BOLD),
    "xpPCopy caption": ((349, 311, 418, 323), BOLD),
    "xpPDelete caption": ((458, 311, 507, 323), BOLD),
    "xpGenerate caption": ((231, 357, 313, 369), BOLD),
    "xpAdd caption": ((450, 390, 508, 402), BOLD),
    "lbInfo on the strip": ((110, 19, 400, 32), BOLD),
    "the i on the circle": ((94, 22, 100, 33), BOLD),
    "a password in txtPass": ((14, 388, 410, 404), BOLD),
    "a password in lstPass": ((4, 57, 200, 72), BOLD),
}
SETUP_TEXTS = {
    "fr3 caption": ((11, 0, 62, 12), BOLD),
    "fr2 caption": ((11, 60, 300, 72), BOLD),
    "fr4 caption": ((11, 178, 140, 190), BOLD),
    "Label1": ((10, 23, 140, 36), REGULAR),
    "Label2": ((259, 24, 341, 37), BOLD),
    "txtNPass": ((346, 23, 378, 40), BOLD),
    "txtSim": ((12, 78, 200, 100), BOLD),
    "OK caption": ((375, 240, 404, 256), BOLD),
}

LIGHT_CAPTION = (48, 140, 198)  # Qt's light highlight, the captions' colour


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def measure(image, box):
    """(background, ink, contrast, ink pixels) of the text in box."""
    x0, y0, x1, y1 = box
    pixels = [image.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]
    background = Counter(pixels).most_common(1)[0][0]
    ink = max(pixels, key=lambda p: contrast(p, background))
    return background, ink, contrast(ink, background), sum(1 for p in pixels if p != background)


def check_texts(image, texts, scheme, failures, report):
    for name, (box, floor) in texts.items():
        background, ink, ratio, count = measure(image, box)
        report.append("%-14s %-22s %5.2f:1  ink %r on %r" % (scheme, name, ratio, ink, background))
        if count < 6:
            failures.append("%s: %s shows no text in %r" % (scheme, name, box))
        elif ratio < floor:
            failures.append("%s: %s has contrast %.2f:1 (ink %r on %r), below %g:1"
                            % (scheme, name, ratio, ink, background, floor))


def qt6ct_config(work):
    """A qt6ct configuration of the user's that picks the "darker" colour scheme."""
    folder = os.path.join(work, "config", "qt6ct")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                "custom_palette=true\nstyle=Fusion\n")


SCHEMES = [
    ("light", {}, None),
    ("qt6ct darker", {"QT_QPA_PLATFORMTHEME": "qt6ct"}, qt6ct_config),
    ("Adwaita-dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}, None),
]


def shoot(s, window, path):
    # Two equal shots in a row: the window has painted and settled.
    previous = None
    deadline = time.monotonic() + 30
    while True:
        image = s.screenshot(window, path)
        if previous is not None and image.data == previous.data:
            return image
        check(time.monotonic() < deadline, "the window never settled")
        previous = image
        time.sleep(0.3)


def main(program, out_dir):
    check(os.path.exists("/usr/share/qt6ct/colors/darker.conf"),
          "qt6ct is not installed (scripts/deps.sh test installs it)")
    failures, report = [], []
    for scheme, env, prepare in SCHEMES:
        tag = scheme.split()[-1].lower()
        with Session(program, files={"simbols": b"ab"}) as s:
            s.env.update(env)
            if prepare:
                prepare(s.work)
            win = s.start()
            # A password in the list and another in the field.
            s.click(win, *layout.GENERATE)
            s.click(win, *layout.ADD)
            s.click(win, *layout.GENERATE)
            main_image = shoot(s, win, os.path.join(out_dir, "scheme-%s-main.png" % tag))
            # The scheme took: a dark one paints the window's own background dark.
            window_light = luminance(main_image.pixel(200, 315)) > 0.5
            if window_light != (scheme == "light"):
                failures.append("%s: the window background is %r" % (scheme, main_image.pixel(200, 315)))
            check_texts(main_image, MAIN_TEXTS, scheme, failures, report)
            if scheme == "light":
                for name in ("xpSetup caption", "xpGenerate caption"):
                    ink = measure(main_image, MAIN_TEXTS[name][0])[1]
                    if ink != LIGHT_CAPTION:
                        failures.append("light: %s is %r, not the highlight %r"
                                        % (name, ink, LIGHT_CAPTION))

            s.click(win, *layout.SETUP)
            dialog = s.find_window(SETUP_TITLE)
            setup_image = shoot(s, dialog, os.path.join(out_dir, "scheme-%s-setup.png" % tag))
            check_texts(setup_image, SETUP_TEXTS, scheme, failures, report)
            s.close_window(dialog)
            wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
            s.close_window(win)
            s.wait_exit()
    print("\n".join(report))
    check(not failures, "\n  ".join([""] + failures))
    print("%d passed, 0 failed" % len(SCHEMES))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
