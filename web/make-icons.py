#!/usr/bin/python3
"""Draws the game's icon (a card with a spade on the felt) as PNG files of the
sizes given: python3 make-icons.py OUT_FOLDER 192 512. Our own drawing, no art
from anywhere else."""
import math
import pathlib
import struct
import sys
import zlib

FELT, EDGE, CARD, INK, GOLD = (11, 61, 35), (20, 96, 56), (250, 250, 246), (24, 24, 28), (226, 178, 60)


def rounded(x, y, x0, y0, x1, y1, r):
    cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def spade(x, y):
    # Two circles and a point above them make the leaf; a small foot below.
    cx, cy, s = 0.5, 0.5, 0.16
    if (x - (cx - s * 0.55)) ** 2 + (y - (cy + s * 0.1)) ** 2 <= (s * 0.6) ** 2:
        return True
    if (x - (cx + s * 0.55)) ** 2 + (y - (cy + s * 0.1)) ** 2 <= (s * 0.6) ** 2:
        return True
    top, mid = cy - s * 1.25, cy + s * 0.05
    if top <= y <= mid and abs(x - cx) <= (y - top) / (mid - top) * s * 1.12:
        return True
    foot = cy + s * 0.2
    return foot <= y <= cy + s * 1.05 and abs(x - cx) <= (y - foot) * 0.55 + s * 0.06


def colour(x, y):
    if not rounded(x, y, 0, 0, 1, 1, 0.18):
        return None
    if not rounded(x, y, 0.03, 0.03, 0.97, 0.97, 0.16):
        return EDGE
    if rounded(x, y, 0.22, 0.14, 0.78, 0.86, 0.06):
        if not rounded(x, y, 0.24, 0.16, 0.76, 0.84, 0.05):
            return GOLD
        return INK if spade(x, y) else CARD
    return FELT


def draw(size, samples=3):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc, n = [0, 0, 0, 0], samples * samples
            for sy in range(samples):
                for sx in range(samples):
                    c = colour((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            a = acc[3] // n
            row += bytes([acc[0] * 255 // max(acc[3], 1), acc[1] * 255 // max(acc[3], 1), acc[2] * 255 // max(acc[3], 1), a])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


out = pathlib.Path(sys.argv[1])
for s in sys.argv[2:]:
    (out / ("icon-%s.png" % s)).write_bytes(draw(int(s), 2 if int(s) > 256 else 3))
