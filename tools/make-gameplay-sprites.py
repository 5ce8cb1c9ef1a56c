#!/usr/bin/env python3
"""Writes the sniper mode's sprites (scope overlay, shoot and explore button faces) as PNG files.

Standard library only, so the images can be regenerated on any machine:
    python3 tools/make-gameplay-sprites.py [content folder]
The output is deterministic; the files are checked in under content/Sprites/Snipe/.
"""

import math
import os
import sys

from pngfile import png_from_raw


def write_png(path, width, height, pixels):
    """pixels: a bytearray of RGBA rows, top row first."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_from_raw(width, height, pixels))


def coverage(distance):
    """Anti-aliased coverage of a pixel whose centre lies `distance` pixels inside an edge (negative: outside)."""
    return max(0.0, min(1.0, distance + 0.5))


def blend(pixels, width, x, y, colour, alpha):
    """Paints `colour` (r, g, b, a) over the pixel with an extra coverage `alpha`."""
    if alpha <= 0.0:
        return
    i = (y * width + x) * 4
    sa = colour[3] / 255.0 * alpha
    da = pixels[i + 3] / 255.0
    out_a = sa + da * (1.0 - sa)
    for c in range(3):
        src = colour[c] / 255.0
        dst = pixels[i + c] / 255.0
        value = (src * sa + dst * da * (1.0 - sa)) / out_a if out_a > 0 else 0.0
        pixels[i + c] = int(round(value * 255))
    pixels[i + 3] = int(round(out_a * 255))


def scope(size):
    """Black outside a circle, a thin ring, a crosshair with a gap at the centre, and range marks."""
    pixels = bytearray(size * size * 4)
    c = (size - 1) / 2.0
    radius = size * 0.47
    black = (8, 8, 10, 255)
    ring = (20, 20, 24, 255)
    line = (12, 12, 12, 230)
    red = (230, 40, 30, 255)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            blend(pixels, size, x, y, black, coverage(d - radius))
            blend(pixels, size, x, y, ring, coverage(4.0 - abs(d - radius + 3.0)))
            dx, dy = abs(x - c), abs(y - c)
            inside = d < radius - 2
            if inside:
                # Thick posts from the rim, thin wires near the centre, an open gap at the very centre.
                for along, across in ((dx, dy), (dy, dx)):
                    if along > radius * 0.55:
                        blend(pixels, size, x, y, line, coverage(size * 0.008 - across))
                    elif along > size * 0.02:
                        blend(pixels, size, x, y, line, coverage(size * 0.0018 - across))
                # Range marks along the wires.
                for k in range(1, 5):
                    mark = k * size * 0.05
                    for along, across in ((dx, dy), (dy, dx)):
                        if abs(along - mark) < size * 0.0022 and across < size * 0.012:
                            blend(pixels, size, x, y, line, 1.0)
            blend(pixels, size, x, y, red, coverage(size * 0.005 - d))
    return pixels


def button(size, rim, face, icon):
    """A round button face; `icon` draws on top given (pixels, size, centre)."""
    pixels = bytearray(size * size * 4)
    c = (size - 1) / 2.0
    r = size * 0.48
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            blend(pixels, size, x, y, rim, coverage(r - d))
            blend(pixels, size, x, y, face, coverage(r - size * 0.05 - d))
    icon(pixels, size, c)
    return pixels


def crosshair_icon(pixels, size, c):
    white = (255, 255, 255, 255)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c)
            blend(pixels, size, x, y, white, coverage(size * 0.025 - abs(d - size * 0.22)))
            dx, dy = abs(x - c), abs(y - c)
            for along, across in ((dx, dy), (dy, dx)):
                if size * 0.08 < along < size * 0.32:
                    blend(pixels, size, x, y, white, coverage(size * 0.02 - across))
            blend(pixels, size, x, y, white, coverage(size * 0.03 - d))


def eye_icon(pixels, size, c):
    white = (255, 255, 255, 255)
    dark = (30, 60, 90, 255)
    for y in range(size):
        for x in range(size):
            # An eye: the intersection of two discs offset up and down, with a pupil.
            up = math.hypot(x - c, y - (c - size * 0.16))
            down = math.hypot(x - c, y - (c + size * 0.16))
            inside = min(size * 0.3 - up, size * 0.3 - down)
            blend(pixels, size, x, y, white, coverage(inside))
            d = math.hypot(x - c, y - c)
            blend(pixels, size, x, y, dark, coverage(size * 0.09 - d))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                               "content")
    out = os.path.join(root, "Sprites", "Snipe")
    write_png(os.path.join(out, "Scope.png"), 512, 512, scope(512))
    write_png(os.path.join(out, "ShootButton.png"), 192, 192,
              button(192, (120, 20, 20, 255), (215, 45, 40, 255), crosshair_icon))
    write_png(os.path.join(out, "ExploreButton.png"), 192, 192,
              button(192, (20, 60, 100, 255), (60, 140, 210, 255), eye_icon))


if __name__ == "__main__":
    main()
