"""Where the controls are, in pixels of each window's inner area at 96 DPI (15 twips a pixel)."""

# Main window. Controls inside the frame fr1 (at 1, 333) are offset by it.
FR1 = (1, 333)
SETUP = (1 + 35, 0 + 27)
EXIT = (451 + 35, 0 + 27)
GENERATE = (FR1[0] + 77 + 184, FR1[1] + 16 + 13)
ADD = (FR1[0] + 424 + 43, FR1[1] + 49 + 13)
COPY = (325 + 49, 303 + 13)
DELETE = (423 + 49, 303 + 13)
MAIN_SIZE = (522, 423)

# Settings dialog. The numeric fields sit in the frame fr3 (at 3, 1).
FR3 = (3, 1)
LEN_PASS = (FR3[0] + 147 + 18, FR3[1] + 20 + 10)
N_PASS = (FR3[0] + 341 + 18, FR3[1] + 20 + 10)
OK = (332 + 37, 234 + 14)
SETUP_SIZE = (420, 267)

# Drawn elements of the main window.
STRIP = (86, 15, 353, 22)  # Shape1: left, top, width, height
STRIP_FILL = [(430, 17), (430, 34), (120, 17), (300, 35)]
STRIP_BORDER = [(86, 25), (438, 25), (200, 15), (200, 36)]
CIRCLE = [(91, 27), (103, 30)]  # inside Shape2's circle (diameter 16, centred in 86, 19, 23 x 16)
CIRCLE_CORNERS = [(87, 20), (107, 34)]
INFO_TEXT = (108, 19, 400, 32)  # lbInfo's region

SETUP_BUTTON = (1, 0, 70, 55)
EXIT_BUTTON = (451, 0, 70, 55)
OK_BUTTON = (332, 234, 75, 28)
# Every owner-drawn button of the main window: left, top, width, height in the window.
MAIN_BUTTONS = {
    "xpSetup": SETUP_BUTTON,
    "xpExit": EXIT_BUTTON,
    "xpPCopy": (325, 303, 98, 27),
    "xpPDelete": (423, 303, 98, 27),
    "xpGenerate": (FR1[0] + 77, FR1[1] + 16, 368, 26),
    "xpAdd": (FR1[0] + 424, FR1[1] + 49, 87, 26),
}
