#!/usr/bin/env python3
"""Writes the C++ table of the built-in character kinds from its readable source.

    GenerateKindList.py KIND_LIST TEACH_LIST OUTPUT_CPP

KIND_LIST (UTF-8, TAB-separated cells, one kind per line, in slot order):
slot, code name, move speed, footprint size, second attribute word, model flag.

TEACH_LIST (same form, entries in the order they are added): slot, list
("MAKESKILL" for the craft-skill list, "LIFESKILL" for the life-skill list),
skill kind, skill code name, level limit (0 = no limit).

Lines that begin with ";;" are notes and empty lines are skipped. The sources
are checked (slots 1..2199 ascending and distinct, code names distinct, at
most 31 characters of capitals, digits and "_", values in range, every
teacher a listed kind with at most 7 entries per list, the row counts that
game/kind/KindListData.h declares); any fault stops the build with the file
name and line number. OUTPUT_CPP is rewritten only when its text changes.
"""
import os
import re
import sys

KIND_COUNT = 2051  # kKindListRowCount of game/kind/KindListData.h
TEACH_COUNT = 58  # kKindTeachRowCount
CODE = re.compile(r"^[A-Z0-9_]{1,31}$")


class SourceError(Exception):
    pass


def rows(path, cells):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith(";;"):
                continue
            parts = line.split("\t")
            if len(parts) != cells:
                raise SourceError(f"{path}:{number}: {len(parts)} cells, {cells} expected")
            yield number, parts


def number(path, line, text, low, high):
    if not re.fullmatch(r"[0-9]+", text) or not low <= int(text) <= high:
        raise SourceError(f"{path}:{line}: '{text}' is not a number in {low}..{high}")
    return int(text)


def read_kinds(path):
    kinds = []
    codes = set()
    last = 0
    for line, (slot, code, speed, footprint, word, model) in rows(path, 6):
        slot = number(path, line, slot, 1, 2199)
        if slot <= last:
            raise SourceError(f"{path}:{line}: slot {slot} is not above the previous slot {last}")
        last = slot
        if not CODE.match(code):
            raise SourceError(f"{path}:{line}: bad code name '{code}'")
        if code in codes:
            raise SourceError(f"{path}:{line}: code name {code} listed twice")
        codes.add(code)
        kinds.append((slot, code, number(path, line, speed, 0, 2**31 - 1),
                      number(path, line, footprint, 1, 2**31 - 1),
                      number(path, line, word, 0, 2**64 - 1), number(path, line, model, 0, 1)))
    if len(kinds) != KIND_COUNT:
        raise SourceError(f"{path}: {len(kinds)} kinds, {KIND_COUNT} expected")
    return kinds


def read_teaching(path, slots):
    entries = []
    per_list = {}
    for line, (slot, which, skill, code, limit) in rows(path, 5):
        slot = number(path, line, slot, 1, 2199)
        if slot not in slots:
            raise SourceError(f"{path}:{line}: slot {slot} is not a listed kind")
        if which not in ("MAKESKILL", "LIFESKILL"):
            raise SourceError(f"{path}:{line}: list '{which}' is neither MAKESKILL nor LIFESKILL")
        if not CODE.match(code):
            raise SourceError(f"{path}:{line}: bad skill code name '{code}'")
        key = (slot, which)
        per_list[key] = per_list.get(key, 0) + 1
        if per_list[key] > 7:
            raise SourceError(f"{path}:{line}: more than 7 entries for slot {slot}")
        entries.append((slot, which == "LIFESKILL", number(path, line, skill, 0, 255), code,
                        number(path, line, limit, 0, 255)))
    if len(entries) != TEACH_COUNT:
        raise SourceError(f"{path}: {len(entries)} entries, {TEACH_COUNT} expected")
    return entries


def render(kinds, entries):
    out = [
        "// The built-in kinds: slot, code name, move speed, footprint size, second",
        "// attribute word, model flag. Generated once from the kind list; kept in",
        "// slot order.",
        '#include "game/kind/KindListData.h"',
        "",
        "const KindListRow kKindListRows[kKindListRowCount] = {",
    ]
    for slot, code, speed, footprint, word, model in kinds:
        out.append(f'    {{{slot}, "{code}", {speed}, {footprint}, {word}u, {model}}},')
    out += ["};", "", "const KindTeachRow kKindTeachRows[kKindTeachRowCount] = {"]
    for slot, life, skill, code, limit in entries:
        out.append(f"    {{{slot}, {'true' if life else 'false'}, {skill}, {limit}}},  // {code}")
    out.append("};")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    kind_path, teach_path, output = argv[1:]
    try:
        kinds = read_kinds(kind_path)
        entries = read_teaching(teach_path, {k[0] for k in kinds})
    except (SourceError, OSError, UnicodeDecodeError) as error:
        print(f"GenerateKindList: {error}", file=sys.stderr)
        return 1
    text = render(kinds, entries)
    try:
        with open(output, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
