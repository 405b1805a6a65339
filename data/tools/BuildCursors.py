#!/usr/bin/env python3
"""Writes the mouse-cursor files of the runtime tree.

    BuildCursors.py DEST

DEST/Cursor gets the thirty files the cursor object loads, drawn here:

- ".cur" files: a cursor directory (type 2) with one 32 by 32 image, its
  hotspot in the directory entry; the image is a 40-byte bitmap header
  (height 64: colour rows then mask rows), 32-bit BGRA rows bottom-up and a
  1-bit AND mask (1 where the image is transparent).
- ".ani" files: RIFF form "ACON" with an "anih" header (36 bytes, four
  frames, frames stored as icons) and a LIST "fram" of four "icon" chunks,
  each a whole ".cur" file.
- ".ico" files: the same image in an icon directory (type 1).

Every integer is little-endian. The pictures are simple shapes (arrows,
direction marks, a turning dot for the animated ones) in fixed colours,
so the same build always writes the same bytes.
"""
import math
import os
import struct
import sys

SIZE = 32

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)

# The arrow of the plain pointer, tip at (0, 0).
ARROW = [(0, 0), (0, 21), (5, 16), (9, 25), (12, 24), (8, 15), (15, 15)]

# Direction marks: a triangle whose tip is the hotspot.
DIRECTIONS = {
    "Up.cur": (16, 0),
    "Down.Cur": (16, 31),
    "UpRight.cur": (31, 0),
    "Downright.cur": (31, 31),
    "upleft.cur": (0, 0),
    "downleft.cur": (0, 31),
    "right.cur": (31, 16),
    "left.cur": (0, 16),
}

# Animated cursors and the colour of their turning dot.
ANIMATED = {
    "cursorani_attack.ani": (220, 40, 40),
    "cursorani_grab.ani": (230, 170, 60),
    "cursorani_gate.ani": (80, 120, 230),
    "cursorani_npc.ani": (60, 190, 90),
    "cursorani_hammer.ani": (150, 110, 70),
    "cursorani_farm.ani": (120, 200, 50),
    "cursorani_smatk.ani": (200, 60, 160),
    "cursorani_wait.ani": (90, 90, 90),
    "cursorani_furniture.ani": (170, 120, 40),
    "cursorani_sitting.ani": (60, 170, 190),
    "cursorani_sleeping.ani": (110, 80, 200),
    "cursorani_dinnerparty.ani": (240, 130, 100),
    "TBS_GETON.ani": (40, 150, 150),
    "cursorani_REPAIR.ani": (180, 180, 60),
    "cursorani_MAGIC.ani": (150, 60, 230),
    "cursorani_EXTINGUISH.ani": (60, 130, 240),
    "cursorani_TRAP.ani": (130, 60, 40),
}
FRAMES = 4
FRAME_JIFFIES = 10  # 1/60 s each


def blank():
    return [[None] * SIZE for _ in range(SIZE)]


def inside(poly, x, y):
    """Even-odd test of the pixel centre (x + 0.5, y + 0.5)."""
    px, py = x + 0.5, y + 0.5
    hit = False
    for i, (ax, ay) in enumerate(poly):
        bx, by = poly[i - 1]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def fill_polygon(pixels, poly, fill, outline):
    mask = [[inside(poly, x, y) for x in range(SIZE)] for y in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if not mask[y][x]:
                continue
            edge = any(not (0 <= x + dx < SIZE and 0 <= y + dy < SIZE) or not mask[y + dy][x + dx]
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            pixels[y][x] = outline if edge else fill


def fill_disc(pixels, cx, cy, radius, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                pixels[y][x] = colour


def arrow(pixels, fill=WHITE):
    fill_polygon(pixels, ARROW + [(0, 0)], fill, BLACK)


def direction_mark(tip):
    """A triangle pointing from the centre to `tip`."""
    cx, cy = 15.5, 15.5
    tx, ty = tip[0] + 0.5, tip[1] + 0.5
    angle = math.atan2(ty - cy, tx - cx)
    length = math.hypot(tx - cx, ty - cy)
    back = length - 14
    side = (-math.sin(angle) * 8, math.cos(angle) * 8)
    base = (cx + math.cos(angle) * back, cy + math.sin(angle) * back)
    poly = [(tx, ty), (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])]
    pixels = blank()
    fill_polygon(pixels, poly, (250, 220, 80, 255), BLACK)
    return pixels


def animated_frame(colour, frame):
    pixels = blank()
    fill_disc(pixels, 22, 22, 9, BLACK)
    fill_disc(pixels, 22, 22, 8, WHITE)
    angle = frame * math.pi / 2
    fill_disc(pixels, 22 + 5 * math.cos(angle), 22 + 5 * math.sin(angle), 3, colour + (255,))
    arrow(pixels)
    return pixels


def image(pixels):
    """The 40-byte bitmap header, BGRA rows and AND mask, bottom-up."""
    mask_stride = ((SIZE + 31) // 32) * 4
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):
        bits = bytearray(mask_stride)
        for x in range(SIZE):
            p = pixels[y][x]
            if p is None:
                colour += bytes(4)
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                r, g, b, a = p
                colour += bytes((b, g, r, a))
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def directory(kind, pixels, hotspot):
    """A cursor (kind 2) or icon (kind 1) file with one image."""
    data = image(pixels)
    fields = hotspot if kind == 2 else (1, 32)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, fields[0], fields[1], len(data), 6 + 16)
    return struct.pack("<HHH", 0, kind, 1) + entry + data


def chunk(tag, body):
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad


def animated(frames, hotspot):
    header = struct.pack("<9I", 36, len(frames), len(frames), 0, 0, 0, 0, FRAME_JIFFIES, 1)
    icons = b"".join(chunk(b"icon", directory(2, f, hotspot)) for f in frames)
    body = b"ACON" + chunk(b"anih", header) + chunk(b"LIST", b"fram" + icons)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def cursors():
    """(file name, bytes) of every cursor file."""
    out = []
    out.append(("cursor_Hide.cur", directory(2, blank(), (0, 0))))
    normal = blank()
    arrow(normal)
    out.append(("cursor_normal.cur", directory(2, normal, (0, 0))))
    click = blank()
    arrow(click, (255, 230, 120, 255))
    out.append(("cursor_click.cur", directory(2, click, (0, 0))))
    forbidden = blank()
    arrow(forbidden)
    fill_polygon(forbidden, [(14, 17), (17, 14), (31, 28), (28, 31)], (220, 30, 30, 255), BLACK)
    fill_polygon(forbidden, [(28, 14), (31, 17), (17, 31), (14, 28)], (220, 30, 30, 255), BLACK)
    out.append(("cursor_click_x.cur", directory(2, forbidden, (0, 0))))
    for name, tip in DIRECTIONS.items():
        out.append((name, directory(2, direction_mark(tip), tip)))
    for name, colour in ANIMATED.items():
        frames = [animated_frame(colour, f) for f in range(FRAMES)]
        out.append((name, animated(frames, (0, 0))))
    battle = blank()
    fill_disc(battle, 16, 16, 12, BLACK)
    fill_disc(battle, 16, 16, 10, (240, 200, 60, 255))
    fill_disc(battle, 16, 16, 3, BLACK)
    out.append(("cursorani_battlemove.ico", directory(1, battle, (16, 16))))
    return out


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: BuildCursors.py DEST")
    folder = os.path.join(sys.argv[1], "Cursor")
    os.makedirs(folder, exist_ok=True)
    for name, data in cursors():
        path = os.path.join(folder, name)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
