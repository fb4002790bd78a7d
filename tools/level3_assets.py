#!/usr/bin/env python3
"""Writes level 3's authored clips (assets/level3/*.json) with placeholder art.

The level's facts (views, hotspots, close-ups, items, pages, the in-room clips) are in
tools/levels/level3.json; this script adds level 3's puzzle pieces, its rope and ladder and the
thank-you clip, and has tools/gen_common.py build the rest.
Run it from anywhere after changing either: python3 tools/level3_assets.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import json  # noqa: E402

import gen_common as g  # noqa: E402
from gen_common import cap, layer, rect  # noqa: E402

L = g.Level(3)
with open(L.path) as fh:
    ROOMS = json.load(fh)["rooms"]
art = g.Art(L)

art.items()
art.inventory()
art.view_buttons()

# ------------------------------------------------------------------ parts

art.doors()
# Page 2's two markers: empty, or holding a copy of the counted item.
art.marker("same", "empty", L.items[L.counted["item"]])
# The code pieces: faces 1 to W - 1, frame W (the wrap frame) never shown.
art.dial("dial9", 9, False)    # m13: W 10
art.dial("dial10", 10, False)  # m18: W 11
art.dial("dial6", 6, False)    # m24: W 7
art.dial("cdial4", 4, True)    # m20: W 5
art.dial("cdial5", 5, True)    # m23's faces: W 6
art.part_sym("taparea", art=[layer([rect(0, 0, 70, 50, "#ffffff", "#000000", 0.6, 2)], [cap("tap", 0, 14, 70, 22, 16)])])

# m15's switches: frame 1 at rest (off), its animation from frame 2, and the switched state "a3",
# the last frame, on which the timeline rests.
SWITCH_ANIM = 6
art.part_sym("switch", frames=2 + SWITCH_ANIM, labels=[["a1", 1], ["a2", 2], ["a3", 2 + SWITCH_ANIM]], stops=["a3"],
             art=[layer([rect(0, 0, 70, 90, "#999999", "#000000", width=2)], [cap("off", 0, 30, 70, 30, 18)], 1),
                  layer([rect(0, 0, 70, 90, "#ffd966", "#000000", width=2)], [cap("...", 0, 30, 70, 30, 18)],
                        [2, 1 + SWITCH_ANIM]),
                  layer([rect(0, 0, 70, 90, "#93c47d", "#274e13", width=3)], [cap("ON", 0, 30, 70, 30, 20)],
                        2 + SWITCH_ANIM)])

# The in-room clips: the rope of view 2 and the ladder of view 5, built like small close-ups.
for name in ("rope", "ladder"):
    room = ROOMS[name]
    art.maker(name, lambda name=name, room=room: art.closeup("room.json", L.prefix + name, room,
                                                             size=tuple(room["size"])))

art.closeups()

# The exit m27's room look plays the thank-you clip.
art.thank_you()

art.views()
art.pages()
art.scene()
art.write(g.out_dir("assets/level3"), {"exit.json": "Level 3's thank-you clip.",
                                       "room.json": "Level 3's in-room clips: the rope of view 2 and the ladder of view 5."})
