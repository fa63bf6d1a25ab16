"""A small pixel-art kit: masks sampled at pixel centres, shapes painted with a one-pixel dark
outline and a bevel lit from the top left, and writers for XPM and (for previews) PNG.

Everything is hard-edged on purpose: an XPM pixel is either opaque or transparent, and the
pictures are shown at their own size, where blended edges only blur."""

import math
import struct
import zlib

# Light falls from the top left: offsets whose neighbour being outside the shape lights a pixel,
# and those that shade it.
LIT_SIDES = ((-1, 0), (0, -1))
SHADED_SIDES = ((1, 0), (0, 1))
NEIGHBOURS4 = ((-1, 0), (1, 0), (0, -1), (0, 1))


def rgb(text):
    """'#rrggbb' -> (r, g, b)."""
    text = text.lstrip("#")
    return tuple(int(text[i : i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a and b (t from 0 to 1), as '#rrggbb'."""
    ca, cb = rgb(a), rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


class Mask:
    """A set of pixels. Built from shapes sampled at pixel centres; combined with | & -."""

    def __init__(self, pixels=()):
        self.pixels = set(pixels)

    def __contains__(self, p):
        return p in self.pixels

    def __iter__(self):
        return iter(self.pixels)

    def __or__(self, other):
        return Mask(self.pixels | other.pixels)

    def __and__(self, other):
        return Mask(self.pixels & other.pixels)

    def __sub__(self, other):
        return Mask(self.pixels - other.pixels)

    def shifted(self, dx, dy):
        return Mask((x + dx, y + dy) for x, y in self.pixels)

    def grown(self):
        """The mask with its 4-neighbours: room for an outline around pixels that are all fill."""
        around = {(x + dx, y + dy) for x, y in self.pixels for dx, dy in NEIGHBOURS4}
        return Mask(self.pixels | around)

    def border(self):
        """Pixels of the mask with a 4-neighbour outside it: a thin, 8-connected outline."""
        return Mask(
            (x, y)
            for x, y in self.pixels
            if any((x + dx, y + dy) not in self.pixels for dx, dy in NEIGHBOURS4)
        )

    def inner(self):
        return self - self.border()

    def bounds(self):
        xs = [x for x, _ in self.pixels]
        ys = [y for _, y in self.pixels]
        return min(xs), min(ys), max(xs), max(ys)


def sample(w, h, inside):
    """Mask of the pixels of a w x h grid whose centre satisfies inside(x, y)."""
    return Mask((x, y) for y in range(h) for x in range(w) if inside(x + 0.5, y + 0.5))


def rect(x0, y0, x1, y1):
    """Inclusive pixel rectangle."""
    return Mask((x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1))


def rounded_rect(x0, y0, x1, y1, cut):
    """Inclusive rectangle whose corners are cut by a staircase of cut pixels."""
    m = rect(x0, y0, x1, y1)
    drop = set()
    for i in range(cut):
        for j in range(cut - i):
            for x, y in ((x0 + i, y0 + j), (x1 - i, y0 + j), (x0 + i, y1 - j), (x1 - i, y1 - j)):
                drop.add((x, y))
    return Mask(m.pixels - drop)


def round_box(w, h, x0, y0, x1, y1, r):
    """Box from (x0, y0) to (x1, y1) in continuous coordinates, corners rounded by radius r."""

    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    return sample(w, h, inside)


def disc(w, h, cx, cy, r):
    return sample(w, h, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r)


def polygon(w, h, points):
    def inside(px, py):
        hit = False
        n = len(points)
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    return sample(w, h, inside)


def segment_distance(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / length2))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def stroke(w, h, points, width, square=False):
    """Polyline of the given width; round ends unless square (then the ends are cut flat)."""
    half = width / 2

    def inside(px, py):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            if square:
                dx, dy = x2 - x1, y2 - y1
                length = math.hypot(dx, dy)
                ux, uy = dx / length, dy / length
                along = (px - x1) * ux + (py - y1) * uy
                across = -(px - x1) * uy + (py - y1) * ux
                if -0.01 <= along <= length + 0.01 and abs(across) <= half:
                    return True
            elif segment_distance(px, py, x1, y1, x2, y2) <= half:
                return True
        return False

    return sample(w, h, inside)


def star(w, h, cx, cy, outer, inner_r, points, turn=0.0):
    corners = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2 + turn
        r = outer if i % 2 == 0 else inner_r
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(w, h, corners)


def grid_mask(rows, chars="#", dx=0, dy=0):
    """Mask of the cells of a text grid that hold one of chars."""
    return Mask(
        (x + dx, y + dy) for y, row in enumerate(rows) for x, c in enumerate(row) if c in chars
    )


class Material:
    """Colours of one painted substance: outline, a lit rim, the body and a shaded rim.
    body may be a function (x, y) -> colour for shapes large enough to carry a gradient."""

    def __init__(self, outline, light, body, shade, highlight=None):
        self.outline = outline
        self.light = light
        self.body = body
        self.shade = shade
        self.highlight = highlight or light

    def body_at(self, x, y):
        return self.body(x, y) if callable(self.body) else self.body


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < self.w and 0 <= y < self.h else None

    def doubled(self):
        """The picture at twice the size by the Scale2x rule: each pixel becomes four, and a
        corner of the four takes the colour of the two neighbours it touches where they agree
        and the other two differ, so diagonal edges come out stepped by half a pixel rather
        than as blocks. Outside the picture counts as the pixel itself."""
        out = Canvas(2 * self.w, 2 * self.h)
        for y in range(self.h):
            for x in range(self.w):
                p = self.px[y][x]

                def at(dx, dy):
                    nx, ny = x + dx, y + dy
                    return self.px[ny][nx] if 0 <= nx < self.w and 0 <= ny < self.h else p

                up, right, left, down = at(0, -1), at(1, 0), at(-1, 0), at(0, 1)
                corners = [p, p, p, p]
                if left == up and left != down and up != right:
                    corners[0] = up
                if up == right and up != left and right != down:
                    corners[1] = right
                if down == left and down != right and left != up:
                    corners[2] = left
                if right == down and right != up and down != left:
                    corners[3] = down
                out.px[2 * y][2 * x], out.px[2 * y][2 * x + 1] = corners[0], corners[1]
                out.px[2 * y + 1][2 * x], out.px[2 * y + 1][2 * x + 1] = corners[2], corners[3]
        return out

    def fill(self, mask, colour):
        for x, y in mask:
            self.put(x, y, colour(x, y) if callable(colour) else colour)

    def paint(self, mask, m, outline=1, rim=1):
        """The shape with a dark outline (outline pixels thick, 0 for none), and rim pixels
        lit on its top and left inner edge and shaded on its bottom and right inner edge."""
        body = mask
        for _ in range(outline):
            body = body - body.border()
        edge = mask - body
        lit, shaded = set(), set()
        ring = body
        for _ in range(rim):
            ring_edge = ring.border()
            for x, y in ring_edge:
                if any((x + dx, y + dy) not in ring for dx, dy in LIT_SIDES):
                    lit.add((x, y))
                elif any((x + dx, y + dy) not in ring for dx, dy in SHADED_SIDES):
                    shaded.add((x, y))
            ring = ring - ring_edge
        for x, y in body:
            if (x, y) in lit:
                self.put(x, y, m.light)
            elif (x, y) in shaded:
                self.put(x, y, m.shade)
            else:
                self.put(x, y, m.body_at(x, y))
        self.fill(edge, m.outline)

    def grid(self, rows, palette, dx=0, dy=0):
        """Paints a text grid; cells whose character is not in the palette are left alone."""
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c in palette:
                    self.put(x + dx, y + dy, palette[c])

    def colours(self):
        return {c for row in self.px for c in row if c is not None}

    def scaled(self, factor):
        out = Canvas(self.w * factor, self.h * factor)
        for y in range(out.h):
            for x in range(out.w):
                out.px[y][x] = self.px[y // factor][x // factor]
        return out


# Characters for XPM pixels, in the order they are handed out; '.' always means transparent.
XPM_CHARS = "#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*+-=;:,<>/?!~^|[]{}()"


def xpm_text(canvas, name):
    """The picture as XPM: colours in order of first use, one or two characters per pixel."""
    order = []
    for row in canvas.px:
        for c in row:
            if c is not None and c not in order:
                order.append(c)
    base = XPM_CHARS
    width = 1 if len(order) < len(base) else 2
    if width == 1:
        codes = {c: base[i] for i, c in enumerate(order)}
        none = "."
    else:
        pairs = [a + b for a in base for b in base]
        codes = {c: pairs[i] for i, c in enumerate(order)}
        none = ".."
    lines = ["/* XPM */", "static const char* const %s_xpm[] = {" % name.replace("-", "_")]
    lines.append('"%d %d %d %d",' % (canvas.w, canvas.h, len(order) + 1, width))
    lines.append('"%s c None",' % none)
    for c in order:
        lines.append('"%s c %s",' % (codes[c], c))
    for y, row in enumerate(canvas.px):
        text = "".join(none if c is None else codes[c] for c in row)
        lines.append('"%s"%s' % (text, "," if y + 1 < canvas.h else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def png_bytes(canvas, background=None):
    """RGBA PNG of the canvas; transparent pixels take the background colour when given."""
    bg = rgb(background) if background else None
    raw = bytearray()
    for row in canvas.px:
        raw.append(0)
        for c in row:
            if c is not None:
                raw.extend(rgb(c) + (255,))
            elif bg:
                raw.extend(bg + (255,))
            else:
                raw.extend((0, 0, 0, 0))

    def chunk(kind, data):
        body = kind + data
        crc = struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        return struct.pack(">I", len(data)) + body + crc

    header = struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + chunk(b"IEND", b"")
    )
