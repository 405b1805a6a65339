#!/usr/bin/env python3
"""Writes the binary group item file of the runtime tree from its readable source.

    BuildGroupItemData.py SOURCE DEST

SOURCE (UTF-8, TAB-separated cells; lines that begin with ";;" and blank
lines are notes) lists the drop groups:

    group   INDEX   NAME                        a group 0..44, name of at most 50 units
    band    LOWEST_LEVEL                        the next level band of the group (at most 15)
    item    UNIQUE  RATE  HIGHEST  LOWEST       the next entry of the band (at most 10)

DEST gets 45 records of 2560 bytes, little-endian: the name (100 bytes,
UTF-16, zero-padded), then 15 bands of 164 bytes (the lowest level, then
10 entries of four signed 32-bit values). Groups and bands not listed stay
zero.
"""
import os
import struct
import sys

GROUPS, RECORD, BAND, NAME_UNITS, BANDS, ENTRIES = 45, 2560, 164, 50, 15, 10


def fail(path, number, text):
    raise SystemExit(f"{path}:{number}: {text}")


def build(path):
    data = bytearray(GROUPS * RECORD)
    group = band = entry = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith(";;"):
                continue
            cells = line.split("\t")
            if cells[0] == "group" and len(cells) == 3:
                group, band = int(cells[1]), -1
                name = cells[2].encode("utf-16-le")
                if not 0 <= group < GROUPS or not cells[2] or len(name) > 2 * NAME_UNITS:
                    fail(path, number, "a group needs an index 0..44 and a name of 1..50 units")
                data[group * RECORD:group * RECORD + len(name)] = name
            elif cells[0] == "band" and len(cells) == 2 and group is not None:
                band, entry = band + 1, -1
                if band >= BANDS:
                    fail(path, number, "a group has at most 15 bands")
                struct.pack_into("<i", data, group * RECORD + 100 + band * BAND, int(cells[1]))
            elif cells[0] == "item" and len(cells) == 5 and group is not None and band >= 0:
                entry += 1
                if entry >= ENTRIES:
                    fail(path, number, "a band has at most 10 items")
                at = group * RECORD + 100 + band * BAND + 4 + 16 * entry
                struct.pack_into("<4i", data, at, *(int(c) for c in cells[1:]))
            else:
                fail(path, number, "expected group, band or item")
    return bytes(data)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    data = build(sys.argv[1])
    os.makedirs(os.path.dirname(sys.argv[2]), exist_ok=True)
    # Only a changed file is rewritten, so the tree's time stamps stay useful.
    if os.path.exists(sys.argv[2]):
        with open(sys.argv[2], "rb") as f:
            if f.read() == data:
                return
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
