#!/usr/bin/env python3
"""Writes the logo pictures of the sample installation (data/install/Logo):
the background, the logo and the four quarter pictures of the start-up,
as run-length TGA files (type 10, 24 bits, rows from the top)."""
import os
import struct
import sys


def rle_rows(width, height, colour_at):
    out = bytearray()
    for y in range(height):
        x = 0
        while x < width:
            colour = colour_at(x, y)
            run = 1
            while x + run < width and run < 128 and colour_at(x + run, y) == colour:
                run += 1
            out.append(0x80 | (run - 1))
            out += bytes((colour[2], colour[1], colour[0]))
            x += run
    return bytes(out)


def write_tga(path, width, height, colour_at):
    header = struct.pack('<BBBHHBHHHHBB', 0, 0, 10, 0, 0, 0, 0, 0, width, height, 24, 0x20)
    with open(path, 'wb') as f:
        f.write(header + rle_rows(width, height, colour_at))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write_tga(os.path.join(folder, 'Background.tga'), 1024, 768, lambda x, y: (12, 16, 32))

    def logo(x, y):
        # A gold band with a darker frame.
        if x < 8 or y < 8 or x >= 392 or y >= 152:
            return (90, 70, 20)
        return (220, 180, 60) if (y // 24) % 2 == 0 else (200, 160, 50)
    write_tga(os.path.join(folder, 'Logo.tga'), 400, 160, logo)
    colours = [(40, 90, 140), (140, 60, 40), (50, 120, 60), (110, 80, 140)]
    for i, c in enumerate(colours):
        write_tga(os.path.join(folder, 'Quarter%d.tga' % (i + 1)), 512, 384,
                  lambda x, y, c=c: c if (x // 64 + y // 64) % 2 == 0 else tuple(v // 2 for v in c))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'install', 'Logo'))
