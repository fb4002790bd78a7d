#!/usr/bin/env python3
"""Writes level 5's authored clips (assets/level5/*.json) with placeholder art.

The level's facts (views, hotspots, close-ups, items, pages, the in-room clips and the sliding grid
of m37) are in tools/levels/level5.json; this script adds level 5's puzzle pieces, its in-room
clips and the grid's cells, goals, blocks, pieces and buttons, and has tools/gen_common.py build
the rest.
Run it from anywhere after changing either: python3 tools/level5_assets.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import json  # noqa: E402

import gen_common as g  # noqa: E402
from gen_common import cap, child, ellipse, layer, rect  # noqa: E402

L = g.Level(5)
with open(L.path) as fh:
    FACTS = json.load(fh)
ROOMS, GRID = FACTS["rooms"], FACTS["grid"]
art = g.Art(L)

art.items()
art.inventory()
art.view_buttons()

# ------------------------------------------------------------------ parts

art.doors()
# m3's three slots (frame 1 empty, frame 2 filled), in the close-up and small in its room look;
# m37's four coin markers.
art.marker("stoneslot", "empty", "filled")
art.part_sym("lookslot", frames=2, labels=["a1", "a2"],
             art=[layer([rect(0, 0, 24, 24, "#dddddd", "#555555")], frames=1),
                  layer([rect(0, 0, 24, 24, "#93c47d", "#274e13")], frames=2)])
art.marker("same", "empty", L.items[L.counted["item"]])
# The frame-cycle codes' dials: m10 four faces (wrap frame 5), m25 and m27 ten (wrap frame 11).
art.dial("dial4", 4, False)
art.dial("dial10", 10, False)
# The tap-sequence buttons 1 … 10: frame 1 up, frame 2 pressed.
for k in range(1, 11):
    art.code_button("codebutton%d" % k, str(k))
# The chain's pull and the bomb machine's machine.
art.part_sym("pull", art=[layer([rect(0, 0, 80, 60, "#b7b7b7", "#000000", width=2)], [cap("pull - tap", 0, 20, 80, 20, 12)])])
art.part_sym("machine", art=[layer([rect(0, 0, 100, 60, "#666666", "#000000", width=2)],
                                   [cap("machine", 0, 20, 100, 20, 13, "#ffffff")])])

# ------------------------------------------------------------------ the sliding grid of m37
# Floor cells, the four gold goals and the dark block told apart; the pieces are red discs. Every
# cell and piece carries its overlap marker dd, a little inside the cell, so that a piece's dd
# overlaps the dd of the cell it stands on and no other.
C = GRID["cell"]
# The overlap marker draws nothing: it is there for its bounds.
dd = art.part_sym("dd", art=[layer([rect(4, 4, C - 8, C - 8, "#ffffff", None, 0)])])
for name, fill, line, text in [("cell", "#f3f3f3", "#999999", ""), ("goal", "#ffd966", "#7f6000", "goal"),
                               ("block", "#3d2610", "#000000", "X")]:
    art.part_sym(name, art=[layer([rect(0, 0, C, C, fill, line, width=1)],
                                  [cap(text, 0, C / 2 - 7, C, 14, 10, g.ink_on(fill))] if text else [])],
                 children=[child("dd", dd)])
for k in range(1, 5):
    art.part_sym("piece%d" % k, art=[layer([ellipse(3, 3, C - 6, C - 6, "#cc0000", "#660000")],
                                           [cap(str(k), 0, C / 2 - 8, C, 16, 13, "#ffffff")])],
                 children=[child("dd", dd)])
for k, text in enumerate(["down", "up", "right", "left"], 1):
    art.part_sym("arrow%d" % k, art=[layer([rect(0, 0, 50, 50, "#cfe2f3", "#073763", width=2)], [cap(text, 0, 17, 50, 16, 12)])])
for name, text, fill in [("resetbtn", "reset", "#f4cccc"), ("skipbtn", "skip", "#d9ead3")]:
    art.part_sym(name, art=[layer([rect(0, 0, 110, 50, fill, "#000000", width=2)], [cap(text, 0, 15, 110, 20, 16)])])


def grid_children():
    """m37's grid: cells hit1 … hit<cols × rows> row by row, the pieces m1 … on their start cells,
    the arrows arr1 … arr4, ResetBtn and SkipBtn, all on the grid's state."""
    x0, y0 = GRID["at"]
    cols, rows = GRID["cols"], GRID["rows"]
    at = {n: [x0 + C * ((n - 1) % cols), y0 + C * ((n - 1) // cols)] for n in range(1, cols * rows + 1)}
    span = GRID["span"]
    kids = []
    for n in range(1, cols * rows + 1):
        part = "goal" if n in GRID["goals"] else "block" if n in GRID["blocks"] else "cell"
        kids.append({"name": "hit%d" % n, "part": part, "at": at[n], "span": span})
    for k, n in enumerate(GRID["pieces"], 1):
        kids.append({"name": "m%d" % k, "part": "piece%d" % k, "at": at[n], "span": span})
    for k in range(1, 5):
        kids.append({"name": "arr%d" % k, "part": "arrow%d" % k, "at": GRID["arrows"]["arr%d" % k], "span": span})
    kids.append({"name": "ResetBtn", "part": "resetbtn", "at": GRID["ResetBtn"], "span": span})
    kids.append({"name": "SkipBtn", "part": "skipbtn", "at": GRID["SkipBtn"], "span": span})
    return kids


L.hotspots[37]["closeup"]["children"] += grid_children()

# The in-room clips of views 2, 3 and 5, built like small close-ups.
for name, room in ROOMS.items():
    art.maker(name, lambda name=name, room=room: art.closeup("room.json", L.prefix + name, room,
                                                             size=tuple(room["size"])))

art.closeups()
art.views()
art.pages()
art.scene()
art.write(g.out_dir("assets/level5"),
          {"room.json": "Level 5's in-room clips: the bomb machine, the chain, the exit gate, the chair and the lamp."})
