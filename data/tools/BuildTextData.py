#!/usr/bin/env python3
"""Writes the UTF-16 tables of the runtime tree from their readable sources.

    BuildTextData.py SOURCE_DIR DEST_DIR

Sources below SOURCE_DIR (UTF-8, TAB-separated cells, LF or CR LF lines):

* NAME.ndt.txt / NAME.ntx.txt: one file, written to the same relative
  folder as NAME.ndt / NAME.ntx.
* NAME.tables.txt: several text tables in one source. Each table starts
  with a line "[file name]"; its lines follow. They are written into the
  folder NAME next to the source (LANG/ENG/TextMgr.tables.txt fills
  LANG/ENG/TextMgr/).

In both kinds, lines that begin with ";;" are notes of the source and are
left out. A first line "@ncr N" writes the file(s) with the 24-byte header
and the body transformed with parameter N (0..255), as the game's own data
build does; otherwise the files are plain UTF-16LE. Every file starts with
a byte-order mark and ends its lines with CR LF.
"""
import os
import struct
import sys


def encode_body(body: bytes, p: int) -> bytes:
    """The inverse of the readers' decoding: stored byte i is
    ((plain[i] ^ stored[i+1]) + p) mod 256, the last one plain ^ p."""
    n = len(body)
    out = bytearray(n)
    if n:
        out[n - 1] = body[n - 1] ^ p
        for i in range(n - 2, -1, -1):
            out[i] = ((body[i] ^ out[i + 1]) + p) & 0xFF
    return bytes(out)


def headed(body: bytes, p: int) -> bytes:
    header = b"NCR\0" + struct.pack("<HHII", 1, 1, len(body), p) + b"\0" * 8
    return header + encode_body(body, p)


def to_utf16(lines) -> bytes:
    text = "".join(line + "\r\n" for line in lines)
    return b"\xff\xfe" + text.encode("utf-16-le")


def read_source(path):
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\r\n") for line in f]
    ncr = None
    if lines and lines[0].startswith("@ncr"):
        ncr = int(lines[0].split()[1], 0)
        if not 0 <= ncr <= 255:
            raise SystemExit(f"{path}: the header parameter must be 0..255")
        lines = lines[1:]
    return [line for line in lines if not line.startswith(";;")], ncr


def write(path, lines, ncr):
    data = to_utf16(lines)
    if ncr is not None:
        data = headed(data, ncr)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Only a changed file is rewritten, so the tree's time stamps stay useful.
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def split_tables(path, lines):
    tables = []
    for line in lines:
        if line.startswith("[") and line.endswith("]") and "\t" not in line:
            tables.append((line[1:-1].strip(), []))
        elif tables:
            tables[-1][1].append(line)
        elif line.strip():
            raise SystemExit(f"{path}: text before the first [table]")
    for name, body in tables:
        while body and not body[-1].strip():
            body.pop()  # blank lines between tables belong to none
    return tables


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source, dest = sys.argv[1], sys.argv[2]
    for folder, _, files in os.walk(source):
        rel = os.path.relpath(folder, source)
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".tables.txt"):
                lines, ncr = read_source(path)
                out_folder = os.path.join(dest, rel, name[: -len(".tables.txt")])
                for table, body in split_tables(path, lines):
                    write(os.path.normpath(os.path.join(out_folder, table)), body, ncr)
            elif name.endswith(".ndt.txt") or name.endswith(".ntx.txt"):
                lines, ncr = read_source(path)
                write(os.path.normpath(os.path.join(dest, rel, name[: -len(".txt")])), lines, ncr)


if __name__ == "__main__":
    main()
