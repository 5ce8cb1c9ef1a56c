#!/usr/bin/env python3
"""Writes the sprites of the studio screens (rating stars, the sound switch icons) as RGBA PNG files under
content/Sprites/Studio/.

Every shape is drawn white from a fixed recipe, 4 x 4 supersampled for smooth edges, so the images can be tinted by
the interface colour and running the tool again gives the same bytes. Standard library only.

    python3 tools/make-studio-sprites.py            # writes into content/Sprites/Studio/
    python3 tools/make-studio-sprites.py OUT_DIR    # writes elsewhere
"""

import math
import os
import sys

from pngfile import png_bytes, render


def star_polygon(cx, cy, outer, inner):
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def in_polygon(points, x, y):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def star(size):
    shape = star_polygon(size / 2, size * 0.53, size * 0.47, size * 0.2)
    return render(size, size, lambda x, y: in_polygon(shape, x, y))


def star_outline(size, width):
    outer = star_polygon(size / 2, size * 0.53, size * 0.47, size * 0.2)
    inner = star_polygon(size / 2, size * 0.53, size * 0.47 - width * 1.9, size * 0.2 - width * 0.9)
    return render(size, size, lambda x, y: in_polygon(outer, x, y) and not in_polygon(inner, x, y))


def speaker(x, y, size):
    # A box and a cone on the left half.
    s = size / 128.0
    box = 22 * s <= x <= 44 * s and 48 * s <= y <= 80 * s
    cone = 44 * s <= x <= 70 * s and abs(y - 64 * s) <= 16 * s + (x - 44 * s) * 1.1
    return box or cone


def sound_on(size):
    s = size / 128.0

    def inside(x, y):
        if speaker(x, y, size):
            return True
        d = math.hypot(x - 66 * s, y - 64 * s)
        angle = abs(math.atan2(y - 64 * s, x - 66 * s))
        if x < 72 * s or angle > math.radians(50):
            return False
        return 20 * s <= d <= 28 * s or 36 * s <= d <= 44 * s

    return render(size, size, inside)


def sound_off(size):
    s = size / 128.0

    def inside(x, y):
        if speaker(x, y, size):
            return True
        # A cross on the right half.
        u, v = x - 96 * s, y - 64 * s
        if abs(u) > 18 * s or abs(v) > 18 * s:
            return False
        return abs(u - v) <= 5 * s or abs(u + v) <= 5 * s

    return render(size, size, inside)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "Sprites",
                                                             "Studio")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "Star": (128, star(128)),
        "StarOutline": (128, star_outline(128, 7)),
        "SoundOn": (128, sound_on(128)),
        "SoundOff": (128, sound_off(128)),
    }
    for name, (size, pixels) in pictures.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png_bytes(size, size, pixels))


if __name__ == "__main__":
    main()
