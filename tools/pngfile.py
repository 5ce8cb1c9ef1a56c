"""What the sprite generators share: the PNG writer (8-bit RGBA, no filter, deflate level 9, so the output is
deterministic) and the supersampled coverage of a shape."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_from_raw(width, height, rgba):
    """rgba: width * height * 4 bytes, top row first."""
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # no filter
        raw += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _chunk(b"IEND", b""))


def png_bytes(width, height, rows):
    """rows: from the top, each a list of (r, g, b, a) byte values."""
    rgba = bytearray()
    for row in rows:
        for pixel in row:
            rgba += bytes(pixel)
    return png_from_raw(width, height, rgba)


SUPERSAMPLE = 4


def render(width, height, inside, colour=(255, 255, 255)):
    """A picture whose coverage at a point (x, y in pixels from the top left) is 1 where `inside(x, y)` holds."""
    rows = []
    step = 1.0 / SUPERSAMPLE
    for py in range(height):
        row = []
        for px in range(width):
            hits = 0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    if inside(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                        hits += 1
            alpha = round(255 * hits / (SUPERSAMPLE * SUPERSAMPLE))
            row.append((colour[0], colour[1], colour[2], alpha) if alpha else (0, 0, 0, 0))
        rows.append(row)
    return rows
