#!/usr/bin/env python3
"""The shell knows no level: no file of src/com/shell names a level (its number, its classes or
clips), nor a level's item, hotspot or step. Every per-level fact reaches the shell from the
levels' descriptions when they are registered. Comments may give examples; the code may not.

    python3 tests/check_shell_names_no_level.py [SRC_DIR]

Exits 1 listing every place that does, 0 when there is none.
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What naming a level looks like in code, each with why it is refused.
PATTERNS = [
    (re.compile(r"\b(?:LEVEL|Level|level|Globe|GLOBE|content|called|sublevel|subLEVEL)_?[0-9]"),
     "names a level by its number"),
    (re.compile(r'"m[0-9]+(?:_[0-9])?"'), "names a level's hotspot or close-up"),
    (re.compile(r'"(?:obj|md)[0-9]+'), "names a level's item clip"),
    (re.compile(r"\b(?:levelNum\(\)|n)\s*[!=]=\s*[1-9][0-9]*\b"), "tests the level number"),
    (re.compile(r"\b(?:HitProcessArr|ObjectTakeArr|CompleteArr|MHitArr1?|MHitObjArr1?|MHitValArr|MPHitArr)\b\)?"
                r"\s*(?:,\s*|\[\s*)[0-9]+\s*[],)]"),
     "reads a level's step, item, hotspot or slot by its number"),
    (re.compile(r"\b(?:INWIND_INT|CollectNum|HIT_ID|PanNum|TopCount)\s*[!=]=\s*[1-9][0-9]*\b"),
     "compares with a level's item or hotspot number"),
    (re.compile(r'"OBJECT[0-9]'), "names a level's counted item"),
]


def code_of(text):
    """The text with its comments blanked out (string literals kept), line for line."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text[i] in "\"'":
            q, j = text[i], i + 1
            while j < n and text[j] != q:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def problems_in(src):
    found = []
    for path in sorted(glob.glob(os.path.join(src, "com", "shell", "*"))):
        if not path.endswith((".h", ".cpp")):
            continue
        with open(path, encoding="utf-8") as fh:
            lines = code_of(fh.read()).split("\n")
        for number, line in enumerate(lines, 1):
            for pattern, why in PATTERNS:
                m = pattern.search(line)
                if m:
                    found.append("%s:%d: %s (%s)" % (os.path.relpath(path, os.path.dirname(src)), number, why, m.group(0)))
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "src")
    found = problems_in(src)
    if found:
        print("The shell names a level; its facts belong in the level's description:")
        for f in found:
            print("  " + f)
        return 1
    print("no file of the shell names a level")
    return 0


if __name__ == "__main__":
    sys.exit(main())
