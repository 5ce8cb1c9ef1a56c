#!/usr/bin/env python3
"""Writes the flag sprite atlas content/Atlases/Flags.png and Flags.json: one small flag per country of the engine's
region table, each sprite named with the country's English name, so that the opponent and player flags find theirs.

The names are read from engine/platform/Regions.cpp, so the atlas always matches the table. The two names the table
spells with marks ("Réunion", "Côte d’Ivoire") are written without them ("Reunion", "Cote d’Ivoire"), as the flag
lookup folds marks to those sprite names. Flags are simple drawings: a few well-known designs by recipe (stripes,
crosses, discs), and for every other country a striped design whose colours and layout follow from its name, so
running the tool again gives the same bytes. Standard library only.

    python3 tools/make-flags.py            # writes into content/Atlases/ next to this tool's folder
    python3 tools/make-flags.py OUT_DIR    # writes elsewhere
"""

import hashlib
import json
import os
import re
import sys

from pngfile import png_bytes

WIDTH, HEIGHT = 48, 32
PAD = 2
COLUMNS = 16

R = (206, 17, 38)
W = (255, 255, 255)
B = (0, 56, 168)
NAVY = (1, 33, 105)
G = (0, 122, 61)
Y = (252, 209, 22)
K = (0, 0, 0)
O = (255, 130, 0)
SKY = (92, 155, 230)

FOLDED = {"R\u00e9union": "Reunion", "C\u00f4te d\u2019Ivoire": "Cote d\u2019Ivoire"}


# A design is a function (x, y) -> colour over the flag, x and y in 0..1 from the top left.
def horizontal(*colours):
    return lambda x, y: colours[min(int(y * len(colours)), len(colours) - 1)]


def vertical(*colours):
    return lambda x, y: colours[min(int(x * len(colours)), len(colours) - 1)]


def disc(field, colour, cx=0.5, cy=0.5, radius=0.3):
    def paint(x, y):
        dx, dy = (x - cx) * WIDTH / HEIGHT, y - cy
        return colour if dx * dx + dy * dy <= radius * radius else field(x, y)
    return paint


def nordic(field, cross, inner=None):
    def paint(x, y):
        on = abs(x - 0.36) < 0.09 or abs(y - 0.5) < 0.13
        if inner and (abs(x - 0.36) < 0.045 or abs(y - 0.5) < 0.065):
            return inner
        return cross if on else field
    return paint


def centred_cross(field, cross):
    return lambda x, y: cross if abs(x - 0.5) < 0.1 or abs(y - 0.5) < 0.15 else field


def canton(base, corner, w=0.42, h=0.54):
    return lambda x, y: corner if x < w and y < h else base(x, y)


def hoist_triangle(base, colour, depth=0.4):
    return lambda x, y: colour if x < depth * (1 - abs(2 * y - 1)) else base(x, y)


RECIPES = {
    "United States": canton(horizontal(R, W, R, W, R, W, R, W, R, W, R, W, R), NAVY),
    "France": vertical(B, W, R),
    "Italy": vertical(G, W, R),
    "Ireland": vertical(G, W, O),
    "Belgium": vertical(K, Y, R),
    "Germany": horizontal(K, R, Y),
    "Netherlands": horizontal(R, W, B),
    "Russia": horizontal(W, B, R),
    "Austria": horizontal(R, W, R),
    "Hungary": horizontal(R, W, G),
    "Poland": horizontal(W, R),
    "Indonesia": horizontal(R, W),
    "Ukraine": horizontal(B, Y),
    "Colombia": lambda x, y: Y if y < 0.5 else (B if y < 0.75 else R),
    "Japan": disc(lambda x, y: W, R),
    "Bangladesh": disc(lambda x, y: G, R, cx=0.45),
    "Sweden": nordic(B, Y),
    "Denmark": nordic(R, W),
    "Finland": nordic(W, B),
    "Norway": nordic(R, W, B),
    "Iceland": nordic(B, W, R),
    "Switzerland": centred_cross(R, W),
    "Spain": lambda x, y: Y if 0.25 <= y < 0.75 else R,
    "Thailand": horizontal(R, W, B, B, W, R),
    "Brazil": lambda x, y: (B if (x - 0.5) ** 2 * 2.2 + (y - 0.5) ** 2 < 0.04 else
                            (Y if abs(x - 0.5) * 0.9 + abs(y - 0.5) * 1.3 < 0.45 else G)),
    "Canada": lambda x, y: R if x < 0.25 or x >= 0.75 or (abs(x - 0.5) < 0.08 and abs(y - 0.5) < 0.25) else W,
    "United Kingdom": lambda x, y: (R if abs(x - 0.5) < 0.06 or abs(y - 0.5) < 0.1 else
                                    W if abs(x - 0.5) < 0.12 or abs(y - 0.5) < 0.2 or abs((x - 0.5) - (y - 0.5) * 1.5) < 0.08
                                    or abs((x - 0.5) + (y - 0.5) * 1.5) < 0.08 else NAVY),
    "Australia": canton(lambda x, y: NAVY, (200, 16, 46), 0.4, 0.45),
    "China": lambda x, y: Y if (x - 0.18) ** 2 + (y - 0.28) ** 2 < 0.008 else (222, 41, 16),
    "India": disc(horizontal(O, W, G), NAVY, radius=0.1),
    "Mexico": disc(vertical(G, W, R), (140, 90, 40), radius=0.12),
    "Korea, South": disc(lambda x, y: W, R, radius=0.22),
    "South Korea": disc(lambda x, y: W, R, radius=0.22),
    "Turkey": disc(lambda x, y: (227, 10, 23), W, cx=0.38, radius=0.2),
    "Philippines": hoist_triangle(horizontal(B, R), W, 0.45),
    "Czechia": hoist_triangle(horizontal(W, R), (17, 69, 126), 0.5),
    "Reunion": horizontal(SKY, R, Y),
    "Cote d\u2019Ivoire": vertical(O, W, G),
}

PALETTE = [R, W, B, NAVY, G, Y, K, O, SKY, (120, 20, 40), (0, 150, 120), (200, 160, 0)]


def generated(name):
    """A design of two or three stripes, horizontal or vertical, with colours chosen by the name's digest."""
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    count = 2 + digest[0] % 2
    colours = []
    for i in range(count):
        colour = PALETTE[digest[1 + i] % len(PALETTE)]
        if colours and colour == colours[-1]:
            colour = PALETTE[(digest[1 + i] + 1) % len(PALETTE)]
        colours.append(colour)
    design = horizontal(*colours) if digest[5] % 2 else vertical(*colours)
    if digest[6] % 4 == 0:
        design = disc(design, PALETTE[digest[7] % len(PALETTE)], radius=0.18)
    elif digest[6] % 4 == 1:
        design = hoist_triangle(design, PALETTE[digest[8] % len(PALETTE)])
    return design


def region_names(root):
    source = open(os.path.join(root, "engine", "platform", "Regions.cpp"), encoding="utf-8").read()
    names = [m.group(2) for m in re.finditer(r'\{"([A-Z]{2})", "((?:[^"\\]|\\.)*)"\}', source)]
    # The C++ source spells the marked letters as \u escapes.
    names = [re.sub(r"\\u([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), n) for n in names]
    names = [FOLDED.get(n, n) for n in names]
    seen, out = set(), []
    for n in names:
        if n not in seen:
            seen.add(n)
            out.append(n)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "Atlases")
    names = region_names(root)
    rows_of_flags = (len(names) + COLUMNS - 1) // COLUMNS
    cell_w, cell_h = WIDTH + 2 * PAD, HEIGHT + 2 * PAD
    atlas_w, atlas_h = COLUMNS * cell_w, rows_of_flags * cell_h
    pixels = [[(0, 0, 0, 0)] * atlas_w for _ in range(atlas_h)]
    sprites = []
    for index, name in enumerate(names):
        design = RECIPES.get(name) or generated(name)
        left = (index % COLUMNS) * cell_w + PAD
        top = (index // COLUMNS) * cell_h + PAD
        for py in range(HEIGHT):
            for px in range(WIDTH):
                r, g, b = design((px + 0.5) / WIDTH, (py + 0.5) / HEIGHT)
                pixels[top + py][left + px] = (r, g, b, 255)
        # Sprite rectangles count pixels from the bottom left of the texture.
        sprites.append({"name": name, "rect": [left, atlas_h - top - HEIGHT, WIDTH, HEIGHT]})
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "Flags.png"), "wb") as f:
        f.write(png_bytes(atlas_w, atlas_h, pixels))
    with open(os.path.join(out_dir, "Flags.json"), "w", encoding="utf-8") as f:
        json.dump({"texture": "Atlases/Flags", "sprites": sprites}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote %d flags to %s" % (len(sprites), out_dir))


if __name__ == "__main__":
    main()
