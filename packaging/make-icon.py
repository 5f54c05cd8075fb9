#!/usr/bin/env python3
"""Draws the game's icon: a red cricket ball over a flipper bat on mown
outfield stripes. Standard library only; writes an RGBA PNG of SIZE pixels,
or the same drawing as a scalable SVG when OUTPUT ends in .svg.

    make-icon.py OUTPUT.png [SIZE]
    make-icon.py OUTPUT.svg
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


# The drawing, in a 256 x 256 design space; both writers read it.
TILE = (128, 128, 124, 124, 46)            # centre, half sizes, corner radius
STRIPE_WIDTH = 32
STRIPES = ((0.08, 0.37, 0.19), (0.05, 0.30, 0.15))
BAT = ((52, 206), (150, 160), 17)          # from, to, radius
BAT_COLOUR = (0.87, 0.68, 0.42)
GRAIN = (10, 1.2, (0.62, 0.45, 0.25), 0.35)  # radius, half width, colour, strength
BALL = (150, 100, 62)                      # centre, radius
LIGHT = (-22, -24, 1.6)                    # offset of the highlight, its reach in radii
SEAM = (1.55, 1.25, 2.6, (0.97, 0.93, 0.82))  # centre offset, radius (in ball radii), half width, colour


def ball_red(light):
    return (0.62 + 0.3 * light, 0.08 + 0.12 * light, 0.07 + 0.1 * light)


def pixel(x, y, n):
    s = n / 256.0
    u, v = x / s, y / s  # draw in a 256 × 256 design space
    colour = (0.0, 0.0, 0.0)
    # Outfield tile with mown stripes.
    tile = coverage(rounded_box(u, v, *TILE) * s)
    colour = STRIPES[int(u // STRIPE_WIDTH) % 2]
    alpha = tile
    # The flipper bat, wooden, from the lower left.
    (ax, ay), (bx_, by_), r = BAT
    bat = coverage(capsule(u, v, ax, ay, bx_, by_, r) * s)
    colour = over(colour, BAT_COLOUR, bat)
    gr, gw, gc, strength = GRAIN
    grain = coverage((abs(capsule(u, v, ax, ay, bx_, by_, gr)) - gw) * s) * bat * strength
    colour = over(colour, gc, grain)
    # The ball, lit from the upper left.
    bx, by, br = BALL
    ball = coverage((math.hypot(u - bx, v - by) - br) * s)
    lx, ly, reach = LIGHT
    light = max(0.0, 1.0 - math.hypot(u - (bx + lx), v - (by + ly)) / (br * reach))
    colour = over(colour, ball_red(light), ball)
    # Its seam: two arcs of cream stitching.
    offset, radius, half, cream = SEAM
    for side in (-1, 1):
        cx = bx + side * br * offset
        seam = abs(math.hypot(u - cx, v - by) - br * radius) - half
        colour = over(colour, cream, coverage(seam * s) * ball)
    return colour, alpha


def hex_colour(c):
    return "#" + "".join("%02x" % round(k * 255) for k in c)


def write_svg(path):
    """The same drawing as vectors: the highlight is a radial gradient, the
    grain a wider translucent stroke under a narrower one of the wood."""
    cx, cy, hw, hh, rr = TILE
    (ax, ay), (bx_, by_), r = BAT
    gr, gw, gc, strength = GRAIN
    bx, by, br = BALL
    lx, ly, reach = LIGHT
    offset, radius, half, cream = SEAM
    stripes = "".join(
        '<rect x="%d" y="0" width="%d" height="256" fill="%s"/>'
        % (x, STRIPE_WIDTH, hex_colour(STRIPES[(x // STRIPE_WIDTH) % 2]))
        for x in range(0, 256, STRIPE_WIDTH))

    def bat_stroke(colour, width, opacity=1.0):
        return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke-linecap="round" stroke="%s" '
                'stroke-opacity="%g" stroke-width="%g"/>\n' % (ax, ay, bx_, by_, colour, opacity, width))

    seams = "".join(
        '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>'
        % (bx + side * br * offset, by, br * radius, hex_colour(cream), 2 * half) for side in (-1, 1))
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
           '<defs>\n'
           '<clipPath id="tile"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>\n'
           '<clipPath id="ball"><circle cx="%g" cy="%g" r="%g"/></clipPath>\n'
           '<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
           '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>\n'
           '</defs>\n'
           '<g clip-path="url(#tile)">%s</g>\n'
           % (cx - hw, cy - hh, 2 * hw, 2 * hh, rr, bx, by, br, bx + lx, by + ly, br * reach,
              hex_colour(ball_red(1.0)), hex_colour(ball_red(0.0)), stripes))
    svg += bat_stroke(hex_colour(BAT_COLOUR), 2 * r)
    svg += bat_stroke(hex_colour(gc), 2 * (gr + gw), strength)
    svg += bat_stroke(hex_colour(BAT_COLOUR), 2 * (gr - gw))
    svg += '<circle cx="%g" cy="%g" r="%g" fill="url(#light)"/>\n' % (bx, by, br)
    svg += '<g clip-path="url(#ball)">%s</g>\n</svg>\n' % seams
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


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
        sys.exit("usage: make-icon.py OUTPUT.png [SIZE] | OUTPUT.svg")
    if sys.argv[1].endswith(".svg"):
        write_svg(sys.argv[1])
        return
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
