#!/usr/bin/env python3
"""Writes level 2's authored clips (assets/level2/*.json) with placeholder art.

The level's facts (views, hotspots, close-ups, items, pages) are in tools/levels/level2.json; this
script adds level 2's own parts (code buttons and dials, the swap's tokens, the slot markers, page
2's bottles, page 10's pieces, walls and key, the rope and the lamp of view 1) and has
tools/gen_common.py build the rest.
Run it from anywhere after changing either: python3 tools/level2_assets.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402
from gen_common import cap, child, ellipse, layer, rect  # noqa: E402

L = g.Level(2)
art = g.Art(L)
P = L.prefix

art.items()
art.inventory()
art.view_buttons()

# ------------------------------------------------------------------ parts

art.doors()
# Code buttons 1 … 30 (m5 uses 1 to 3, m29 all): frame 1 up, frame 2 pressed.
for k in range(1, 31):
    art.code_button("numbutton%d" % k, str(k))
# The frame-cycle codes' dials: one numbered face per frame, then the frame that turns back to 1.
for faces in sorted({2, 3, 4, 5, 6, 8}):
    art.dial("dial%d" % faces, faces, False)
art.part_sym("token", frames=5,
             art=[layer([rect(-40, -40, 80, 80, "#cfe2f3", "#073763", width=2)], [cap(str(f), -40, -20, 80, 40, 32)], f)
                  for f in range(1, 6)])
# The slot markers of the two multi-item targets: empty, or holding their item.
art.marker("slot1", "ring: empty", L.items[14])
art.marker("slot2", "coin: empty", L.items[28])
for k, n in enumerate([12, 13, 37], 1):
    art.marker("ball%d" % k, "hole %d" % k, L.items[n])
    art.look_marker("lookball%d" % k, g.item_colour(L.items[n], n))  # the same, small on m28's look
# View 1's rope (waits for the grappling hook on "a1", hangs down on "a2") and lamp (n1).
# The beam's name above its drop area, and above the rope once it hangs down.
rope_hit = art.hit("hang the grappling hook here", (80, 72))
art.part_sym("rope", frames=7, labels=[["a1", 1], ["a2", 7]],
             art=[layer([rect(0, 0, 90, 100, "#d9d2e9", "#20124d", width=2)], [cap("rope beam", 0, 3, 90, 20, 12)], [1, 6]),
                  layer([rect(0, 0, 90, 100, "#ffffff", "#20124d", 0.2, 2), rect(40, 24, 10, 76, "#8b5a2b")],
                        [cap("rope down", 0, 3, 90, 20, 12)], 7)],
             children=[child("hitMc", rope_hit, 5, 24, frames=[1, 6])])
art.part_sym("lamp", frames=2, labels=["a1", "a2"],
             art=[layer([rect(0, 0, 90, 40, "#666666", "#000000")], [cap("lamp: off", 0, 10, 90, 20, 13, "#ffffff")], 1),
                  layer([rect(0, 0, 90, 40, "#ffd966", "#7f6000")], [cap("lamp: lit", 0, 10, 90, 20, 13)], 2)])
# Page 2's bottles: closed with a cork to tap ("a1"), open with the bottle's vial ("a2").
for k, n in enumerate([42, 43, 44], 1):
    cork = art.part_sym("cork%d" % k, art=[layer([rect(0, 0, 60, 40, "#b45f06", "#3d2610", width=2)],
                                               [cap("cork - tap", 0, 10, 60, 20, 12, "#ffffff")])])
    art.part_sym("bottle%d" % k, frames=2, labels=["a1", "a2"],
                 art=[layer([rect(0, 40, 100, 160, "#d0e0e3", "#0c343d", width=2)], [cap("bottle %d" % k, 0, 170, 100, 20, 13)])],
                 children=[child("ClickMc", cork, 20, 0, frames=1), child("obj%d_0" % n, "%sobj%d" % (P, n), 50, 110, frames=2)])
# Page 10: four pieces (ellipses, so a box over the socket is not yet a fit), the walls, the key
# with its socket dd, the fitted head.
for k in range(1, 5):
    art.part_sym("piece%d" % k, art=[layer([ellipse(-22, -22, 44, 44, "#c27ba0" if k != 3 else "#6fa8dc", "#20124d")],
                                           [cap("piece %d" % k, -20, -8, 40, 16, 10)])])
wall_v = art.part_sym("wall_v", art=[layer([rect(0, 0, 15, 220, "#990000", "#330000")])])
wall_h = art.part_sym("wall_h", art=[layer([rect(0, 0, 115, 15, "#990000", "#330000")])])
art.part_sym("walls", children=[child("hit1", wall_v, 130, 40), child("hit2", wall_v, 250, 100), child("hit3", wall_v, 370, 40),
                                child("hit4", wall_h, 385, 95)])
socket = art.part_sym("socket", art=[layer([rect(0, 0, 30, 30, "#000000", "#ffffff")])])
art.part_sym("key", art=[layer([rect(0, 0, 60, 80, "#ffd966", "#7f6000", width=2)], [cap("key", 0, 60, 60, 16, 12)])],
             children=[child("dd", socket, 15, 25)])
art.part_sym("keyhead", art=[layer([rect(0, 0, 100, 24, "#38761d", "#274e13")], [cap("key head fitted", 0, 4, 100, 16, 12, "#ffffff")])])



def token_links(t):
    """m20's links between its tokens as faint lines, and each token's number beside it."""
    at = L.children(20)
    pos = {k: at["m%d" % k]["at"] for k in range(1, 9)}
    links = [(1, 5), (1, 7), (2, 5), (2, 6), (3, 6), (3, 8), (4, 7), (4, 8)]  # the level's link table
    return [layer([g.thin_line(*pos[a], *pos[b]) for a, b in links],
                  [cap("tile %d" % k, x - 40, y + 42, 80, 16, 13, "#ffffff") for k, (x, y) in sorted(pos.items())],
                  frames=t.span("a3"))]


art.closeups(extra_art={20: token_links})

# The exit m37's room look plays the thank-you clip.
art.thank_you()

art.views()
art.pages()
art.scene()
art.write(g.out_dir("assets/level2"), {"exit.json": "Level 2's thank-you clip."})
