#!/usr/bin/env python3
"""Draws the program's window icons and button pictures and writes them as XPM into the
folder above this one, together with the scalable launcher padlock passgen.svg.

    draw.py                  rewrite the pictures (the button pictures also at twice the size)
    draw.py --preview DIR    also write enlarged PNG previews (on button grey and on white)

Needs nothing but Python's standard library."""

import argparse
import math
import os
import sys

from raster import (
    Canvas,
    Mask,
    Material,
    disc,
    mix,
    png_bytes,
    polygon,
    rect,
    round_box,
    rounded_rect,
    sample,
    stroke,
    xpm_text,
)

# One palette family for every picture, so that they sit together on a row of buttons.
SHEET = Material(outline="#4c586a", light="#ffffff", body="#ffffff", shade="#d9e0ea")
SHEET_FOLD = "#c9d2de"
SHEET_LINE = "#8ea4c2"
GREEN = Material(
    outline="#165a1c", light="#9be27c", body="#45b337", shade="#2a8a26", highlight="#d4f7bf"
)
RED = Material(
    outline="#6e1010", light="#ff8f7f", body="#e0392b", shade="#ad1d16", highlight="#ffc9bf"
)
YELLOW = Material(outline="#8a5f0c", light="#fff3b4", body="#fbd45a", shade="#dba52e")
STEEL = Material(
    outline="#363e4a", light="#f4f7fa", body="#b9c3cf", shade="#7d8896", highlight="#ffffff"
)
IRON = Material(
    outline="#2c323b", light="#c9d0d9", body="#8c96a3", shade="#5d6673", highlight="#e6eaef"
)
WOOD = Material(outline="#552c0c", light="#eaa866", body="#c47a34", shade="#93531e")
GOLD = Material(
    outline="#6b4208", light="#ffe58a", body="#f2b630", shade="#c98615", highlight="#fff6cc"
)
KEYHOLE = "#4a2c05"
TILE = Material(outline="#4a4f57", light="#f4f4f4", body="#c9cacc", shade="#8f9399")
WINDOW_FRAME = "#2b3d5e"
TITLE_TOP, TITLE_BOTTOM = "#5b8ef0", "#1f4fb8"

BUTTON_FACE = "#d4d0c8"


# --- 16 x 16 button pictures ---------------------------------------------------------------


def sheet(c, x0, y0, x1, y1, fold, lines):
    """A sheet of paper with its top-right corner folded over and lines of text
    (row -> first and last column, relative to the sheet)."""
    fx = x1 - fold
    cut = Mask((x, y) for x in range(fx + 1, x1 + 1) for y in range(y0, y1) if x - fx > y - y0)
    c.paint(rect(x0, y0, x1, y1) - cut, SHEET)
    flap = Mask(
        (x, y) for x in range(fx, x1 + 1) for y in range(y0, y0 + fold + 1) if x - fx <= y - y0
    )
    c.fill(flap, SHEET_FOLD)
    c.fill(flap.border(), SHEET.outline)
    for y, (a, b) in lines.items():
        for x in range(x0 + a, x0 + b + 1):
            c.put(x, y0 + y, SHEET_LINE)


def sheet_with_lines(c):
    sheet(c, 1, 0, 11, 15, 3, {3: (2, 5), 5: (2, 8), 7: (2, 8), 9: (2, 7), 11: (2, 8), 13: (2, 6)})


def draw_add():
    c = Canvas(16, 16)
    sheet_with_lines(c)
    x0, y0, size, arm = 6, 6, 10, 4
    a = (size - arm) // 2
    upright = rect(x0 + a, y0, x0 + a + arm - 1, y0 + size - 1)
    plus = upright | rect(x0, y0 + a, x0 + size - 1, y0 + a + arm - 1)
    c.paint(plus, GREEN)
    c.put(x0 + a + 1, y0 + 1, GREEN.highlight)
    return c


def cross_mark(c, x0, y0, n, m):
    """An n x n diagonal cross whose bars are lit on their upper side."""
    a = Mask((x, y) for x in range(n) for y in range(n) if abs(x - y) <= 2)
    b = Mask((x, y) for x in range(n) for y in range(n) if abs(x + y - (n - 1)) <= 2)
    both = a | b
    edge = both.border()
    for x, y in both:
        if (x, y) in edge:
            colour = m.outline
        else:
            side = x + y - (n - 1) if (x, y) in b else y - x
            if (x, y) in a and (x, y) in b:
                side = 0
            colour = m.light if side < 0 else m.shade if side > 0 else m.body
        c.put(x0 + x, y0 + y, colour)


def draw_delete():
    c = Canvas(16, 16)
    sheet_with_lines(c)
    cross_mark(c, 6, 6, 10, RED)
    c.put(8, 8, RED.highlight)
    return c


def draw_copy():
    c = Canvas(16, 16)
    sheet(c, 0, 0, 9, 11, 3, {3: (2, 4), 5: (2, 7), 7: (2, 6), 9: (2, 7)})
    sheet(c, 5, 4, 15, 15, 3, {3: (2, 5), 5: (2, 8), 7: (2, 8), 9: (2, 6)})
    return c


def draw_confirm():
    c = Canvas(16, 16)
    tick = stroke(16, 16, [(2.4, 8.6), (6.2, 12.4), (13.6, 3.4)], 4.0)
    c.paint(tick, GREEN)
    return c


def burst(c, cx, cy):
    """A sparkle around (cx, cy): a small body, long rays on the axes, short ones on the
    diagonals; each quarter lit as a facet seen from the top left."""
    near = range(-2, 3)
    fill = {(dx, dy) for dx in near for dy in near if abs(dx) + abs(dy) <= 2}
    for k in range(1, 5):
        fill |= {(0, k), (0, -k), (k, 0), (-k, 0)}
    for k in range(1, 3):
        fill |= {(k, k), (-k, -k), (k, -k), (-k, k)}
    shape = Mask(fill)
    for x, y in shape.grown():
        if (x, y) not in shape:
            # Lighter than the other outlines: the sparkle should glow, not sit in a cage.
            colour = "#1f7a1f"
        elif (x, y) == (0, 0):
            colour = "#f4ffe8"
        elif x <= 0 and y <= 0:
            colour = GREEN.highlight
        elif x >= 0 and y >= 0:
            colour = GREEN.body
        else:
            colour = "#6fd052"
        c.put(cx + x, cy + y, colour)


def draw_generate():
    c = Canvas(16, 16)
    c.paint(rounded_rect(0, 8, 13, 15, 1), YELLOW)
    for x in (2, 5, 8):
        c.fill(rect(x, 11, x + 1, 12), YELLOW.outline)
    burst(c, 11, 5)
    return c


# --- 24 x 24 pictures ------------------------------------------------------------------------


def draw_exit():
    c = Canvas(24, 24)
    tile = round_box(24, 24, 1, 1, 23, 23, 3.2)
    face = Material(
        outline="#5c0b08",
        light="#ff8a70",
        body=lambda x, y: mix("#f0503a", "#b81a12", (y - 2) / 19),
        shade="#8e120c",
    )
    c.paint(tile, face)
    cx, cy = 12.0, 12.6

    def on_ring(x, y):
        # Open for 36 degrees either side of the top, where the bar comes through.
        gap = abs(math.degrees(math.atan2(x - cx, cy - y))) < 36
        return 4.0 <= math.hypot(x - cx, y - cy) <= 6.6 and not gap

    ring = sample(24, 24, on_ring)
    bar = stroke(24, 24, [(cx, 4.6), (cx, 11.6)], 2.6)
    symbol = ring | bar
    c.fill(symbol.shifted(1, 1), "#7a0f0a")
    c.fill(symbol, "#ffffff")
    for x, y in symbol:
        if (x + 1, y) not in symbol and (x, y + 1) not in symbol:
            c.put(x, y, "#f2d6d2")
    return c


def wrench(w, h, a, b, width, head, jaw):
    """A wrench along the line a -> b, open jaw at b: handle width, head radius, jaw width."""
    ux, uy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(ux, uy)
    ux, uy = ux / n, uy / n
    handle = stroke(w, h, [a, (b[0] - ux * head * 0.6, b[1] - uy * head * 0.6)], width)
    ring = disc(w, h, b[0], b[1], head)
    mouth = [(b[0] - ux * head * t, b[1] - uy * head * t) for t in (0.15, -2)]
    slot = stroke(w, h, mouth, jaw, square=True)
    return (handle | ring) - slot


def slab(w, h, cx, cy, ux, uy, half_length, half_width):
    """A rectangle centred on (cx, cy), its long side along (ux, uy)."""
    n = math.hypot(ux, uy)
    ux, uy = ux / n, uy / n
    vx, vy = -uy, ux
    corners = [
        (cx + sx * ux * half_length + sy * vx * half_width,
         cy + sx * uy * half_length + sy * vy * half_width)
        for sx, sy in ((1, 1), (-1, 1), (-1, -1), (1, -1))
    ]
    return polygon(w, h, corners)


def draw_settings():
    c = Canvas(24, 24)
    # The window: frame, blue title bar with its buttons, and a form in the client area.
    c.fill(rect(0, 0, 19, 17), WINDOW_FRAME)
    for y in range(1, 4):
        c.fill(rect(1, y, 18, y), mix(TITLE_TOP, TITLE_BOTTOM, (y - 1) / 2))
    c.fill(rect(1, 4, 18, 16), "#ffffff")
    c.fill(rect(15, 2, 17, 2), "#ffffff")
    for y, x1 in ((6, 9), (8, 7), (10, 8)):
        c.fill(rect(3, y, x1, y), SHEET_LINE)
    # Wrench and hammer crossed over the corner of the window, the hammer on top.
    c.paint(wrench(24, 24, (6.5, 22.5), (18.5, 10.5), 3.6, 4.3, 2.6), STEEL)
    c.paint(stroke(24, 24, [(22.0, 22.0), (11.5, 12.5)], 3.4), WOOD)
    c.paint(slab(24, 24, 10.0, 11.0, 1, -1, 5.0, 2.4), IRON)
    return c


# --- window icons ----------------------------------------------------------------------------


# At 16 pixels the wrench is drawn by hand: geometry leaves the jaw ragged.
WRENCH_16 = [
    ".........SSS....",
    "........SsmnS...",
    ".......SsmnS....",
    "......SsmmS..SS.",
    "......SsmmnSSsnS",
    "......SsmmmmsmnS",
    "......SsmmmmmnS.",
    ".....SsmmmmnnS..",
    "....SsmmnSSSS...",
    "...SsmnS........",
    "..SsmnS.........",
    ".SsmnS..........",
    "SsmnS...........",
    "SmnS............",
    ".SS.............",
    "................",
]


def draw_setup(size):
    c = Canvas(size, size)
    if size == 16:
        c.grid(WRENCH_16, {"S": STEEL.outline, "s": STEEL.light, "m": STEEL.body, "n": STEEL.shade})
        return c
    s = size / 32
    spanner = wrench(size, size, (4 * s, 28 * s), (21.5 * s, 10.5 * s), 5.6 * s, 7.2 * s, 4.6 * s)
    c.paint(spanner, STEEL)
    return c


# The 16-pixel padlock is drawn by hand; larger sizes come from the shared geometry below.
PADLOCK_16 = [
    ".KKKKKKKKKKKKKK.",
    "KwwwwwwwwwwwwwwK",
    "KwqqqqSSSSqqqqeK",
    "KwqqqSsmmnSqqqeK",
    "KwqqSsSSSSnSqqeK",
    "KwqqSsSqqSnSqqeK",
    "KwqqSsSqqSnSqqeK",
    "KwOOOOOOOOOOOOeK",
    "KwOYYYYYYYYYYOeK",
    "KwOYyyykkyyyoOeK",
    "KwOYyyykkyyyoOeK",
    "KwOYyyykkyyyoOeK",
    "KwOooooooooooOeK",
    "KwOOOOOOOOOOOOeK",
    "KeeeeeeeeeeeeeeK",
    ".KKKKKKKKKKKKKK.",
]


# The padlock in units of the icon's side, shared by the raster sizes and the SVG.
TILE_RADIUS = 0.16
BOW_X, BOW_Y, BOW_OUTER, BOW_INNER, BOW_FOOT = 0.5, 0.40, 0.25, 0.145, 0.56
BODY = (0.17, 0.46, 0.83, 0.90, 0.07)  # left, top, right, bottom, corner radius
KEY_X, KEY_Y, KEY_R = 0.5, 0.63, 0.07
KEY_SLOT = ((0.47, 0.64), (0.53, 0.64), (0.555, 0.79), (0.445, 0.79))
TILE_TOP, TILE_BOTTOM = "#d8d9db", "#b9babd"
GOLD_TOP, GOLD_BOTTOM = "#f7c443", "#e5a21f"


def padlock(size):
    """The padlock on a grey tile at any size from 32 pixels up."""
    c = Canvas(size, size)
    s = size
    line = max(1, round(size / 40))
    rim = max(1, round(size / 24))
    # The window icons keep to 16 colours: no gradient below 48 pixels.
    steps = size // 16 if size >= 48 else 0

    def banded(top, bottom, y0, y1):
        if steps == 0:
            return mix(top, bottom, 0.5)

        def at(x, y):
            t = min(1.0, max(0.0, (y + 0.5 - y0 * s) / ((y1 - y0) * s)))
            return mix(top, bottom, round(t * steps) / steps)

        return at

    tile = round_box(s, s, 0, 0, s, s, TILE_RADIUS * s)
    face = Material(TILE.outline, TILE.light, banded(TILE_TOP, TILE_BOTTOM, 0, 1), TILE.shade)
    c.paint(tile, face, line, rim)

    def on_bow(x, y):
        x, y = x / s, y / s
        if y <= BOW_Y:
            return BOW_INNER <= math.hypot(x - BOW_X, y - BOW_Y) <= BOW_OUTER
        return y <= BOW_FOOT and BOW_INNER <= abs(x - BOW_X) <= BOW_OUTER

    bow = sample(s, s, on_bow)
    c.paint(bow, STEEL, line, rim)

    left, top, right, bottom, radius = BODY
    body = round_box(s, s, left * s, top * s, right * s, bottom * s, radius * s)
    if size >= 48:
        c.fill(body.shifted(rim, rim) - body - bow, TILE.shade)
    gold_body = banded(GOLD_TOP, GOLD_BOTTOM, top, bottom)
    gold = Material(GOLD.outline, GOLD.light, gold_body, GOLD.shade)
    c.paint(body, gold, line, rim)
    hole = disc(s, s, KEY_X * s, KEY_Y * s, KEY_R * s)
    hole = hole | polygon(s, s, [(x * s, y * s) for x, y in KEY_SLOT])
    c.fill(hole, KEYHOLE)
    return c


def draw_main(size):
    if size != 16:
        return padlock(size)
    c = Canvas(16, 16)
    palette = {
        "K": TILE.outline, "w": TILE.light, "q": TILE.body, "e": TILE.shade,
        "S": STEEL.outline, "s": STEEL.light, "m": STEEL.body, "n": STEEL.shade,
        "O": GOLD.outline, "Y": GOLD.light, "y": GOLD.body, "o": GOLD.shade, "k": KEYHOLE,
    }
    c.grid(PADLOCK_16, palette)
    return c


def padlock_svg(side=256):
    """The launcher icon: the padlock of the window icon in plain SVG, with smooth gradients
    where the pixel sizes have bands."""

    def u(v):
        return "%g" % round(v * side, 2)

    left, top, right, bottom, radius = BODY
    bow_mid = (BOW_OUTER + BOW_INNER) / 2
    bow_path = "M %s %s V %s A %s %s 0 0 1 %s %s V %s" % (
        u(BOW_X - bow_mid), u(BOW_FOOT), u(BOW_Y), u(bow_mid), u(bow_mid),
        u(BOW_X + bow_mid), u(BOW_Y), u(BOW_FOOT),
    )
    slot = " ".join("%s,%s" % (u(x), u(y)) for x, y in KEY_SLOT)
    line = side / 40
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">
  <title>passgen</title>
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{TILE_TOP}"/>
      <stop offset="1" stop-color="{TILE_BOTTOM}"/>
    </linearGradient>
    <linearGradient id="steel" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="{STEEL.light}"/>
      <stop offset="0.45" stop-color="{STEEL.body}"/>
      <stop offset="1" stop-color="{STEEL.shade}"/>
    </linearGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{GOLD.light}"/>
      <stop offset="0.15" stop-color="{GOLD_TOP}"/>
      <stop offset="1" stop-color="{GOLD_BOTTOM}"/>
    </linearGradient>
  </defs>
  <rect x="{u(0)}" y="{u(0)}" width="{u(1)}" height="{u(1)}" rx="{u(TILE_RADIUS)}" fill="{TILE.outline}"/>
  <rect x="{line:g}" y="{line:g}" width="{side - 2 * line:g}" height="{side - 2 * line:g}"
        rx="{TILE_RADIUS * side - line:g}" fill="url(#tile)" stroke="{TILE.light}" stroke-width="{line:g}"/>
  <path d="{bow_path}" fill="none" stroke="{STEEL.outline}" stroke-width="{u(BOW_OUTER - BOW_INNER)}"/>
  <path d="{bow_path}" fill="none" stroke="url(#steel)" stroke-width="{u(BOW_OUTER - BOW_INNER - 2 * line / side)}"/>
  <rect x="{u(left + 0.04)}" y="{u(top + 0.04)}" width="{u(right - left)}" height="{u(bottom - top)}"
        rx="{u(radius)}" fill="{TILE.shade}" opacity="0.6"/>
  <rect x="{u(left)}" y="{u(top)}" width="{u(right - left)}" height="{u(bottom - top)}"
        rx="{u(radius)}" fill="{GOLD.outline}"/>
  <rect x="{u(left + line / side)}" y="{u(top + line / side)}" width="{u(right - left - 2 * line / side)}"
        height="{u(bottom - top - 2 * line / side)}" rx="{u(radius - line / side)}" fill="url(#gold)"/>
  <circle cx="{u(KEY_X)}" cy="{u(KEY_Y)}" r="{u(KEY_R)}" fill="{KEYHOLE}"/>
  <polygon points="{slot}" fill="{KEYHOLE}"/>
</svg>
"""


# The button pictures also drawn at twice their size, for screens of twice the density.
DOUBLED = ("settings", "exit", "generate", "add", "delete", "copy", "confirm")

# Name -> (draw function, size, most colours allowed).
PICTURES = {
    "main-16": (lambda: draw_main(16), 16),
    "main-32": (lambda: draw_main(32), 16),
    "main-48": (lambda: draw_main(48), None),
    "main-64": (lambda: draw_main(64), None),
    "main-128": (lambda: draw_main(128), None),
    "setup-16": (lambda: draw_setup(16), 16),
    "setup-32": (lambda: draw_setup(32), 16),
    "settings": (draw_settings, 256),
    "exit": (draw_exit, 256),
    "generate": (draw_generate, None),
    "add": (draw_add, None),
    "delete": (draw_delete, None),
    "copy": (draw_copy, None),
    "confirm": (draw_confirm, None),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="write enlarged PNG previews into DIR")
    args = parser.parse_args()
    out = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, (draw, limit) in PICTURES.items():
        canvas = draw()
        used = len(canvas.colours())
        if limit is not None and used > limit:
            sys.exit("%s: %d colours, at most %d allowed" % (name, used, limit))
        with open(os.path.join(out, name + ".xpm"), "w", encoding="ascii") as f:
            f.write(xpm_text(canvas, name))
        if name in DOUBLED:
            with open(os.path.join(out, name + "-2x.xpm"), "w", encoding="ascii") as f:
                f.write(xpm_text(canvas.doubled(), name + "-2x"))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            big = canvas.scaled(max(1, 192 // canvas.w))
            for tag, background in (("grey", BUTTON_FACE), ("white", "#ffffff")):
                with open(os.path.join(args.preview, "%s-%s.png" % (name, tag)), "wb") as f:
                    f.write(png_bytes(big, background))
            with open(os.path.join(args.preview, "%s-1x.png" % name), "wb") as f:
                f.write(png_bytes(canvas, BUTTON_FACE))
    with open(os.path.join(out, "passgen.svg"), "w", encoding="utf-8") as f:
        f.write(padlock_svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())
