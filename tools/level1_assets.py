#!/usr/bin/env python3
"""Writes level 1's authored clips (assets/level1/*.json) with placeholder art.

The level's facts (views, hotspots, close-ups, items, pages) are in tools/levels/level1.json; this
script adds level 1's puzzle pieces and has tools/gen_common.py build the rest.
Run it from anywhere after changing either: python3 tools/level1_assets.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402
from gen_common import cap, ellipse, layer, rect, thin_line  # noqa: E402

L = g.Level(1)
art = g.Art(L)

art.items()
art.inventory()
art.view_buttons()

# ------------------------------------------------------------------ parts

art.doors()
# m2's four markers: empty, or holding a copy of the counted item.
art.marker("same", "empty", L.items[L.counted["item"]])
art.dial("dial10", 10, False)
art.dial("dial8", 8, False)
art.dial("cdial10", 10, True)
art.dial("cdial7", 7, True)

art.part_sym("token", frames=5,
             art=[layer([rect(-40, -40, 80, 80, "#cfe2f3", "#073763", width=2)], [cap(str(f), -40, -20, 80, 40, 32)], f)
                  for f in range(1, 6)])
art.part_sym("dot", art=[layer([ellipse(-14, -14, 28, 28, "#00c6c6", "#004d4d")])])
art.part_sym("layer")  # no art: a container code draws in
for k in range(1, 9):
    art.part_sym("button%d" % k,
                 art=[layer([ellipse(0, 0, 64, 64, "#f4cccc", "#660000")], [cap(str(k), 0, 18, 64, 28, 24)])])
# m17: the ball, the junction and four rods. Each rod stands 50 units beyond its marker k1 … k4, so it
# slides 50 units towards the junction to meet the ball there; the cross stands left of the title and
# the caption, so that the upright rods cross neither.
# The ball's and the junction's names lie on m17's backdrop, and on the glow of the part selected:
# a light backdrop, so that black reads on both.
on_box = g.ink_on(L.hotspots[17]["closeup"]["colour"])
art.part_sym("ball", art=[layer([ellipse(-16, -16, 32, 32, "#cc0000", "#330000")], [cap("ball", -30, 16, 60, 14, 11, on_box)])])
art.part_sym("junction", art=[layer([rect(-45, -8, 90, 16, "#666666"), rect(-8, -45, 16, 45, "#444444"),
                                     ellipse(-12, -12, 24, 24, "#999999")],
                                    [cap("junction", -40, 12, 80, 14, 11, on_box)])])
art.part_sym("rodv", art=[layer([rect(-8, -30, 16, 60, "#b7b7b7", "#000000")], [cap("rod", -20, -8, 40, 14, 10)])])
art.part_sym("rodh", art=[layer([rect(-40, -8, 80, 16, "#b7b7b7", "#000000")], [cap("rod", -20, -8, 40, 14, 10)])])
art.part_sym("spot", art=[layer([ellipse(-6, -6, 12, 12, "#ffffff", "#888888")])])

# m10's sockets, made with its close-up.
for k in range(1, 5):
    art.maker("socket%d" % k, lambda k=k: art.socket(k))


def viewer_screen():
    """m7's clue viewer: frame 1 the screen, frame k + 1 the clue of m10's slot k (the gem that fits)."""
    slots = L.answer(10)
    art.part_sym("NumOpenClip", frames=len(slots) + 1, labels=["a1"],
                 art=[layer([rect(0, 0, 200, 120, "#000000", "#cccccc", width=2)],
                            [cap("viewer - tap to look", 0, 50, 200, 20, 14, "#ffffff")], 1)] +
                     [layer([rect(-300, -150, 800, 480, "#0b1a2a", "#cccccc", width=2)],
                            [cap("%s: socket %d" % (L.items[item].capitalize(), k), -300, 60, 800, 40, 28,
                                 "#ffffff")], k + 1)
                      for k, item in enumerate(slots, 1)])


art.maker("NumOpenClip", viewer_screen)


def dot_lines(t):
    """m1's faint lines: every pair of dots its answer links, shown with the dots."""
    at = L.children(1)
    return [layer([thin_line(*at["c%d" % a]["at"], *at["c%d" % b]["at"]) for a, b in L.answer(1)], frames=t.span("a2"))]


art.closeups(extra_art={1: dot_lines})

# The exit m26's room look plays the thank-you clip.
art.thank_you()

art.views()
art.pages()
art.scene()
art.write(g.out_dir("assets/level1"), {"exit.json": "Level 1's thank-you clip."})
