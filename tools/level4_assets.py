#!/usr/bin/env python3
"""Writes level 4's authored clips (assets/level4/*.json) with placeholder art.

The level's facts (views, hotspots, close-ups, items, pages) are in tools/levels/level4.json; this
script adds level 4's puzzle pieces (the code dials, the bells of the click count, the turning ring's
tiles, pointer and button, m20's markers) and has tools/gen_common.py build the rest.
Run it from anywhere after changing either: python3 tools/level4_assets.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402
from gen_common import cap, layer, rect  # noqa: E402

L = g.Level(4)
art = g.Art(L)

art.items()
art.inventory()
art.view_buttons()

# ------------------------------------------------------------------ parts

art.doors()
# m20's three markers: empty, or holding a copy of the counted item.
art.marker("same", "empty", L.items[L.counted["item"]])
art.look_marker("looksame", g.item_colour(L.items[L.counted["item"]], L.counted["item"]))  # the same, small on m20's look
# The code pieces: faces 1 to W - 1, frame W (the wrap frame) never shown.
art.dial("dial9", 9, False)    # m1: W 10
art.dial("dial10", 10, False)  # m4: W 11
# m6's bells: each counts the taps on it; the art shows no count.
art.part_sym("bell", art=[layer([g.ellipse(0, 0, 120, 120, "#ffd966", "#7f6000")], [cap("bell - tap", 0, 50, 120, 20, 16)])])
# m15's ring: eight tiles showing faces 1 to 5 (5 the ring's blank face), centred on their places;
# the pointer points up at 0 degrees (at m1) and turns about its base; the turning button.
FACES = [("1", "#e06666"), ("2", "#f6b26b"), ("3", "#93c47d"), ("4", "#6fa8dc"), ("5", "#eeeeee")]
art.part_sym("tile", frames=len(FACES),
             art=[layer([rect(-26, -26, 52, 52, fill, "#000000", width=2)], [cap(text, -26, -16, 52, 32, 26)], f)
                  for f, (text, fill) in enumerate(FACES, 1)])
art.part_sym("pointer", art=[layer([rect(-4, -28, 8, 26, "#cc0000", "#660000", width=1),
                                    {"poly": [[-10, -26], [10, -26], [0, -38]], "fill": "#cc0000"}])])
art.part_sym("turn", art=[layer([rect(0, 0, 100, 60, "#f1c232", "#7f6000", width=2)], [cap("turn", 0, 18, 100, 24, 20)])])

art.closeups()
art.views()
art.pages()
art.scene()
art.write(g.out_dir("assets/level4"))
