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
dials, turns, page_open, page_close = run.dials, run.turns, run.page_open, run.page_close
home_restart_continue = run.home_restart_continue
ROPE, LADDER = "%s.rope" % run.V(2), "%s.ladder" % run.V(5)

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


def loose(item):
    w("tap %s" % run.loose(item), "settle", "expect %s hidden" % run.loose(item))


def opener(k, prize):
    """An opener close-up: its tap opener, the animation, the prize."""
    openh(k)
    w("tap %s.clickmc" % CU(k), "settle", "expect %s label a3" % CU(k))
    take(k, prize)
    down()


def code(k):
    """A puzzle close-up with a frame-cycle code: the nested close-up, each piece to its answer."""
    openh(k)
    w("tap %s.clickmc" % CU(k), "settle", "expect %s label a2" % CU(k))
    dials(k, turns(k))
    w("settle", "expect %s label a4" % CU(k), "expect %s.DownBtn visible" % S)


def on_page(item, hit, *checks):
    """Drags an item onto the open page's drop area."""
    w("drag %s.md%d %s.%s" % (INV, item, PAGE[0], hit), "settle", *checks)


PAGE = [None]


def page(item):
    PAGE[0] = page_open(item)
    return PAGE[0]


def part_one():
    """From view 1 of a new game to view 2 with m9's close-up open, the rope waiting for item 8."""
    w("expect %s label a1" % S, "expect inventory")

    w("", "# ---- m11, the clue close-up of m24 (step 38); m15, the four switches: item 2")
    right("a2")
    openh(11); w("tap %s.clickmc" % CU(11), "expect input off", "settle", "expect step 38 set",
                 "expect %s label a3" % CU(11)); down()
    right("a3")
    loose(11)
    openh(15); w("tap %s.clickmc" % CU(15), "settle", "expect %s label a2" % CU(15))
    for i in range(1, 5):
        w("tap %s.c%d" % (CU(15), i), "expect input off", "wait 599", "expect input off",
          "expect %s.c%d label a3" % (CU(15), i), "settle")
    w("expect step 13 set", "expect %s label a4" % CU(15))
    take(15, "obj2_0"); w("expect inventory 2 11"); down()

    w("", "# ---- m20 (no clue): item 22, the key of page 7: item 35; m24 (clue step 38): item 26, page 8: item 36")
    right("a4")
    code(20); w("expect step 12 set"); take(20, "obj22_0"); down()
    pg = page(22)
    w("tap %s.clickmc" % pg, "expect step 21 set", "expect %s label a2" % pg, "expect input on")
    w("tap %s.obj35_0" % pg, "settle", "expect inventory 35 2 11"); page_close()
    right("a5")
    w("expect %s unarmed" % H(22))
    code(24); w("expect step 26 set"); take(24, "obj26_0"); down()
    pg = page(26)
    w("tap %s.clickmc" % pg, "expect input off", "settle", "expect step 27 set", "expect %s label a3" % pg)
    w("tap %s.obj36_0" % pg, "settle", "expect inventory 36 35 2 11"); page_close()

    w("", "# ---- m16: item 7; the rope takes item 35 (after 300 ms); m9: item 11 gives item 12")
    left("a4"); left("a3")
    openh(16); take(16, "obj7_0"); w("expect inventory 7 36 35 2 11"); down()
    w("expect %s label a2" % LOOK(16), "expect %s unarmed" % H(16))
    left("a2")
    w("expect %s label a1" % ROPE, "drag %s.md35 %s.hitMc" % (INV, ROPE), "settle", "expect step 22 set",
      "expect %s label a2" % ROPE, "expect inventory 7 36 2 11")
    openh(9)


def part_two():
    """From m9's open close-up to the finish page."""
    drag(11, 9); w("expect step 9 set", "expect %s label a3" % CU(9)); take(9, "obj12_0")
    w("expect inventory 12 7 36 2"); down()

    w("", "# ---- page 6 (items 36, then 7): item 34; m5 (clue step 30); m7 takes item 2 and gives it back")
    page(12)
    on_page(36, "hitMc", "expect step 28 set", "expect %s label a3" % PAGE[0])
    on_page(7, "hitMc1", "expect step 29 set", "expect %s label a5" % PAGE[0])
    w("tap %s.obj34_0" % PAGE[0], "settle", "expect inventory 34 2"); page_close()
    left("a1")
    openh(5); drag(34, 5); w("expect step 30 set", "expect %s label a3" % CU(5)); down()
    w("expect %s armed" % H(5))
    openh(7); drag(2, 7)
    w("expect step 14 set", "expect step 18 set", "expect inventory 2", "expect %s label a3" % CU(7))
    take(7, "obj1_0"); w("expect inventory 1 2"); down()

    w("", "# ---- m13 (clue step 30): item 20, page 9: item 37; page 10 takes item 1: item 18")
    right("a2"); right("a3")
    code(13); w("expect step 24 set"); take(13, "obj20_0"); down()
    pg = page(20)
    w("tap %s.clickmc" % pg, "settle", "expect step 25 set", "tap %s.obj37_0" % pg, "settle", "expect inventory 37 1 2")
    page_close()
    loose(19)
    page(19)
    on_page(1, "hitMc", "expect step 16 set", "expect %s label a2" % PAGE[0])
    w("tap %s.obj18_0" % PAGE[0], "settle", "expect inventory 18 37 2"); page_close()

    w("", "# ---- m10: item 17; m6: item 8 for the rope; item 14")
    left("a2")
    openh(10); drag(18, 10); w("expect step 17 set"); take(10, "obj17_0"); down()
    left("a1")
    openh(6); drag(17, 6); w("expect step 20 set"); take(6, "obj8_0"); down()
    loose(14)
    w("expect inventory 14 8 37 2")

    w("", "# ---- the rope: item 8, then item 10 from m14; its chest, item 13")
    right("a2")
    w("drag %s.md8 %s.hitMc1" % (INV, ROPE), "settle", "expect step 23 set", "expect %s label a3" % ROPE)
    right("a3")
    openh(14); take(14, "obj10_0"); down()
    left("a2")
    w("drag %s.md10 %s.hitMc2" % (INV, ROPE), "expect input off", "settle", "expect step 31 set",
      "expect %s label a5" % ROPE, "tap %s.obj13_0" % ROPE, "settle", "expect inventory 13 14 37 2")

    w("", "# ---- m21 closes itself and leaves item 25 in the room; item 16; m19: item 21")
    right("a3"); right("a4")
    openh(21); drag(14, 21)
    w("expect step 39 set", "expect step 40 set", "expect %s absent" % CU(21), "expect %s label a2" % LOOK(21),
      "expect %s unarmed" % H(21), "expect %s.RightBtn visible" % S)
    w("tap %s.obj25_0" % LOOK(21), "settle", "expect %s.obj25_0 hidden" % LOOK(21), "expect inventory 25 13 37 2")
    loose(16)
    openh(19); take(19, "obj21_0"); down()
    w("expect inventory 21 16 25 13 37 2")

    w("", "# ---- m12: item 15, page 3: item 3; m8 takes item 3 and gives it back: item 9; page 4: item 33")
    left("a3"); left("a2")
    openh(12); drag(16, 12); w("expect step 7 set"); take(12, "obj15_0"); down()
    page(15)
    on_page(21, "hitMc", "expect step 8 set", "tap %s.obj3_0" % PAGE[0], "settle", "expect inventory 3 25 13 37 2")
    page_close()
    left("a1")
    openh(8); drag(3, 8); w("expect step 10 set", "expect step 32 set", "expect inventory 3 25 13 37 2")
    take(8, "obj9_0"); down()
    page(13)
    on_page(3, "hitMc", "expect step 11 set", "expect step 33 unset", "expect %s label a3" % PAGE[0])
    w("tap %s.obj33_0" % PAGE[0], "settle", "expect inventory 33 9 25 37 2"); page_close()

    w("", "# ---- page 5 (item 37): item 30; the copies of item 4 (m1, m2), items 5 and 6 (m3, m4); page 1")
    page(33)
    on_page(37, "hitMc", "expect step 34 set", "tap %s.obj30_0" % PAGE[0], "settle", "expect inventory 30 9 25 2")
    page_close()
    opener(1, "obj4_2"); w("expect %s.md4.stxt text \"1\"" % INV, "expect %s unarmed" % H(1))
    opener(2, "obj4_1"); w("expect %s.md4.stxt text \"2\"" % INV, "expect inventory 4 30 9 25 2")
    opener(3, "obj5_0"); opener(4, "obj6_0")
    page(6)
    on_page(5, "hitMc", "expect step 5 set", "expect %s label a2" % PAGE[0], "expect inventory 6 4 30 9 25 2")
    page_close()

    w("", "# ---- page 2: both copies, item 25, item 2 (each after 300 ms): item 27")
    page(9)
    on_page(4, "hitMc", "expect step 43 set", "expect %s.same1 label a2" % PAGE[0],
            "expect %s.same2 label a1" % PAGE[0], "expect %s.md4.stxt text \"1\"" % INV)
    on_page(4, "hitMc", "expect step 44 set", "expect %s label a2" % PAGE[0], "expect inventory 6 30 9 25 2")
    on_page(25, "hitMc1", "expect step 45 set", "expect %s label a3" % PAGE[0])
    on_page(2, "hitMc2", "expect step 15 set", "expect step 19 unset", "expect %s label a5" % PAGE[0],
            "expect inventory 6 30 9")
    w("tap %s.obj27_0" % PAGE[0], "settle", "expect inventory 27 6 30"); page_close()

    w("", "# ---- item 28; m17 (item 30 after 300 ms, then a tap): item 24; the ladder opens m22")
    right("a2"); loose(28); right("a3"); right("a4")
    openh(17); drag(30, 17); w("expect step 35 set", "expect %s label a2" % CU(17))
    w("tap %s.clickmc" % CU(17), "expect step 36 set", "expect %s label a3" % CU(17), "expect input on")
    take(17, "obj24_0"); down()
    right("a5")
    w("drag %s.md27 %s.hitMc" % (INV, LADDER), "settle", "expect step 46 set", "expect %s label a2" % LADDER,
      "expect %s armed" % H(22), "expect inventory 24 28 6")

    w("", "# ---- m22, the clue of m18 (step 47); m18: item 23; m25, m26 (staged): items 29 and 32")
    openh(22); w("tap %s.clickmc" % CU(22), "settle", "expect step 47 set"); down()
    w("expect %s armed" % H(22))
    left("a4")
    code(18); w("expect step 37 set"); take(18, "obj23_0"); down()
    right("a5")
    w("expect %s unarmed" % H(22))
    openh(25); drag(24, 25); w("expect step 41 set", "expect %s label a3" % CU(25))
    drag(28, 25, "hitMc1"); w("expect step 42 set", "expect %s label a5" % CU(25)); take(25, "obj29_0"); down()
    openh(26); drag(29, 26); w("expect step 48 set")
    drag(23, 26, "hitMc1"); w("expect step 49 set"); take(26, "obj32_0"); down()
    w("expect inventory 32 6")

    w("", "# ---- m23 (clue step 5; tap areas apart from the faces): item 6 leaves, item 31")
    code(23); w("expect step 6 set", "expect inventory 32")
    for i, f in enumerate(L.answer(23), 1):
        w("expect %s.b%d absent" % (CU(23), i))
    take(23, "obj31_0"); down()

    w("", "# ---- m27, the exit: items 31 and 32 (each after 300 ms); the thank-you clip; the finish page")
    openh(27); drag(31, 27); w("expect step 50 set", "expect %s label a2" % CU(27))
    # input stays off on every frame from the drop to the thank-you clip's end: the close-up's end
    # state leaves it off for the clip to take over
    w("drag %s.md32 %s.hitMc1" % (INV, CU(27)), "expect step 51 set", "expect input off",
      "repeat 10", "frames 1", "expect input off", "end",
      "expect %s absent" % CU(27), "expect step 52 set", "expect %s label a2" % LOOK(27),
      "expect %s.Thankyoumc visible" % LOOK(27), "expect input off", "expect FinPage label empty",
      "settle 5000", "expect FinPage label a3", "expect SelectionMc label empty", "expect input on",
      "expect FinPage.again_btn armed", "expect FinPage.hm_btn armed", "expect step 52 unset", "expect inventory")


def header(what):
    w("# Level 3 from the title page to its finish page \"a3\" along one solution%s. Checks on the way:" % what,
      "# the clue close-ups, the switches (input off 600 ms after each tap), the codes, the rope's three",
      "# stages, the guards of items 2 and 3, page 2's copies, m21 closing itself, the ladder unlocking",
      "# m22, the exit and the thank-you clip.", *SHELL_PATHS, "")


views_run()

header("")
new_game()
part_one()
part_two()
save("level3_playthrough.script")

header(", stopped midway with m9's close-up open (home dialog, app restart) and continued")
new_game()
part_one()
w("", "# ---- stopped with m9 open: home, the app killed and started again, continue")
home_restart_continue()
w("expect %s label a2" % S, "expect %s visible" % CU(9), "expect %s.DownBtn visible" % S,
  "expect %s.RightBtn hidden" % S, "expect %s label a2" % ROPE, "expect inventory 7 36 2 11",
  "# the rope waits for item 8 but registers nothing while the close-up is open",
  "wait 400", "settle")
part_two()
save("level3_continue.script")
