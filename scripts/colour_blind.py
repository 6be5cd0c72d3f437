#!/usr/bin/env python3
"""Shows a PNG as a player with a colour vision deficiency sees it.

    scripts/colour_blind.py IN.png OUT.png [deuteranopia|protanopia|tritanopia]

Applies the simulation matrix of Machado, Oliveira and Fernandes (2009, severity
1.0) to every pixel in linear light and writes the result. Standard library
only: reads 8-bit RGB and RGBA PNGs (what the game's screenshots are) with
scripts/compare_builds.py's reader.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_builds import read_png  # noqa: E402  (the project's own PNG reader)

MATRICES = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def write_png(path, width, height, channels, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    colour = 2 if channels == 3 else 6
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    kind = sys.argv[3] if len(sys.argv) == 4 else "deuteranopia"
    if kind not in MATRICES:
        sys.exit(f"unknown deficiency '{kind}' (one of {', '.join(MATRICES)})")
    m = MATRICES[kind]
    to_linear = [((v / 255) / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4) for v in range(256)]
    def to_srgb(x):
        x = min(1.0, max(0.0, x))
        s = 12.92 * x if x <= 0.0031308 else 1.055 * x ** (1 / 2.4) - 0.055
        return int(round(s * 255))
    width, height, pixels = read_png(sys.argv[1])
    channels = len(pixels) // (width * height)
    stride = width * channels
    rows = [bytearray(pixels[y * stride:(y + 1) * stride]) for y in range(height)]
    cache = {}
    for line in rows:
        for i in range(0, len(line), channels):
            key = (line[i], line[i + 1], line[i + 2])
            out = cache.get(key)
            if out is None:
                r, g, b = (to_linear[v] for v in key)
                out = tuple(to_srgb(row[0] * r + row[1] * g + row[2] * b) for row in m)
                cache[key] = out
            line[i], line[i + 1], line[i + 2] = out
    write_png(sys.argv[2], width, height, channels, rows)


if __name__ == "__main__":
    main()
