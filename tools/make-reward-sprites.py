#!/usr/bin/env python3
"""Writes the sprites of the reward screens (free-roulette wheel, chests and keys, coins, daily and offline rewards) as RGBA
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

import pngfile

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


def shaded(width, height, layers):
    """A picture painted from `layers`, each a shape and a grey level (0-255) laid over the ones before it, so the
    interface tint colours the whole picture while the shading keeps its parts apart (an opened chest tinted red still
    reads as a chest). The coverage of every layer is supersampled like `render`."""
    rows = []
    n = pngfile.SUPERSAMPLE
    step = 1.0 / n
    for py in range(height):
        row = []
        for px in range(width):
            grey_sum = 0
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    level = None
                    for inside, grey in layers:
                        if inside(x, y):
                            level = grey
                    if level is not None:
                        grey_sum += level
                        hits += 1
            if hits:
                g = round(grey_sum / hits)
                row.append((g, g, g, round(255 * hits / (n * n))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def coin(size):
    """A gold coin seen from the front: a dark edge, a raised rim, the face with a soft highlight and an embossed
    star."""
    c = size / 2.0
    emboss = star(size)
    scale = 0.52

    def star_mark(x, y):
        # The star shape, shrunk about the centre.
        return emboss(c + (x - c) / scale, c + (y - c) / scale)

    return [
        (circle(c, c, c - 0.5), 150),
        (circle(c, c, c * 0.90), 225),
        (circle(c, c, c * 0.74), 185),
        (circle(c, c, c * 0.70), 255),
        (lambda x, y: circle(c, c, c * 0.70)(x, y) and circle(c * 0.78, c * 0.72, c * 0.42)(x, y), 255),
        (star_mark, 200),
    ]


def chest_layers(width, height):
    """A treasure chest painted in greys: a dark outline and seam, a light lid over the box, darker side bands and a
    lock plate with its keyhole."""
    w, h = width, height
    outline = base.rounded_rect(w, h, w * 0.12)
    inner = base.rounded_rect(w - 10, h - 10, w * 0.10)
    lid = base.rounded_rect(w - 10, h * 0.44 - 5, w * 0.10)
    plate = base.rounded_rect(w * 0.20, h * 0.30, w * 0.04)
    plate_x, plate_y = w * 0.40, h * 0.33
    keyhole_c = (w / 2.0, h * 0.45)

    def keyhole(x, y):
        if math.hypot(x - keyhole_c[0], y - keyhole_c[1]) <= w * 0.035:
            return True
        return abs(x - keyhole_c[0]) <= w * 0.015 and keyhole_c[1] <= y <= keyhole_c[1] + h * 0.12

    layers = [
        (outline, 70),
        (lambda x, y: inner(x - 5, y - 5) if 5 <= x <= w - 5 and 5 <= y <= h - 5 else False, 215),
        (lambda x, y: lid(x - 5, y - 5) if 5 <= x <= w - 5 and 5 <= y <= h * 0.44 else False, 255),
        (box(5, h * 0.42, w - 5, h * 0.48), 70),
    ]
    for band in (w * 0.22, w * 0.78):
        layers.append((box(band - w * 0.035, 5, band + w * 0.035, h - 5), 150))
    layers += [
        (lambda x, y: plate(x - plate_x, y - plate_y) if 0 <= x - plate_x <= w * 0.20 and
         0 <= y - plate_y <= h * 0.30 else False, 175),
        (keyhole, 50),
    ]
    return layers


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
    ("Star", 64, 64, star(64)),
]

# Pictures in shades of grey: the tint colours them, the shading draws their parts.
SHADED = [
    ("Chest", 160, 128, chest_layers(160, 128)),
    ("Coin", 96, 96, coin(96)),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "content", "Sprites", "Rewards")
    os.makedirs(folder, exist_ok=True)
    for name, width, height, shape in SPRITES:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(base.png_bytes(width, height, base.render(width, height, shape)))
        print(os.path.relpath(os.path.join(folder, name + ".png")))
    for name, width, height, layers in SHADED:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(base.png_bytes(width, height, shaded(width, height, layers)))
        print(os.path.relpath(os.path.join(folder, name + ".png")))


if __name__ == "__main__":
    main()
