#!/usr/bin/env python3
"""Writes level 3's scripted runs (tests/level3/*.script) for the headless driver.

The runs are long and regular (five views in a line, dials, switches); this script writes them with
the level's facts (tools/levels/level3.json: which view holds a hotspot, which page an item opens,
the codes' answers) and the moves of tools/gen_common.py.
Run it from anywhere after changing either: python3 tools/level3_scripts.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402

L = g.Level(3)
run = g.Runs(L, g.out_dir("tests/level3"))
# The paths and moves of the run being written, under short names.
S, INV, H, CU, LOOK, w = run.S, run.INV, run.H, run.CU, run.LOOK, run.w
right, left, openh, down, take, drag = run.right, run.left, run.openh, run.down, run.take, run.drag
new_game, save = run.new_game, run.save

SHELL_PATHS = ("# Shell paths: play_btn, next_btns, LevelSelectMc.RArr and .l3, SelectionMc.play_btn, .loadbtn and",
               "# .hm_btn, HomeMc.hmeYesBtn, pannals.content3 (its first four places in view), FinPage.")


def buttons(v):
    """The arrows of view v: right in views 1 to 4, left in views 2 to 5, never up or down."""
    w("expect %s.RightBtn %s" % (S, "visible" if v < 5 else "hidden"),
      "expect %s.LeftBtn %s" % (S, "visible" if v > 1 else "hidden"),
      "expect %s.UpBtn hidden" % S, "expect %s.DownBtn hidden" % S)


def views_run():
    w("# Level 3: the five views in a line and their arrows; m22 locked until the ladder.", *SHELL_PATHS, "")
    new_game()
    w("expect %s label a1" % S, "expect inventory")
    buttons(1)
    for v in range(2, 6):
        right("a%d" % v)
        buttons(v)
    w("expect %s unarmed" % H(22), "expect %s armed" % H(23), "expect %s.ladder label a1" % run.V(5))
    for v in range(4, 0, -1):
        left("a%d" % v)
        buttons(v)
    openh(1)
    w("expect %s.DownBtn visible" % S, "expect %s.RightBtn hidden" % S, "expect %s.CloseBtn hidden" % S)
    down()
    w("expect %s label a1" % S)
    buttons(1)
    save("level3_views.script")


views_run()
