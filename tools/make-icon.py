#!/usr/bin/env python3
"""Writes the desktop icon: a rifle scope's lens with its crosshair and red aim dot, at the hicolor sizes.

    python3 tools/make-icon.py [output folder]

Writes dist/icons/hicolor/<size>x<size>/apps/scopeshot.png for each size. The output is deterministic.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import SUPERSAMPLE, png_bytes  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dist")
SIZES = (48, 64, 128, 256)

RIM = (38, 42, 48)
LENS_TOP = (120, 186, 228)
LENS_BOTTOM = (64, 120, 170)
HAIR = (20, 22, 26)
DOT = (226, 48, 40)


def shade(u, v):
    """Colour of the icon at (u, v), both 0..1 from the top left, or None outside it."""
    dx, dy = u - 0.5, v - 0.5
    d = math.hypot(dx, dy)
    if d > 0.47:
        return None
    if d > 0.40:
        return RIM
    if d < 0.035:
        return DOT
    half = 0.012
    gap = 0.07
    if (abs(dx) < half and abs(dy) > gap) or (abs(dy) < half and abs(dx) > gap):
        return HAIR
    # Tick marks on the horizontal and vertical hairs.
    for t in (0.14, 0.24):
        if abs(abs(dx) - t) < half and abs(dy) < 0.04:
            return HAIR
        if abs(abs(dy) - t) < half and abs(dx) < 0.04:
            return HAIR
    k = v
    return tuple(round(a + (b - a) * k) for a, b in zip(LENS_TOP, LENS_BOTTOM))


def icon(size):
    rows = []
    step = 1.0 / SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    c = shade((px + (sx + 0.5) * step) / size, (py + (sy + 0.5) * step) / size)
                    if c is not None:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row.append((round(acc[0] / hits), round(acc[1] / hits), round(acc[2] / hits),
                            round(255 * hits / (SUPERSAMPLE * SUPERSAMPLE))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def main():
    for size in SIZES:
        folder = os.path.join(OUT, "icons", "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "scopeshot.png"), "wb") as f:
            f.write(png_bytes(size, size, icon(size)))


if __name__ == "__main__":
    main()
