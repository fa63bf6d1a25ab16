"""Both windows at the device pixel ratios of common laptop and high-density screens
(QT_SCALE_FACTOR 1.25, 1.5 and 2): every button keeps exactly one black right column and one
black bottom row along its whole side (two at 2x, where a design pixel of a line is two device
pixels), and the info strip's border encloses its fill on all four sides. At 2x the captions,
labels and pictures are drawn at device resolution, bold visibly bold, frames' lines doubled."""

import math
import os
import sys
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

BLACK = (0, 0, 0)
PALE_YELLOW = (255, 255, 192)
RATIOS = [1.25, 1.5, 2.0]


def device_span(start, length, ratio):
    """The device pixels Qt gives a widget: each edge rounded to the nearest pixel."""
    return math.floor(start * ratio + 0.5), math.floor((start + length) * ratio + 0.5)


def device_rect(rect, ratio):
    x, y, w, h = rect
    x0, x1 = device_span(x, w, ratio)
    y0, y1 = device_span(y, h, ratio)
    return x0, y0, x1, y1


def line_pixels(ratio):
    return max(1, int(math.floor(ratio + 1e-6)))


def check_button_edges(image, name, rect, ratio, failures):
    """Exactly line_pixels black columns at the right and rows at the bottom, along the side
    (less the corners, which the light frame shares)."""
    x0, y0, x1, y1 = device_rect(rect, ratio)
    lines = line_pixels(ratio)
    margin = 3 * lines

    def column_black(x):
        return all(image.pixel(x, y) == BLACK for y in range(y0 + margin, y1 - margin))

    def row_black(y):
        return all(image.pixel(x, y) == BLACK for x in range(x0 + margin, x1 - margin))

    columns = [column_black(x) for x in range(x1 - lines - 1, x1)]
    rows = [row_black(y) for y in range(y1 - lines - 1, y1)]
    want = [False] + [True] * lines
    if columns != want:
        failures.append("%s at %gx: black right columns %r, expected %r" % (name, ratio, columns, want))
    if rows != want:
        failures.append("%s at %gx: black bottom rows %r, expected %r" % (name, ratio, rows, want))


def check_strip(image, ratio, failures):
    x0, y0, x1, y1 = device_rect(layout.STRIP, ratio)
    lines = line_pixels(ratio)
    border = image.pixel(x0, (y0 + y1) // 2)
    if border == PALE_YELLOW:
        failures.append("the strip at %gx has no left border" % ratio)
        return
    # Every border pixel, and the fill just inside it all round.
    for x in range(x0, x1):
        for y in list(range(y0, y0 + lines)) + list(range(y1 - lines, y1)):
            if image.pixel(x, y) != border:
                failures.append("strip border at %gx: (%d, %d) is %r" % (ratio, x, y, image.pixel(x, y)))
                return
    for y in range(y0, y1):
        for x in list(range(x0, x0 + lines)) + list(range(x1 - lines, x1)):
            if image.pixel(x, y) != border:
                failures.append("strip border at %gx: (%d, %d) is %r" % (ratio, x, y, image.pixel(x, y)))
                return
    # The fill just inside the border all round; the circle stands on the left of the bottom row.
    clear_of_circle = x0 + int(40 * ratio)
    inside = [(x, y0 + lines) for x in range(x0 + lines, x1 - lines)] \
        + [(x, y1 - lines - 1) for x in range(clear_of_circle, x1 - lines)] \
        + [(x0 + lines, y) for y in range(y0 + lines, y1 - lines)] \
        + [(x1 - lines - 1, y) for y in range(y0 + lines, y1 - lines)]
    for x, y in inside:
        if image.pixel(x, y) != PALE_YELLOW:
            failures.append("strip fill at %gx: (%d, %d) inside the border is %r"
                            % (ratio, x, y, image.pixel(x, y)))
            return


def dense_blocks(image, box):
    """How many of the 2 x 2 device pixel blocks in box (window pixels, scaled by 2) are not
    of one colour: none where a 1x drawing is repeated, many where it is drawn at 2x."""
    x0, y0, x1, y1 = (2 * v for v in box)
    count = 0
    for y in range(y0, y1, 2):
        for x in range(x0, x1, 2):
            if len({image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                    image.pixel(x + 1, y + 1)}) > 1:
                count += 1
    return count


def stem_width(image, box):
    """Mean length of the horizontal runs of ink in box (window pixels, scaled by 2): a pixel is
    ink when it lies nearer the darkest colour there than the commonest one."""
    x0, y0, x1, y1 = (2 * v for v in box)
    pixels = [[image.pixel(x, y) for x in range(x0, x1)] for y in range(y0, y1)]
    flat = [p for row in pixels for p in row]
    background = Counter(flat).most_common(1)[0][0]
    ink = min(flat, key=sum)
    def is_ink(p):
        return sum(abs(a - b) for a, b in zip(p, ink)) < sum(abs(a - b) for a, b in zip(p, background))
    runs = total = 0
    for row in pixels:
        inside = False
        for p in row:
            on = is_ink(p)
            runs += on and not inside
            total += on
            inside = on
    return total / runs if runs else 0


def check_2x_detail(main_image, setup_image, failures):
    """At 2x: captions and pictures at device resolution, bold stems at least 1.35 times the
    regular ones, and the frames' etched lines two device pixels each."""
    for what, image, box, least in (
            ("xpSetup's caption", main_image, (5, 36, 67, 47), 40),
            ("xpSetup's picture", main_image, (24, 8, 46, 30), 40),
            ("the dialog's Label1", setup_image, (10, 23, 140, 36), 40)):
        found = dense_blocks(image, box)
        if found < least:
            failures.append("%s at 2x: %d blocks finer than a design pixel, expected %d or more"
                            % (what, found, least))
    bold = stem_width(main_image, (5, 36, 67, 47))
    regular = stem_width(setup_image, (10, 23, 140, 36))
    if bold < 1.35 * regular:
        failures.append("bold stems at 2x are %.2f pixels against %.2f regular" % (bold, regular))
    # fr3's left side at window column 3: two shadow columns, then two light ones.
    column = [setup_image.pixel(x, 60) for x in range(6, 10)]
    if column[0] != column[1] or column[2] != column[3] or column[0] == column[2]:
        failures.append("fr3's etched line at 2x is %r" % column)


def shoot(s, window, path, ready):
    wait_for("the window to paint", lambda: ready(s.screenshot(window, path)))
    time.sleep(0.3)
    return s.screenshot(window, path)


def main(program, out_dir):
    failures = []
    for ratio in RATIOS:
        with Session(program, files={"simbols": b"ab"}, screen="1600x1200x24") as s:
            s.env["QT_SCALE_FACTOR"] = "%g" % ratio
            win = s.start()
            x0, y0, x1, y1 = device_rect(layout.STRIP, ratio)
            main_image = shoot(s, win, os.path.join(out_dir, "main-%gx.png" % ratio),
                               lambda im: im.pixel(x1 - 5, (y0 + y1) // 2) == PALE_YELLOW)
            for name, rect in layout.MAIN_BUTTONS.items():
                check_button_edges(main_image, name, rect, ratio, failures)
            check_strip(main_image, ratio, failures)

            sx, sy = layout.SETUP
            s.click(win, int(sx * ratio), int(sy * ratio))
            dialog = s.find_window(SETUP_TITLE)
            ok = device_rect(layout.OK_BUTTON, ratio)
            setup_image = shoot(s, dialog, os.path.join(out_dir, "setup-%gx.png" % ratio),
                                lambda im: im.pixel(ok[2] - 1, (ok[1] + ok[3]) // 2) == BLACK)
            check_button_edges(setup_image, "XpB1", layout.OK_BUTTON, ratio, failures)
            if ratio == 2.0:
                check_2x_detail(main_image, setup_image, failures)
            s.close_window(dialog)
            wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
            s.close_window(win)
            s.wait_exit()
    check(not failures, "\n  ".join([""] + failures))
    print("%d passed, 0 failed" % len(RATIOS))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
