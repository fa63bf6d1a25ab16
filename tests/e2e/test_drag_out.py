"""A button pressed and dragged off with the mouse button held: the first move outside raises
its face and it stays raised however the pointer moves outside; gliding back in shows it
sunken again; a release outside clicks nothing."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SETUP_TITLE, Session, check, fail  # noqa: E402
import layout  # noqa: E402

BLACK = (0, 0, 0)


def face(s, win, out_dir, name):
    """'sunken' or 'raised', read off xpSetup's right column: black when raised, the highlight
    colour when pressed."""
    left, top, width, height = layout.SETUP_BUTTON
    image = s.screenshot(win, os.path.join(out_dir, name))
    column = {image.pixel(left + width - 1, y) for y in range(top + 2, top + height - 1)}
    check(len(column) == 1, "xpSetup's right column is not one colour: %r" % column)
    return "raised" if column == {BLACK} else "sunken"


def expect_face(s, win, out_dir, want, where):
    # The face settles once the program has handled the move; give a busy machine a moment.
    deadline = time.monotonic() + 2.0
    while True:
        got = face(s, win, out_dir, "drag.png")
        if got == want:
            return
        if time.monotonic() > deadline:
            fail("xpSetup is %s with the pointer at %s, expected %s" % (got, where, want))
        time.sleep(0.05)


def main(program, out_dir):
    with Session(program, files={"simbols": b"ab"}) as s:
        win = s.start()
        left, top, _, _ = s.geometry(win)
        bx, by, bw, _ = layout.SETUP_BUTTON
        y = layout.SETUP[1]

        def glide_to(x):
            s.run("xdotool", "mousemove", "--sync", str(left + x), str(top + y))

        glide_to(layout.SETUP[0])
        time.sleep(0.15)
        expect_face(s, win, out_dir, "raised", "rest")
        s.run("xdotool", "mousedown", "1")
        expect_face(s, win, out_dir, "sunken", "the press")

        edge = bx + bw  # the first column right of the button
        for x in range(edge - 4, edge + 12):
            glide_to(x)
            expect_face(s, win, out_dir, "sunken" if x < edge else "raised", "x=%d, going out" % x)
        # Every further move outside, however small, leaves it raised.
        for x in range(edge + 12, edge + 2, -1):
            glide_to(x)
            expect_face(s, win, out_dir, "raised", "x=%d, coming back" % x)
        for x in range(edge + 2, edge - 6, -1):
            glide_to(x)
            expect_face(s, win, out_dir, "sunken" if x < edge else "raised", "x=%d, coming back" % x)
        face(s, win, out_dir, "drag-back-in.png")

        # Out again and released there: raised, and the settings dialog never opens.
        for x in range(edge - 5, edge + 8):
            glide_to(x)
        expect_face(s, win, out_dir, "raised", "outside before the release")
        s.run("xdotool", "mouseup", "1")
        expect_face(s, win, out_dir, "raised", "outside after the release")
        time.sleep(0.5)
        check(s.window_gone(SETUP_TITLE), "a release outside the button opened the settings")

        s.close_window(win)
        s.wait_exit()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
