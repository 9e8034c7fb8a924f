#!/usr/bin/env python3
"""Draws the interface sprites of the screens (buttons, panels, icons) into
content/Sprites/Ui, with their slice borders beside them. Pure Python: shapes
are signed distances, sampled 4x4 per pixel for smooth edges.

    tools/uisprites/make_ui_sprites.py [--content DIR] [--check]

--check writes nothing and fails when a committed sprite differs from what
this script draws."""

import argparse
import json
import math
import struct
import sys
import zlib
from pathlib import Path

SAMPLES = 4


def png_bytes(width, height, rgba):
    rows = b"".join(
        b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# Signed distances: negative inside. Points are in pixels, y down.

def rounded_box(px, py, x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def ring_arc(px, py, cx, cy, r, width, half_angle):
    """A ring of radius r opening to the right, within half_angle of the x axis."""
    angle = abs(math.atan2(py - cy, px - cx))
    if angle > half_angle:
        ends = [(cx + r * math.cos(half_angle), cy + s * r * math.sin(half_angle)) for s in (-1, 1)]
        return min(math.hypot(px - ex, py - ey) for ex, ey in ends) - width / 2
    return abs(math.hypot(px - cx, py - cy) - r) - width / 2


def polygon(px, py, points):
    d = min(segment(px, py, *points[i], *points[(i + 1) % len(points)], 0) for i in range(len(points)))
    inside = False
    for i in range(len(points)):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
        if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return -d if inside else d


def gear(px, py, cx, cy, r_out, r_in, teeth, hole):
    angle = math.atan2(py - cy, px - cx)
    tooth = 0.5 + 0.5 * math.cos(teeth * angle)
    radius = r_in + (r_out - r_in) * min(1.0, max(0.0, (tooth - 0.35) * 3))
    body = math.hypot(px - cx, py - cy) - radius
    return max(body, -circle(px, py, cx, cy, hole))


def star(px, py, cx, cy, r_out, r_in):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(px, py, points)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def over(top, bottom):
    a = top[3] + bottom[3] * (1 - top[3])
    if a <= 0:
        return (0, 0, 0, 0)
    return tuple((top[i] * top[3] + bottom[i] * bottom[3] * (1 - top[3])) / a for i in range(3)) + (a,)


def render(width, height, layers):
    """layers: (distance(px, py), colour(px, py)) from the bottom up."""
    out = bytearray(width * height * 4)
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
                    colour = (0.0, 0.0, 0.0, 0.0)
                    for distance, paint in layers:
                        if distance(px, py) <= 0:
                            colour = over(paint(px, py), colour)
                    for i in range(3):
                        acc[i] += colour[i] * colour[3]
                    acc[3] += colour[3]
            alpha = acc[3] / SAMPLES ** 2
            rgb = [acc[i] / acc[3] if acc[3] > 0 else 0 for i in range(3)]
            out[(y * width + x) * 4:(y * width + x + 1) * 4] = bytes(
                [round(min(max(c, 0), 1) * 255) for c in rgb] + [round(alpha * 255)])
    return out


def hex_colour(text, alpha=1.0):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def solid(colour):
    return lambda px, py: colour


def vertical(top, bottom, y0, y1):
    return lambda px, py: mix(top, bottom, min(max((py - y0) / (y1 - y0), 0), 1))


def button(top, bottom, lip):
    """A rounded button: a darker lip under a gradient face with a soft gloss."""
    size, r = 128, 44
    face = lambda px, py: rounded_box(px, py, 2, 2, size - 2, size - 12, r)
    return size, size, [48, 52, 48, 44], [
        (lambda px, py: rounded_box(px, py, 2, 8, size - 2, size - 2, r), solid(lip)),
        (face, vertical(top, bottom, 2, size - 12)),
        (lambda px, py: max(face(px, py) + 6, py - 40),
         vertical((1, 1, 1, 0.35), (1, 1, 1, 0.05), 8, 40)),
    ]


WHITE = (1, 1, 1, 1)


def phone(px, py):
    return max(rounded_box(px, py, 34, 18, 62, 78, 6), -rounded_box(px, py, 39, 25, 57, 68, 2))


def waves(px, py, side):
    cx = 48
    d = segment(px, py, cx + side * 22, 34, cx + side * 22, 62, 3.5)
    return min(d, segment(px, py, cx + side * 31, 40, cx + side * 31, 56, 3.5))


def speaker(px, py):
    return polygon(px, py, [(16, 38), (30, 38), (48, 22), (48, 74), (30, 58), (16, 58)])


SPRITES = {
    "ButtonGreen2": button(hex_colour("7BE356"), hex_colour("3DAF2C"), hex_colour("237A1B")),
    "ButtonOrange": button(hex_colour("FFB443"), hex_colour("F27A1A"), hex_colour("B14E0C")),
    "Pill": (96, 96, [46, 46, 46, 46], [
        (lambda px, py: rounded_box(px, py, 1, 1, 95, 95, 46), solid((0.05, 0.07, 0.14, 0.62))),
    ]),
    "Card": (128, 128, [56, 56, 56, 56], [
        (lambda px, py: rounded_box(px, py, 1, 1, 127, 127, 48), solid(hex_colour("0F1733", 0.9))),
        (lambda px, py: max(rounded_box(px, py, 1, 1, 127, 127, 48),
                            -rounded_box(px, py, 6, 6, 122, 122, 43)), solid((1, 1, 1, 0.18))),
    ]),
    "Round": (128, 128, [0, 0, 0, 0], [
        (lambda px, py: circle(px, py, 64, 64, 62), solid((0.05, 0.07, 0.14, 0.62))),
        (lambda px, py: abs(circle(px, py, 64, 64, 58)) - 3, solid((1, 1, 1, 0.35))),
    ]),
    "ShadeBottom": (4, 256, [0, 0, 0, 0], [
        (lambda px, py: -1, vertical((0.02, 0.03, 0.08, 0), (0.02, 0.03, 0.08, 0.75), 0, 256)),
    ]),
    "IconGear": (96, 96, [0, 0, 0, 0], [
        (lambda px, py: gear(px, py, 48, 48, 40, 29, 8, 12), solid(WHITE)),
    ]),
    "IconCoin": (96, 96, [0, 0, 0, 0], [
        (lambda px, py: circle(px, py, 48, 50, 44), solid(hex_colour("C7801A"))),
        (lambda px, py: circle(px, py, 48, 46, 44), vertical(hex_colour("FFE066"), hex_colour("F5B021"), 4, 90)),
        (lambda px, py: abs(circle(px, py, 48, 46, 31)) - 3.5, solid(hex_colour("D98E12"))),
        (lambda px, py: star(px, py, 48, 47, 20, 9), solid(hex_colour("FFF3B0"))),
    ]),
    "IconStar": (128, 128, [0, 0, 0, 0], [
        (lambda px, py: star(px, py, 64, 70, 60, 27), solid(hex_colour("C7801A"))),
        (lambda px, py: star(px, py, 64, 66, 60, 27), vertical(hex_colour("FFE45C"), hex_colour("FFAE1A"), 6, 120)),
        (lambda px, py: star(px, py, 64, 64, 34, 15), solid((1, 1, 1, 0.25))),
    ]),
    "IconVibration": (96, 96, [0, 0, 0, 0], [
        (lambda px, py: min(phone(px, py), waves(px, py, 1), waves(px, py, -1)), solid(WHITE)),
    ]),
    "IconVibrationOff": (96, 96, [0, 0, 0, 0], [
        (lambda px, py: phone(px, py), solid((1, 1, 1, 0.45))),
        (lambda px, py: segment(px, py, 18, 18, 78, 78, 5), solid(hex_colour("FF5A4E"))),
    ]),
    "IconSound": (96, 96, [0, 0, 0, 0], [
        (lambda px, py: min(speaker(px, py), ring_arc(px, py, 46, 48, 16, 7, 0.8),
                            ring_arc(px, py, 46, 48, 30, 7, 0.8)), solid(WHITE)),
    ]),
    "IconSoundOff": (96, 96, [0, 0, 0, 0], [
        (lambda px, py: speaker(px, py), solid((1, 1, 1, 0.45))),
        (lambda px, py: min(segment(px, py, 58, 36, 80, 60, 5), segment(px, py, 80, 36, 58, 60, 5)),
         solid(hex_colour("FF5A4E"))),
    ]),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=Path(__file__).resolve().parents[2] / "content")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    folder = Path(args.content) / "Sprites" / "Ui"
    stale = []
    for name, (width, height, border, layers) in SPRITES.items():
        files = {folder / f"{name}.png": png_bytes(width, height, render(width, height, layers))}
        if any(border):
            files[folder / f"{name}.json"] = (json.dumps({"Border": border}) + "\n").encode()
        for path, data in files.items():
            if args.check:
                if not path.exists() or path.read_bytes() != data:
                    stale.append(path)
            else:
                path.write_bytes(data)
    for path in stale:
        print(f"{path}: out of date; run tools/uisprites/make_ui_sprites.py", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
