#!/usr/bin/env python3
"""Draws the sample team-index pictures: index0.png (shown while no match is
chosen) and index1.png ... index6.png (one a match: the two sides' player
index as pairs of bars). Small PNGs, written with the standard library only,
the same every run.

usage: make-pictures.py OUTDIR
"""
import os
import struct
import sys
import zlib

W, H = 320, 200

# The two sides of each sample match, as their colours (matches 1 to 6 of
# index.json).
SIDES = [((38, 110, 190), (200, 120, 30)), ((20, 150, 140), (220, 190, 40)),
         ((120, 90, 60), (210, 80, 40)), ((230, 230, 230), (150, 40, 40)),
         ((38, 110, 190), (20, 150, 140)), ((200, 120, 30), (210, 80, 40))]


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def canvas(colour):
    return [list(colour) * W for _ in range(H)]


def rect(pixels, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(H, y1)):
        row = pixels[y]
        for x in range(max(0, x0), min(W, x1)):
            row[3 * x:3 * x + 3] = colour


def disc(pixels, cx, cy, r, colour):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if 0 <= x < W and 0 <= y < H and (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                pixels[y][3 * x:3 * x + 3] = colour


def default_picture():
    p = canvas((22, 70, 40))
    for y in range(H):  # the oval of the ground
        for x in range(W):
            if ((x - W / 2) / 150) ** 2 + ((y - H / 2) / 90) ** 2 <= 1:
                p[y][3 * x:3 * x + 3] = (40, 120, 60)
    rect(p, 146, 50, 174, 150, (200, 180, 120))  # the pitch
    for x in (152, 158, 164):  # stumps at both ends
        rect(p, x, 52, x + 3, 66, (245, 240, 225))
        rect(p, x, 134, x + 3, 148, (245, 240, 225))
    disc(p, 210, 100, 9, (190, 20, 30))
    rect(p, 202, 99, 219, 101, (240, 220, 220))
    return p


def match_picture(k):
    a, b = SIDES[k - 1]
    p = canvas((16, 28, 36))
    rect(p, 0, 0, W // 2, 24, a)
    rect(p, W // 2, 0, W, 24, b)
    for level in (60, 100, 140):  # guide lines
        rect(p, 8, level, W - 8, level + 1, (50, 66, 76))
    seed = 1234567 * k
    for n in range(11):
        for side, colour in ((0, a), (1, b)):
            seed = (seed * 1103515245 + 12345) % (1 << 31)
            height = 30 + seed % 120
            x = 14 + n * 27 + side * 11
            rect(p, x, 186 - height, x + 9, 186, colour)
    rect(p, 8, 186, W - 8, 188, (200, 200, 200))
    return p


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "index0.png"), default_picture())
    for k in range(1, 7):
        png(os.path.join(out, "index%d.png" % k), match_picture(k))


if __name__ == "__main__":
    main()
