#!/usr/bin/env python3
"""Writes the character and stage atlas content/Atlases/Characters.png with its sprite list Characters.json.

Ten character previews named "00" to "09" (a round head over a rounded body, one colour each) and six stage
thumbnails "Stage_01" to "Stage_06" (sky over ground with a target mark), in 64 x 64 cells of a 4 x 4 grid. Shapes are
drawn 2 x 2 supersampled from fixed recipes, so running the tool again gives the same bytes. Standard library only.

    python3 tools/make-character-atlas.py            # writes into content/Atlases/ next to this tool's folder
    python3 tools/make-character-atlas.py OUT_DIR    # writes elsewhere
"""

import json
import math
import os
import sys

from pngfile import png_bytes

CELL = 64
COLUMNS = 4
ROWS = 4
SUPERSAMPLE = 2

CHARACTER_COLOURS = [
    (231, 76, 60), (52, 152, 219), (46, 204, 113), (241, 196, 15), (155, 89, 182),
    (230, 126, 34), (26, 188, 156), (236, 240, 241), (52, 73, 94), (233, 30, 99),
]
STAGE_SKIES = [(135, 206, 235), (255, 183, 130), (120, 144, 200), (180, 220, 255), (90, 90, 140), (250, 220, 160)]
GROUND = (96, 150, 72)


def character(colour):
    """Colour at (x, y) of a cell, from its top left, or None."""

    def shade(x, y):
        if math.hypot(x - 32, y - 20) < 11:
            return colour
        # body: a rounded box from y 33 to 58
        cx = min(max(x, 22), 42)
        cy = min(max(y, 40), 52)
        if math.hypot(x - cx, y - cy) < 7:
            return tuple(int(c * 0.8) for c in colour)
        return None

    return shade


def stage(sky):
    def shade(x, y):
        if math.hypot(x - 32, y - 30) < 8 and math.hypot(x - 32, y - 30) > 5:
            return (200, 30, 30)
        if y >= 44:
            return GROUND
        return sky

    return shade


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "Atlases")
    os.makedirs(out, exist_ok=True)
    cells = [("%02d" % i, character(c)) for i, c in enumerate(CHARACTER_COLOURS)]
    cells += [("Stage_%02d" % (i + 1), stage(s)) for i, s in enumerate(STAGE_SKIES)]
    width, height = CELL * COLUMNS, CELL * ROWS
    rows = [[(0, 0, 0, 0)] * width for _ in range(height)]
    sprites = []
    step = 1.0 / SUPERSAMPLE
    for index, (name, shade) in enumerate(cells):
        col, row = index % COLUMNS, index // COLUMNS
        left, top = col * CELL, row * CELL
        for py in range(CELL):
            for px in range(CELL):
                total = [0, 0, 0]
                hits = 0
                for sy in range(SUPERSAMPLE):
                    for sx in range(SUPERSAMPLE):
                        c = shade(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                        if c is not None:
                            hits += 1
                            total = [t + v for t, v in zip(total, c)]
                if hits:
                    alpha = round(255 * hits / (SUPERSAMPLE * SUPERSAMPLE))
                    rows[top + py][left + px] = tuple(round(t / hits) for t in total) + (alpha,)
        # Sprite rectangles count pixels from the bottom left.
        sprites.append({"name": name, "rect": [left, height - top - CELL, CELL, CELL]})
    with open(os.path.join(out, "Characters.png"), "wb") as f:
        f.write(png_bytes(width, height, rows))
    with open(os.path.join(out, "Characters.json"), "w") as f:
        lines = ",\n".join("  " + json.dumps(s) for s in sprites)
        f.write('{"texture": "Atlases/Characters", "sprites": [\n' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
