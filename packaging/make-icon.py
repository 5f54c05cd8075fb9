#!/usr/bin/env python3
"""Draws the game's icon: a red cricket ball over a flipper bat on mown
outfield stripes. Standard library only; writes an RGBA PNG.

    make-icon.py OUTPUT.png [SIZE]
"""
import math
import struct
import sys
import zlib


def coverage(distance):
    """Edge anti-aliasing from a signed distance in pixels (negative inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def capsule(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t) - r


def over(dst, src, alpha):
    return tuple(d + (s - d) * alpha for d, s in zip(dst, src))


def pixel(x, y, n):
    s = n / 256.0
    u, v = x / s, y / s  # draw in a 256 × 256 design space
    colour = (0.0, 0.0, 0.0)
    # Outfield tile with mown stripes.
    tile = coverage(rounded_box(u, v, 128, 128, 124, 124, 46) * s)
    stripe = int(u // 32) % 2
    colour = (0.05, 0.30, 0.15) if stripe else (0.08, 0.37, 0.19)
    alpha = tile
    # The flipper bat, wooden, from the lower left.
    bat = coverage(capsule(u, v, 52, 206, 150, 160, 17) * s)
    colour = over(colour, (0.87, 0.68, 0.42), bat)
    grain = coverage((abs(capsule(u, v, 52, 206, 150, 160, 10)) - 1.2) * s) * bat * 0.35
    colour = over(colour, (0.62, 0.45, 0.25), grain)
    # The ball, lit from the upper left.
    bx, by, br = 150, 100, 62
    ball = coverage((math.hypot(u - bx, v - by) - br) * s)
    light = max(0.0, 1.0 - math.hypot(u - (bx - 22), v - (by - 24)) / (br * 1.6))
    red = (0.62 + 0.3 * light, 0.08 + 0.12 * light, 0.07 + 0.1 * light)
    colour = over(colour, red, ball)
    # Its seam: two arcs of cream stitching.
    for side in (-1, 1):
        cx = bx + side * br * 1.55
        seam = abs(math.hypot(u - cx, v - by) - br * 1.25) - 2.6
        colour = over(colour, (0.97, 0.93, 0.82), coverage(seam * s) * ball)
    return colour, alpha


def write_png(path, n, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: make-icon.py OUTPUT.png [SIZE]")
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 256
    rows = []
    for y in range(n):
        row = bytearray()
        for x in range(n):
            (r, g, b), a = pixel(x + 0.5, y + 0.5, n)
            row += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))
        rows.append(bytes(row))
    write_png(sys.argv[1], n, rows)


if __name__ == "__main__":
    main()
