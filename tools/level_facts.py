#!/usr/bin/env python3
"""Writes a level's facts as the game's code reads them: src/com/level<N>/Level<N>Facts.h, from
tools/levels/level<N>.json, the one place where the facts that both the code and the clips need are
written (the numbers of items and hotspots, the views' hotspots and loose pickups, the window
pages' items, the counted item, the prize pictures of the room looks, the pickups of the
close-ups, and the answers the puzzles check, under the names the facts file gives them).

    python3 tools/level_facts.py N [OUT_DIR]

OUT_DIR defaults to src/com/level<N>; tests/check_generated.py writes into a temporary folder and
compares.
"""
import os
import sys

import gen_common


def pickups(ps):
    return "{" + ", ".join("{%d, %d}" % (p["item"], p.get("copy", 0)) for p in ps) + "}"


def prizes(level, k):
    """Hotspot k's prize pictures: the look's prizes, in order."""
    return level.hotspots[k]["look"].get("prizes", [])


def gives(level, k):
    """The pickups of hotspot k's close-up, each once, in the order they are placed."""
    out = []
    for c in level.hotspots[k]["closeup"]["children"]:
        if "item" in c and (c["item"], c.get("copy", 0)) not in [(p["item"], p.get("copy", 0)) for p in out]:
            out.append(c)
    return out


def answers(level):
    """The declarations of the answers the code checks, under the names the facts file gives them:
    a list of numbers as a one-based table, a tap sequence (`answer_text`: the buttons' prefix, or
    names given whole) as the text its entry is compared with."""
    out = []
    for k in sorted(level.hotspots):
        h = level.hotspots[k]
        if "answer_name" not in h:
            continue
        a, name = h["answer"], h["answer_name"]
        if "answer_text" in h:
            text = "".join("%s%s" % (h["answer_text"], x) for x in a)
            out.append('inline const std::string %s = "%s";  // m%d' % (name, text, k))
        else:
            level.check(all(isinstance(x, int) for x in a), "m%d's answer %s is not a list of numbers" % (k, name))
            out.append("inline const tbl::Ints %s = tbl::one({%s});  // m%d" % (name, ", ".join(str(x) for x in a), k))
    return out


def per_hotspot(level, hotspots, field, what, pickups_of):
    """A table of pickups with one row per hotspot (index k: hotspot k)."""
    lines = ["        // hotspot k (index k): " + what, "        .%s =" % field, "            {", "                {},"]
    for k in range(1, hotspots + 1):
        lines.append("                %s,  // m%d" % (pickups(pickups_of(level, k)) if k in level.hotspots else "{}", k))
    return lines + ["            },"]


def write(n, out):
    level = gen_common.Level(n)
    counted = level.counted or {"item": 0, "copies": 0}
    hotspots = max(level.hotspots)
    lines = [
        "#pragma once",
        "// Level %d's facts, as tools/levels/level%d.json gives them. Written by tools/level_facts.py:" % (n, n),
        "// change the facts file and run it again (the test generated.level%d fails on any difference)." % n,
        "#include <string>",
        "",
        '#include "com/level/Facts.h"',
        '#include "platform/tables.h"',
        "",
        "namespace level%d {" % n,
        "",
        "constexpr int kItems = %d;     // item ids 1 to %d" % (len(level.items), len(level.items)),
        "constexpr int kHotspots = %d;  // hotspots m1 to m%d" % (hotspots, hotspots),
        "constexpr int kPages = %d;     // window pages in_1 to in_%d" % (len(level.pages), len(level.pages)),
        "constexpr int kCountedItem = %d, kCountedCopies = %d;  // the counted item (0: none)"
        % (counted["item"], counted["copies"]),
        "",
        "// The answers the level's puzzles check (a code's faces from the first piece on, an order,",
        "// the item each slot takes, a tap sequence's text).",
    ] + answers(level) + [
        "",
        "inline const lvl::Facts& facts() {",
        "    static const lvl::Facts f{",
        "        .level = %d," % n,
        "        .scene = \"%s\"," % level.scene,
        "        .items = kItems,",
        "        .hotspots = kHotspots,",
        "        .countedItem = kCountedItem,",
        "        .countedCopies = kCountedCopies,",
        "        // view v: its hotspots first to last, its loose pickups {item, copy}",
        "        .views =",
        "            {",
    ]
    for v in level.views:
        first, last = v["hotspots"]
        lines.append("                {%d, %d, %d, %s},  // %s" % (v["id"], first, last, pickups(v.get("loose", [])), v["name"]))
    lines += [
        "            },",
        "        // page i: the item that opens it",
        "        .pages = {%s}," % ", ".join("{%d, %d}" % (i, level.pages[i]["item"]) for i in sorted(level.pages)),
    ]
    lines += per_hotspot(level, hotspots, "prizes", "the prize pictures {item, copy} of its room look", prizes)
    lines += per_hotspot(level, hotspots, "gives", "the pickups {item, copy} of its close-up", gives)
    lines += [
        "    };",
        "    return f;",
        "}",
        "",
        "}  // namespace level%d" % n,
        "",
    ]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "Level%dFacts.h" % n), "w") as fh:
        fh.write("\n".join(lines))


def main():
    if len(sys.argv) not in (2, 3) or not sys.argv[1].isdigit():
        sys.exit("usage: level_facts.py N [OUT_DIR]")
    n = int(sys.argv[1])
    out = sys.argv[2] if len(sys.argv) == 3 else os.path.join(gen_common.ROOT, "src", "com", "level%d" % n)
    write(n, out)


if __name__ == "__main__":
    main()
