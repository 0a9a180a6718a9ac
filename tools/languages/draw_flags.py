#!/usr/bin/env python3
"""Draws the flag pictures of the shipped languages as 48 x 32 BMP files.

The options dialog shows each language's flag at 48 x 32 pixels, so the
pictures are drawn at that size and need no scaling. Each flag is described by
its geometry: bands given as fractions of the width or height, in the flag's
official colours, so the pictures can be redrawn exactly. Run it again after
changing a flag:

    python3 tools/languages/draw_flags.py [OUTPUT_DIR]   # default: languages/
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 48, 32

def bands(stripes, across):
    """Bands (x0, y0, x1, y1, colour) from (weight, colour) stripes, left to right
    when across, else top to bottom; sizes are fractions of the picture."""
    total = sum(weight for weight, _ in stripes)
    result, start = [], 0
    for weight, colour in stripes:
        end = start + weight / total
        result.append(((start, 0, end, 1) if across else (0, start, 1, end), colour))
        start = end
    return result


WHITE = (0xFF, 0xFF, 0xFF)
FLAGS = {
    "Italiano": bands([(1, (0x00, 0x92, 0x46)), (1, WHITE), (1, (0xCE, 0x2B, 0x37))], across=True),
    "Deutsch": bands([(1, (0x00, 0x00, 0x00)), (1, (0xDD, 0x00, 0x00)), (1, (0xFF, 0xCE, 0x00))], across=False),
    "Français": bands([(1, (0x00, 0x23, 0x95)), (1, WHITE), (1, (0xED, 0x29, 0x39))], across=True),
    # The yellow band is twice as high as each red one; the coat of arms is too fine for 48 x 32.
    "Español": bands([(1, (0xAA, 0x15, 0x1B)), (2, (0xF1, 0xBF, 0x00)), (1, (0xAA, 0x15, 0x1B))], across=False),
}

GREY, DARK, LIGHT = (0xC8, 0xC8, 0xC8), (0x70, 0x70, 0x70), (0xF4, 0xF4, 0xF4)


def banded(bands):
    """Pixel rows (top first) of a flag made of rectangular bands."""
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            cx, cy = (x + 0.5) / WIDTH, (y + 0.5) / HEIGHT
            row.append(next(colour for (x0, y0, x1, y1), colour in bands
                            if x0 <= cx < x1 and y0 <= cy < y1))
        rows.append(row)
    return rows


def neutral():
    """A grey field with a framed globe: the picture of a language without a flag."""
    rows = []
    r = HEIGHT * 0.36
    mx, my = WIDTH / 2, HEIGHT / 2
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            dx, dy = x + 0.5 - mx, y + 0.5 - my
            d = math.hypot(dx, dy)
            on_frame = x in (0, WIDTH - 1) or y in (0, HEIGHT - 1)
            on_globe = abs(d - r) < 0.8 or (d < r and (abs(dx) < 0.6 or abs(dy) < 0.6
                                                       or abs(math.hypot(dx * 2, dy) - r) < 0.9))
            row.append(DARK if on_frame or on_globe else (LIGHT if d < r else GREY))
        rows.append(row)
    return rows


def bmp_bytes(rows):
    """An uncompressed 24-bit BMP; rows are stored bottom first, in B, G, R order."""
    stride = (WIDTH * 3 + 3) // 4 * 4
    pixels = b"".join(bytes(c for r, g, b in row for c in (b, g, r)).ljust(stride, b"\0")
                      for row in reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "languages")
    pictures = {name: banded(bands) for name, bands in FLAGS.items()}
    pictures["DefaultFlag"] = neutral()
    for name, rows in pictures.items():
        with open(os.path.join(out, name + ".bmp"), "wb") as f:
            f.write(bmp_bytes(rows))


if __name__ == "__main__":
    main()
