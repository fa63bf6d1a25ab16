"""Screenshots of both windows, checked at the pixels the design fixes: the info bar's pale
yellow strip with its grey circle and its text, and the raised 3D border of the buttons."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, wait_for  # noqa: E402
import layout  # noqa: E402

PALE_YELLOW = (255, 255, 192)
LIGHT_GREY = (192, 192, 192)
BLACK = (0, 0, 0)


def expect(image, points, colour, what):
    for x, y in points:
        got = image.pixel(x, y)
        check(got == colour, "%s at (%d, %d) is %r, expected %r" % (what, x, y, got, colour))


def expect_raised_border(image, left, top, width, height, what):
    """The outer ring of a raised 3D button face: black right column and bottom row."""
    right, bottom = left + width - 1, top + height - 1
    expect(image, [(right, y) for y in range(top + 2, bottom)], BLACK, what + " right column")
    expect(image, [(x, bottom) for x in range(left + 2, right)], BLACK, what + " bottom row")


def expect_centred(s, window, what):
    """The inner area is centred on the 1024 x 768 screen (to the pixel, halves either way)."""
    x, y, w, h = s.geometry(window)
    check(abs(2 * x + w - 1024) <= 1 and abs(2 * y + h - 768) <= 1,
          "%s is not centred: %dx%d at %d, %d" % (what, w, h, x, y))


def main(program, out_dir):
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        expect_centred(s, win, "the main window")
        # Let the first paint land before the shot.
        wait_for("the main window to paint",
                 lambda: s.screenshot(win, os.path.join(out_dir, "main.png")).pixel(*layout.STRIP_FILL[0])
                 == PALE_YELLOW)
        main_image = s.screenshot(win, os.path.join(out_dir, "main.png"))
        check((main_image.width, main_image.height) == layout.MAIN_SIZE,
              "main window shot is %dx%d" % (main_image.width, main_image.height))
        expect(main_image, layout.STRIP_FILL, PALE_YELLOW, "the info strip")
        border = main_image.pixel(*layout.STRIP_BORDER[0])
        check(border != PALE_YELLOW, "the info strip has no border")
        expect(main_image, layout.STRIP_BORDER, border, "the info strip's border")
        expect(main_image, layout.CIRCLE, LIGHT_GREY, "the grey circle")
        expect(main_image, layout.CIRCLE_CORNERS, PALE_YELLOW, "the strip outside the circle")
        x0, y0, x1, y1 = layout.INFO_TEXT
        ink = sum(1 for y in range(y0, y1) for x in range(x0, x1) if main_image.pixel(x, y) != PALE_YELLOW)
        check(ink > 200, "the info line shows almost nothing (%d pixels of text)" % ink)
        expect_raised_border(main_image, *layout.SETUP_BUTTON, "xpSetup")
        expect_raised_border(main_image, *layout.EXIT_BUTTON, "xpExit")

        s.click(win, *layout.SETUP)
        dialog = s.find_window(SETUP_TITLE)
        expect_centred(s, dialog, "the settings dialog")
        shot = os.path.join(out_dir, "setup.png")
        wait_for("the dialog to paint",
                 lambda: s.screenshot(dialog, shot).pixel(layout.OK_BUTTON[0] + layout.OK_BUTTON[2] - 1,
                                                          layout.OK_BUTTON[1] + layout.OK_BUTTON[3] // 2) == BLACK)
        setup_image = s.screenshot(dialog, shot)
        check((setup_image.width, setup_image.height) == layout.SETUP_SIZE,
              "dialog shot is %dx%d" % (setup_image.width, setup_image.height))
        expect_raised_border(setup_image, *layout.OK_BUTTON, "XpB1")

        s.close_window(dialog)
        wait_for("the dialog to close", lambda: s.window_gone(SETUP_TITLE))
        s.close_window(win)
        s.wait_exit()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
