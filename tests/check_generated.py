#!/usr/bin/env python3
"""Runs a level's generators into a temporary folder and compares what they write with the
committed files: assets/level<N>/*.json from tools/level<N>_assets.py, tests/level<N>/*.script
from tools/level<N>_scripts.py and src/com/level<N>/Level<N>Facts.h from tools/level_facts.py.
Fails on any difference, naming the first differing file and line, and on a file that only one
side has.

    python3 tests/check_generated.py N
"""
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def first_difference(committed, generated):
    """The first line (numbered from 1) on which two files differ, with both sides' text."""
    with open(committed, "rb") as fh:
        a = fh.read().split(b"\n")
    with open(generated, "rb") as fh:
        b = fh.read().split(b"\n")
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else None
        y = b[i] if i < len(b) else None
        if x != y:
            return i + 1, x, y
    return None


def show(line):
    return "(no line: the file ends)" if line is None else line.decode("utf-8", "replace")[:200]


def compare(generator, committed_dir, generated_dir, pattern):
    """The differences between the committed files and the generated ones, first differing first."""
    rel = os.path.relpath(committed_dir, ROOT)
    committed = {os.path.basename(p) for p in glob.glob(os.path.join(committed_dir, pattern))}
    generated = {os.path.basename(p) for p in glob.glob(os.path.join(generated_dir, pattern))}
    problems = []
    for name in sorted(committed | generated):
        path = os.path.join(rel, name)
        if name not in generated:
            problems.append("%s is committed, but %s does not write it" % (path, generator))
        elif name not in committed:
            problems.append("%s writes %s, which is not committed" % (generator, path))
        else:
            diff = first_difference(os.path.join(committed_dir, name), os.path.join(generated_dir, name))
            if diff:
                line, a, b = diff
                problems.append("%s differs from what %s writes, first on line %d:\n  committed: %s\n  generated: %s"
                                % (path, generator, line, show(a), show(b)))
    return problems


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.exit("usage: check_generated.py LEVEL")
    n = int(sys.argv[1])
    runs = [("tools/level%d_assets.py" % n, [], "assets/level%d" % n, "*.json"),
            ("tools/level%d_scripts.py" % n, [], "tests/level%d" % n, "*.script"),
            ("tools/level_facts.py", [str(n)], "src/com/level%d" % n, "Level%dFacts.h" % n)]
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, (generator, args, committed, pattern) in enumerate(runs):
            out = os.path.join(tmp, str(i))
            done = subprocess.run([sys.executable, "-B", os.path.join(ROOT, generator)] + args + [out],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if done.returncode != 0:
                problems.append("%s failed (exit code %d):\n%s" % (generator, done.returncode, done.stdout))
                continue
            problems += compare(generator, os.path.join(ROOT, committed), out, pattern)
    if problems:
        print("FAIL: " + problems[0])
        if len(problems) > 1:
            print("and %d more:" % (len(problems) - 1))
            for p in problems[1:]:
                print("- " + p.split("\n")[0])
        print("These files come from tools/level%d_*.py, tools/level_facts.py and tools/levels/level%d.json:"
              " change those, never the files, and run the generators again." % (n, n))
        return 1
    print("level %d: the committed files are what the generators write" % n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
