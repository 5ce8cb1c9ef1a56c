#!/usr/bin/env python3
"""Writes the sprites of the reward screens (free-roulette wheel, chests and keys, daily and offline rewards) as RGBA
PNG files under content/Sprites/Rewards/.

Shapes are drawn white from fixed recipes, so the interface tints them, and running the tool again gives the same
bytes. It reuses the PNG writer and supersampled rasteriser of make-sprites.py. Standard library only.

    python3 tools/make-reward-sprites.py            # writes into content/Sprites/Rewards/
    python3 tools/make-reward-sprites.py OUT_DIR    # writes elsewhere
"""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("make_sprites", os.path.join(HERE, "make-sprites.py"))
base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(base)

# The wheel has 8 cells of 45 degrees; one wedge sprite is turned for each of them.
WEDGE_HALF_ANGLE = 22.5
WEDGE_RADIUS = 256
WEDGE_WIDTH = 2 * math.ceil(WEDGE_RADIUS * math.sin(math.radians(WEDGE_HALF_ANGLE)))


def wedge(width, height, half_angle, gap_degrees):
    """A circle sector with its tip at the bottom centre, opening upwards; a thin gap keeps neighbours apart."""
    tip = (width / 2.0, float(height))
    limit = math.radians(half_angle - gap_degrees / 2.0)

    def inside(x, y):
        dx, dy = x - tip[0], tip[1] - y
        distance = math.hypot(dx, dy)
        if distance > height or dy <= 0:
            return False
        return abs(math.atan2(dx, dy)) <= limit
    return inside


def disc(size):
    c = size / 2.0

    def inside(x, y):
        return math.hypot(x - c, y - c) <= c - 0.5
    return inside


def pin(width, height):
    """The wheel's pointer: a round head over a tip pointing down."""
    r = width * 0.42
    cx, cy = width / 2.0, r + 1

    def inside(x, y):
        if math.hypot(x - cx, y - cy) <= r:
            return True
        if cy <= y <= height - 1:
            half = r * (height - 1 - y) / (height - 1 - cy)
            return abs(x - cx) <= half
        return False
    return inside


def key(width, height):
    """A key lying on its side: a ring bow on the left, a shaft to the right with two teeth below."""
    bow_c = (height * 0.5, height * 0.5)
    bow_outer, bow_inner = height * 0.42, height * 0.18
    shaft_top, shaft_bottom = height * 0.40, height * 0.60
    shaft_left, shaft_right = height * 0.80, width - 2

    def inside(x, y):
        d = math.hypot(x - bow_c[0], y - bow_c[1])
        if bow_inner <= d <= bow_outer:
            return True
        if shaft_left <= x <= shaft_right and shaft_top <= y <= shaft_bottom:
            return True
        for left in (width * 0.70, width * 0.86):
            if left <= x <= left + width * 0.09 and shaft_bottom <= y <= height * 0.82:
                return True
        return False
    return inside


def chest(width, height):
    """A treasure chest: a rounded lid over a box, a dark seam between them and a keyhole plate cut out."""
    body = base.rounded_rect(width, height, width * 0.12)
    seam_top, seam_bottom = height * 0.40, height * 0.46
    plate_c = (width / 2.0, height * 0.50)

    def inside(x, y):
        if not body(x, y):
            return False
        if seam_top <= y <= seam_bottom and abs(x - plate_c[0]) > width * 0.12:
            return False
        # Keyhole: a round hole with a slot below it, inside the lock plate.
        if math.hypot(x - plate_c[0], y - plate_c[1]) <= width * 0.045:
            return False
        if abs(x - plate_c[0]) <= width * 0.02 and plate_c[1] <= y <= plate_c[1] + height * 0.12:
            return False
        # Side bands.
        for band in (width * 0.22, width * 0.78):
            if abs(x - band) <= width * 0.015 and y > seam_bottom:
                return False
        return True
    return inside


def star(size, points=5):
    """A five-pointed star, point up: the polygon through alternating outer and inner corners."""
    c = size / 2.0
    outer, inner = size * 0.48, size * 0.20
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points
        corners.append((c + radius * math.sin(angle), c + size * 0.03 - radius * math.cos(angle)))

    def inside(x, y):
        # Even-odd rule over the polygon's edges.
        hit = False
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


SPRITES = [
    ("Wedge", WEDGE_WIDTH, WEDGE_RADIUS, wedge(WEDGE_WIDTH, WEDGE_RADIUS, WEDGE_HALF_ANGLE, 1.2)),
    ("Disc", 128, 128, disc(128)),
    ("Pin", 64, 96, pin(64, 96)),
    ("Key", 128, 64, key(128, 64)),
    ("Chest", 160, 128, chest(160, 128)),
    ("Star", 64, 64, star(64)),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "content", "Sprites", "Rewards")
    os.makedirs(folder, exist_ok=True)
    for name, width, height, shape in SPRITES:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(base.png_bytes(width, height, base.render(width, height, shape)))
        print(os.path.relpath(os.path.join(folder, name + ".png")))


if __name__ == "__main__":
    main()
