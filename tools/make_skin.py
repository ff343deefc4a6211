#!/usr/bin/python3
"""Draws kaeru's window skin (resources/skin.bmp) and program icon
(resources/kaeru.ico).

Run from anywhere with Debian's Python, which has PIL (python3-pil):

    /usr/bin/python3 tools/make_skin.py

The output is the same bytes on every run: nothing here reads the clock or
a random source, the skin goes through PIL's plain 24-bit BMP writer and
the icon (16 to 64 px as 32-bit bitmaps, 256 px as PNG) is laid out field
by field here.  The version in the footer is the
project version of the top-level CMakeLists.txt; resources/skin.version
records which one was drawn, and a unit test compares the two.  After running
it, run tools/regen_resources.sh so the committed chunk set in
resources/image_chunks.cpp matches the new skin.bmp.

The skin is one 280x125 picture; the window cuts its parts out of it by
fixed coordinates (the REGIONS table below).  Pixels outside every region
are never shown and keep the neutral FILL colour.
"""

import os
import re
import struct
import sys
import zlib

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIN_PATH = os.path.join(ROOT, "resources", "skin.bmp")
ICON_PATH = os.path.join(ROOT, "resources", "kaeru.ico")
VERSION_PATH = os.path.join(ROOT, "resources", "skin.version")
FONT_PATH = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"



def project_version():
    """The version of the project() call in the top-level CMakeLists.txt."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"project\(\s*kaeru\s+VERSION\s+([0-9]+(?:\.[0-9]+)*)",
                          f.read())
    if not found:
        raise SystemExit("make_skin: no project version in CMakeLists.txt")
    return found.group(1)


VERSION_TEXT = project_version()
PATH_LABEL = "ファイル／フォルダのパス"
EXT_LABEL = "新しい拡張子"

SKIN_SIZE = (280, 125)

# name: (x, y, width, height) of each part the window cuts out of the skin.
REGIONS = {
    "title_active": (0, 0, 280, 17),
    "separator": (0, 17, 280, 1),
    "title_inactive": (0, 18, 280, 17),
    "close_normal": (0, 36, 12, 12),
    "close_hover": (12, 36, 12, 12),
    "close_pressed": (24, 36, 12, 12),
    "close_inactive": (36, 36, 12, 12),
    "footer": (0, 49, 115, 10),
    "label_path": (69, 60, 134, 10),
    "label_ext": (69, 71, 168, 10),
    "divider": (0, 93, 22, 20),
}

# Where the close button lands on the title strip (strip coordinates).  Its
# face copies the strip rows it covers so its rounded corners blend in.
# The strip is the same across its whole width, so the button also sits on
# plain bar at x 265-276.
CLOSE_ON_STRIP_Y = 3

# Palette.  The active strip is a frog green dark enough for the white title
# text; the inactive strip is the same ramp with the colour taken out.
FILL = (200, 204, 202)
WHITE = (255, 255, 255)
ACTIVE_RAMP = {"top": (102, 172, 118), "from": (54, 134, 76),
               "to": (28, 96, 50), "bottom": (18, 66, 34)}
INACTIVE_RAMP = {"top": (170, 175, 172), "from": (124, 131, 127),
                 "to": (94, 100, 97), "bottom": (70, 75, 72)}
SEPARATOR = ACTIVE_RAMP["bottom"]
LABEL_TEXT = (32, 74, 66)        # dark teal for the labels on white
NAME_TEXT = (34, 110, 58)        # "kaeru" in the footer
VERSION_GREY = (112, 120, 116)   # the version number next to it
ARROW = (46, 124, 70)

FROG_LIGHT = (110, 188, 104)
FROG = (62, 150, 80)
FROG_DARK = (22, 78, 42)
EYE_WHITE = (250, 252, 246)
PUPIL = (18, 28, 22)
CHEEK = (236, 138, 128)


def mix(a, b, t):
    """Colour a moved a fraction t of the way to colour b."""
    return tuple(int(round(p + (q - p) * t)) for p, q in zip(a, b))


def strip_rows(ramp, height=17):
    """Row colours of a title strip: a light top edge, a vertical ramp and a
    dark bottom edge that separates the bar from the panel below."""
    rows = [ramp["top"]]
    inner = height - 2
    for i in range(inner):
        rows.append(mix(ramp["from"], ramp["to"], i / (inner - 1)))
    rows.append(ramp["bottom"])
    return rows


def fill_rect(px, x, y, w, h, colour):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            px[xx, yy] = colour


def draw_strip(px, region, ramp):
    x0, y0, w, h = region
    for i, colour in enumerate(strip_rows(ramp, h)):
        fill_rect(px, x0, y0 + i, w, 1, colour)


# --- close button -----------------------------------------------------------

def x_glyph_cover(box=(3.0, 9.0), half_width=0.6, grid=8):
    """Coverage (0..1) of each pixel of a 12x12 cell by a diagonal cross
    whose arms run corner to corner of the square box x, y in [box], with
    strokes 2*half_width wide.  Measured on a grid x grid sample pattern
    per pixel so the arms get smooth but tight edges."""
    lo, hi = box
    centre = (lo + hi) / 2
    cover = {}
    for py in range(12):
        for px in range(12):
            hits = 0
            for j in range(grid):
                y = py + (j + 0.5) / grid
                for i in range(grid):
                    x = px + (i + 0.5) / grid
                    if not (lo <= x <= hi and lo <= y <= hi):
                        continue
                    d1 = abs((x - centre) - (y - centre)) / 2 ** 0.5
                    d2 = abs((x - centre) + (y - centre)) / 2 ** 0.5
                    if min(d1, d2) <= half_width:
                        hits += 1
            if hits:
                cover[(px, py)] = hits / (grid * grid)
    return cover


def draw_close_button(px, region, under, face_top, face_bottom, border,
                      glyph, glyph_shift=0, inner_shadow=None):
    """A 12x12 rounded button.  `under` are the 12 strip colours behind it
    (used for the cut corners), the face is a vertical ramp."""
    x0, y0, w, h = region
    for y in range(h):
        face = mix(face_top, face_bottom, (y - 1) / (h - 3))
        for x in range(w):
            edge_x = x in (0, w - 1)
            edge_y = y in (0, h - 1)
            if edge_x and edge_y:
                colour = under[y]                       # cut corner
            elif (x in (1, w - 2)) and (y in (1, h - 2)):
                colour = mix(border, face, 0.35)        # rounds the corner
            elif edge_x or edge_y:
                colour = border
            else:
                colour = face
            px[x0 + x, y0 + y] = colour
    if inner_shadow is not None:                        # pushed-in look
        for x in range(2, w - 2):
            px[x0 + x, y0 + 1] = inner_shadow
        for y in range(2, h - 2):
            px[x0 + 1, y0 + y] = inner_shadow
    for (x, y), c in x_glyph_cover().items():
        at = (x0 + x + glyph_shift, y0 + y + glyph_shift)
        px[at] = mix(px[at], glyph, c)


def draw_close_buttons(px):
    active = strip_rows(ACTIVE_RAMP)[CLOSE_ON_STRIP_Y:CLOSE_ON_STRIP_Y + 12]
    inactive = strip_rows(INACTIVE_RAMP)[CLOSE_ON_STRIP_Y:CLOSE_ON_STRIP_Y + 12]
    draw_close_button(px, REGIONS["close_normal"], active,
                      mix(active[1], WHITE, 0.16), mix(active[-2], WHITE, 0.06),
                      mix(active[6], ACTIVE_RAMP["bottom"], 0.75), WHITE)
    draw_close_button(px, REGIONS["close_hover"], active,
                      (232, 92, 72), (190, 42, 30), (128, 26, 18), WHITE)
    draw_close_button(px, REGIONS["close_pressed"], active,
                      (140, 28, 20), (168, 40, 30), (92, 16, 10),
                      (240, 214, 210), glyph_shift=1,
                      inner_shadow=(112, 20, 14))
    draw_close_button(px, REGIONS["close_inactive"], inactive,
                      mix(inactive[1], WHITE, 0.14),
                      mix(inactive[-2], WHITE, 0.05),
                      mix(inactive[6], INACTIVE_RAMP["bottom"], 0.75),
                      (226, 230, 228))


# --- text on white ----------------------------------------------------------

def ink_mask(text, font):
    """The text rendered without antialiasing (hinted outlines straight to
    1-bit pixels, which stays crisp at 10 px), cropped to its ink."""
    size = font.size
    canvas = Image.new("L", (size * (len(text) + 2), size * 3), 0)
    draw = ImageDraw.Draw(canvas)
    draw.fontmode = "1"
    draw.text((size, size), text, font=font, fill=255)
    bbox = canvas.getbbox()
    if bbox is None:
        raise SystemExit("make_skin: font drew nothing for %r" % text)
    return canvas.crop(bbox)


def paste_ink(px, region, mask, colour, left=1):
    """Puts a 1-bit mask into a region, vertically centred; refuses to clip."""
    x0, y0, w, h = region
    mw, mh = mask.size
    if left + mw > w or mh > h:
        raise SystemExit("make_skin: %dx%d of ink does not fit %dx%d"
                         % (mw, mh, w, h))
    top = y0 + (h - mh) // 2
    mp = mask.load()
    for y in range(mh):
        for x in range(mw):
            if mp[x, y]:
                px[x0 + left + x, top + y] = colour
    return left + mw


# A 4-pixel-wide, 7-row font for the footer's ASCII; at this size a
# hand-set face reads better than any outline font.
PIXEL_FONT = {
    "a": ["....", "....", ".##.", "...#", ".###", "#..#", ".###"],
    "e": ["....", "....", ".##.", "#..#", "####", "#...", ".##."],
    "k": ["#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"],
    "r": ["....", "....", "#.##", "##..", "#...", "#...", "#..."],
    "u": ["....", "....", "#..#", "#..#", "#..#", "#..#", ".###"],
    "v": ["....", "....", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "0": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "3": ["###.", "...#", "...#", ".##.", "...#", "...#", "###."],
    "4": ["..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."],
    "5": ["####", "#...", "###.", "...#", "...#", "#..#", ".##."],
    "6": [".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."],
    "7": ["####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."],
    "8": [".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."],
    "9": [".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."],
    ".": [".", ".", ".", ".", ".", ".", "#"],
    " ": ["..", "..", "..", "..", "..", "..", ".."],
}


def pixel_text(px, x, y, text, colour):
    """Draws text in PIXEL_FONT with its top row at y; returns the x after
    the last glyph."""
    for i, ch in enumerate(text):
        rows = PIXEL_FONT[ch]
        for dy, row in enumerate(rows):
            for dx, bit in enumerate(row):
                if bit == "#":
                    px[x + dx, y + dy] = colour
        x += len(rows[0]) + (1 if i + 1 < len(text) else 0)
    return x


def pixel_text_width(text):
    return sum(len(PIXEL_FONT[c][0]) for c in text) + len(text) - 1


def draw_footer(px):
    x0, y0, w, h = REGIONS["footer"]
    fill_rect(px, x0, y0, w, h, WHITE)
    name, version = "kaeru", VERSION_TEXT
    if 1 + pixel_text_width(name + " " + version) > w:
        raise SystemExit("make_skin: footer text does not fit")
    top = y0 + (h - 7 + 1) // 2        # 7 rows of ink: rows 2..8 of 10
    x = pixel_text(px, x0 + 1, top, name, NAME_TEXT)
    x += 1 + len(PIXEL_FONT[" "][0]) + 1
    pixel_text(px, x, top, version, VERSION_GREY)


def draw_labels(px):
    font = ImageFont.truetype(FONT_PATH, 10)
    for key, text in (("label_path", PATH_LABEL), ("label_ext", EXT_LABEL)):
        x0, y0, w, h = REGIONS[key]
        fill_rect(px, x0, y0, w, h, WHITE)
        paste_ink(px, REGIONS[key], ink_mask(text, font), LABEL_TEXT)


def draw_divider(px):
    """A right arrow centred in the 22x20 cell: a 4-row shaft and a 45-degree
    head, so every edge lands on whole pixels."""
    x0, y0, w, h = REGIONS["divider"]
    fill_rect(px, x0, y0, w, h, WHITE)
    mid = h // 2                       # rows mid-1 and mid hold the tip
    for x in range(3, 12):
        for y in range(mid - 2, mid + 2):
            px[x0 + x, y0 + y] = ARROW
    tip = 18
    for x in range(12, tip + 1):
        reach = tip - x                # half height beyond the 2 tip rows
        for y in range(mid - 1 - reach, mid + 1 + reach):
            px[x0 + x, y0 + y] = ARROW


def check_regions():
    boxes = list(REGIONS.items())
    for name, (x, y, w, h) in boxes:
        if x < 0 or y < 0 or x + w > SKIN_SIZE[0] or y + h > SKIN_SIZE[1]:
            raise SystemExit("make_skin: region %s leaves the skin" % name)
    for i, (a, (ax, ay, aw, ah)) in enumerate(boxes):
        for b, (bx, by, bw, bh) in boxes[i + 1:]:
            if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
                raise SystemExit("make_skin: %s overlaps %s" % (a, b))


def make_skin():
    check_regions()
    img = Image.new("RGB", SKIN_SIZE, FILL)
    px = img.load()
    draw_strip(px, REGIONS["title_active"], ACTIVE_RAMP)
    fill_rect(px, *REGIONS["separator"], SEPARATOR)
    draw_strip(px, REGIONS["title_inactive"], INACTIVE_RAMP)
    draw_close_buttons(px)
    draw_footer(px)
    draw_labels(px)
    draw_divider(px)
    return img


# --- icon -------------------------------------------------------------------

SUPERSAMPLE = 8


def frog_face(size):
    """A round frog face seen from the front, drawn SUPERSAMPLE times larger
    and box-filtered down, so each icon size gets its own clean edges."""
    s = size * SUPERSAMPLE
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def box(cx, cy, rx, ry, grow=0.0):
        g = grow * SUPERSAMPLE
        return [cx * s - rx * s - g, cy * s - ry * s - g,
                cx * s + rx * s + g, cy * s + ry * s + g]

    outline = max(1.0, size / 28.0)
    # The head is as wide as the picture allows: its dark edge stays inside
    # the square at every size instead of being cut off at the sides.
    head = (0.5, 0.63, min(0.47, 0.5 - outline / size), 0.33)
    eyes = [(0.27, 0.33, 0.19, 0.19), (0.73, 0.33, 0.19, 0.19)]

    # dark silhouette first, then the green body inset by the outline width
    for shape in [head] + eyes:
        d.ellipse(box(*shape, grow=outline), fill=FROG_DARK + (255,))
    for shape in [head] + eyes:
        d.ellipse(box(*shape), fill=FROG + (255,))
    # lighter throat
    d.ellipse(box(0.5, 0.78, 0.30, 0.15), fill=FROG_LIGHT + (255,))

    if size >= 32:
        for cx in (0.17, 0.83):
            d.ellipse(box(cx, 0.70, 0.075, 0.05), fill=CHEEK + (255,))
        for cx in (0.44, 0.56):
            d.ellipse(box(cx, 0.56, 0.022, 0.022), fill=FROG_DARK + (255,))

    # smile
    w = max(1.0, size / 22.0) * SUPERSAMPLE
    d.arc(box(0.5, 0.50, 0.28, 0.24), 30, 150, fill=FROG_DARK + (255,),
          width=int(round(w)))

    # eyes: white, then a pupil looking slightly inward and up
    for cx, pdx in ((0.27, 0.025), (0.73, -0.025)):
        d.ellipse(box(cx, 0.33, 0.125, 0.125), fill=EYE_WHITE + (255,))
        d.ellipse(box(cx + pdx, 0.31, 0.07, 0.075), fill=PUPIL + (255,))
        if size >= 32:
            d.ellipse(box(cx + pdx - 0.03, 0.28, 0.022, 0.022),
                      fill=EYE_WHITE + (255,))
    return img.resize((size, size), Image.BOX)


# At 16x16 a scaled-down drawing turns to mush, so the small icon is set
# pixel by pixel in the same colours.
FROG_16 = [
    "................",
    "..OOOO....OOOO..",
    ".OWWWWO..OWWWWO.",
    ".OWPPWOOOOWPPWO.",
    "OOWPPWOGGOWPPWOO",
    "OGOWWOGGGGOWWOGO",
    "OGGOOGGGGGGOOGGO",
    "OGGGGGOGGOGGGGGO",
    "OGGGGGGGGGGGGGGO",
    "OCGOGGGGGGGGOGCO",
    "OGGGOOOOOOOOGGGO",
    "OGGLLLLLLLLLLGGO",
    ".OGLLLLLLLLLLGO.",
    "..OOLLLLLLLLOO..",
    "....OOOOOOOO....",
    "................",
]
FROG_16_COLOURS = {"O": FROG_DARK, "G": FROG, "L": FROG_LIGHT,
                   "W": EYE_WHITE, "P": PUPIL, "C": CHEEK}


def frog_16():
    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    px = img.load()
    for y, row in enumerate(FROG_16):
        for x, key in enumerate(row):
            if key != ".":
                px[x, y] = FROG_16_COLOURS[key] + (255,)
    return img


def ico_entry(img):
    """One 32-bit DIB icon image: header, bottom-up BGRA rows, AND mask."""
    w, h = img.size
    px = img.load()
    xor = bytearray()
    mask = bytearray()
    row_bytes = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        bits = bytearray(row_bytes)
        for x in range(w):
            r, g, b, a = px[x, y]
            if a == 0:
                r = g = b = 0
                bits[x // 8] |= 0x80 >> (x % 8)
            xor += bytes((b, g, r, a))
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(
        ">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_entry(img):
    """One PNG-compressed icon image (the form Windows takes for 256 px):
    8-bit RGBA, every row unfiltered, and no chunk that varies between
    runs, so the same drawing gives the same bytes."""
    w, h = img.size
    px = img.load()
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            r, g, b, a = px[x, y]
            raw += bytes((r, g, b, a) if a else (0, 0, 0, 0))
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + png_chunk(b"IEND", b""))


# Every size Windows picks from at the usual scalings: 16 to 32 for lists,
# title bars and the taskbar, 40 to 64 for the larger views, 256 for the
# biggest icons of Explorer.  Images from 256 px on are stored as PNG.
ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
PNG_FROM = 256


def make_icon(sizes=ICON_SIZES):
    images = []
    for n in sizes:
        picture = frog_16() if n == 16 else frog_face(n)
        images.append(png_entry(picture) if n >= PNG_FROM
                      else ico_entry(picture))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        # A width or height of 256 is written as 0.
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32,
                           len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    return bytes(out)


def main():
    # tools/make_skin.py [FOLDER]: FOLDER (resources/ when not given) receives
    # skin.bmp, kaeru.ico and skin.version, the version the footer shows.
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(SKIN_PATH)
    skin_path = os.path.join(folder, os.path.basename(SKIN_PATH))
    icon_path = os.path.join(folder, os.path.basename(ICON_PATH))
    version_path = os.path.join(folder, os.path.basename(VERSION_PATH))
    if not os.path.exists(FONT_PATH):
        raise SystemExit("make_skin: missing font %s (fonts-ipafont-gothic)"
                         % FONT_PATH)
    skin = make_skin()
    skin.save(skin_path, "BMP")
    expected = 54 + SKIN_SIZE[1] * ((SKIN_SIZE[0] * 3 + 3) // 4 * 4)
    if os.path.getsize(skin_path) != expected:
        raise SystemExit("make_skin: %s is not a %d-byte 24-bit BMP"
                         % (skin_path, expected))
    with open(icon_path, "wb") as f:
        f.write(make_icon())
    with open(version_path, "w", encoding="ascii", newline="\n") as f:
        f.write(VERSION_TEXT + "\n")
    print("wrote %s, %s and %s; now run tools/regen_resources.sh"
          % (skin_path, icon_path, version_path))


if __name__ == "__main__":
    sys.exit(main())
