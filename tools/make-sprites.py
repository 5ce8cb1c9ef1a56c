#!/usr/bin/env python3
"""Writes the interface sprites of the views and the play screen as RGBA PNG files under content/Sprites/UI/.

Every shape is drawn white (or in one fixed colour) from a fixed recipe, 4 x 4 supersampled for smooth edges, so the
images can be tinted by the interface colour and running the tool again gives the same bytes. Nine-slice borders of
the panel shapes go into a .json beside the picture. Standard library only.

    python3 tools/make-sprites.py            # writes into content/Sprites/UI/ next to this tool's folder
    python3 tools/make-sprites.py OUT_DIR    # writes elsewhere
"""

import json
import math
import os
import sys

from pngfile import png_bytes, render


def rounded_rect(width, height, radius):
    def inside(x, y):
        cx = min(max(x, radius), width - radius)
        cy = min(max(y, radius), height - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def ring(size, outer, inner):
    c = size / 2.0

    def inside(x, y):
        d = math.hypot(x - c, y - c)
        return inner <= d <= outer
    return inside


def figure(width, height):
    """A standing figure: a round head over a rounded body, the mark of one target."""
    head_r = width * 0.22
    head_c = (width / 2.0, head_r + 2)
    body = rounded_rect(width * 0.76, height * 0.56, width * 0.22)
    body_x = width * 0.12
    body_y = height * 0.40

    def inside(x, y):
        if (x - head_c[0]) ** 2 + (y - head_c[1]) ** 2 <= head_r * head_r:
            return True
        return body(x - body_x, y - body_y) if 0 <= x - body_x <= width * 0.76 and 0 <= y - body_y <= height * 0.56 \
            else False
    return inside


def cross(size, thickness):
    c = size / 2.0
    half = thickness / 2.0
    reach = size * 0.42

    def inside(x, y):
        dx, dy = x - c, y - c
        # Distance to each diagonal, limited to the arms' reach.
        along1, off1 = (dx + dy) / math.sqrt(2), (dx - dy) / math.sqrt(2)
        return (abs(off1) <= half and abs(along1) <= reach) or (abs(along1) <= half and abs(off1) <= reach)
    return inside


def check(size, thickness):
    """A tick: a short stroke down to the right, then a long one up to the right."""
    points = [(size * 0.16, size * 0.52), (size * 0.40, size * 0.76), (size * 0.86, size * 0.26)]
    half = thickness / 2.0

    def near(x, y, a, b):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= half

    def inside(x, y):
        return near(x, y, points[0], points[1]) or near(x, y, points[1], points[2])
    return inside


def arrow(size):
    """A broad arrow head pointing up, with a short shaft."""
    c = size / 2.0

    def inside(x, y):
        top, base = size * 0.06, size * 0.60
        if top <= y <= base:
            half = (y - top) / (base - top) * size * 0.44
            return abs(x - c) <= half
        return base <= y <= size * 0.94 and abs(x - c) <= size * 0.14
    return inside


SPRITES = [
    # name, width, height, shape, colour, nine-slice border (left, bottom, right, top) or None
    ("Panel", 96, 96, rounded_rect(96, 96, 28), (255, 255, 255), [32, 32, 32, 32]),
    ("Button", 96, 96, rounded_rect(96, 96, 40), (255, 255, 255), [44, 44, 44, 44]),
    ("Ring", 128, 128, ring(128, 62, 50), (255, 255, 255), None),
    ("TargetIcon", 64, 96, figure(64, 96), (255, 255, 255), None),
    ("Check", 128, 128, check(128, 20), (255, 255, 255), None),
    ("Cross", 64, 64, cross(64, 11), (235, 52, 52), None),
    ("Arrow", 96, 96, arrow(96), (255, 255, 255), None),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "Sprites", "UI")
    os.makedirs(folder, exist_ok=True)
    for name, width, height, shape, colour, border in SPRITES:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png_bytes(width, height, render(width, height, shape, colour)))
        description = os.path.join(folder, name + ".json")
        if border:
            with open(description, "w") as out:
                json.dump({"border": border}, out)
                out.write("\n")
        elif os.path.exists(description):
            os.remove(description)
        print(os.path.relpath(os.path.join(folder, name + ".png")))


if __name__ == "__main__":
    main()
