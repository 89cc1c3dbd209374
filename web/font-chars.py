#!/usr/bin/python3
"""Prints, as pyftsubset's --unicodes list, the characters the game can draw:
printable ASCII and Latin-1 (a typed name), and every other character written
in the game's own string literals, as itself or as a \\u escape (the suits)."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
chars = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
literal = re.compile(r'"(?:[^"\\\n]|\\.)*"')
escape = re.compile(r'\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})')
for folder in ("platform", "table", "betting", "player", "rewards", "screens", "services", "effects", "content", "app"):
    for f in (root / folder).rglob("*"):
        if f.suffix not in (".cpp", ".h"):
            continue
        for s in literal.findall(f.read_text(encoding="utf-8", errors="replace")):
            chars.update(ord(c) for c in s if ord(c) > 0x7F)
            chars.update(int(m.group(1) or m.group(2), 16) for m in escape.finditer(s))
chars.add(0xFFFD)  # what a broken name shows
print(",".join("U+%04X" % c for c in sorted(chars)))
