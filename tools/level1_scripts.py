#!/usr/bin/env python3
"""Writes level 1's scripted runs (tests/level1/*.script) for the headless driver.

The runs repeat long, regular stretches (dials, dots, the ball's 27 taps); this script writes them,
with the level's facts (tools/levels/level1.json: which view holds a hotspot, which page an item
opens, the puzzles' answers) and the moves of tools/gen_common.py.
Run it from anywhere after changing either: python3 tools/level1_scripts.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402

L = g.Level(1)
run = g.Runs(L, g.out_dir("tests/level1"))
# The paths and moves of the run being written, under short names.
S, INV, H, CU, LOOK, w = run.S, run.INV, run.H, run.CU, run.LOOK, run.w
right, left, openh, down, take, drag = run.right, run.left, run.openh, run.down, run.take, run.drag
dials, turns, page_open, page_close = run.dials, run.turns, run.page_open, run.page_close
new_game, leave, back, save = run.new_game, run.leave, run.back, run.save
home_restart_continue, deactivate_restart_continue = run.home_restart_continue, run.deactivate_restart_continue
TO_CHOOSER, PROLOGUE = run.TO_CHOOSER, run.PROLOGUE

SHELL_PATHS = ("# Shell paths: play_btn, next_btns, LevelSelectMc.RArr and .l1, SelectionMc.play_btn, .loadbtn and",
               "# .hm_btn, HomeMc.hmeYesBtn, pannals.content1 (its first four places in view), FinPage.")

# Items 22, 31 and 32 lie loose at the same place in their views, beside the window's pages: a tap
# on them takes them while a page shows.
LOOSE_EDGE = (662, 120)


def loose_beside_page(item, kept, inventory):
    """Takes a loose item while the page of item `kept` shows beside it: `kept` stays in the inventory
    (then `inventory`) and its page stays open."""
    w("# item %d lies loose in the view beside the page: taking it leaves item %d, whose prize waits" % (item, kept),
      "tapat %d %d" % LOOSE_EDGE, "settle", "expect %s hidden" % run.loose(item), "expect inventory " + inventory,
      "expect %s.InWind label a%d" % (S, L.page_of[kept]))


# ------------------------------------------------------------------ the play-through, in two halves


def first_half(window_taps=False):
    """From view 1 of a new game to view 1's left arrow (step 35). With window_taps, the loose item 31
    is taken while page in_2 shows beside it, and item 32 is left for the second half."""
    w("expect %s label a1" % S, "expect %s.RightBtn visible" % S, "expect %s.LeftBtn hidden" % S,
      "expect %s.DownBtn hidden" % S, "expect inventory")

    w("", "# ---- m27 (a door that plays), m21 (a drop target), m30 (self-closing): the way to view 2")
    right("a4"); right("a5"); right("a6")
    w("expect %s.RightBtn hidden" % S)
    openh(27); w("expect %s.DownBtn visible" % S, "expect %s.LeftBtn hidden" % S)
    w("tap %s.DoorMC" % CU(27), "expect %s.DoorMC absent" % CU(27), "settle", "expect step 1 set",
      "expect %s label a3" % CU(27))
    take(27, "obj23_0"); w("expect inventory 23"); down()
    left("a5"); left("a4")
    openh(21); w("expect step 2 unset"); drag(23, 21)
    w("expect step 2 set", "expect inventory", "expect %s label a3" % CU(21))
    take(21, "obj18_0"); w("expect inventory 18"); down()
    right("a5"); right("a6")
    openh(30); drag(18, 30)
    w("expect step 3 set", "expect step 4 set", "expect %s absent" % CU(30),
      "expect %s label a2" % LOOK(30), "expect %s.RightBtn visible" % S, "expect %s unarmed" % H(30))
    right("a2")
    if window_taps:
        run.later.add(32)
    else:
        w("tap %s" % run.loose(32), "settle", "expect inventory 32", "expect %s hidden" % run.loose(32))
    openh(8); w("expect step 7 set"); down()

    w("", "# ---- m4, the neighbour-swap puzzle (clue step 7): item 2; page in_1 (item 2 stays)")
    left("a6"); left("a5"); left("a4"); left("a1")
    openh(4)
    for a, b in SWAPS:
        w("tap %s.m%d" % (CU(4), a), "tap %s.m%d" % (CU(4), b), "wait 350", "settle")
    w("expect step 8 set", "expect %s label a2" % CU(4)); take(4, "obj2_0"); w("expect inventory 2 32"); down()
    pg = page_open(2)
    w("tap %s.doorMc" % pg, "settle", "expect step 9 set", "expect %s label a2" % pg, "expect %s.doorMc absent" % pg)
    page_close(); w("expect inventory 2 32")

    w("", "# ---- m29, the five-dial code (clue step 9): copies 3 and 4 of the coin; item 2 leaves")
    right("a4"); right("a5"); right("a6")
    openh(29); w("tap %s.doorMc" % CU(29), "settle", "expect %s label a2" % CU(29))
    dials(29, turns(29))
    w("expect step 10 set", "expect inventory 32", "wait 400", "settle", "expect %s label a4" % CU(29))
    take(29, "obj4_3"); w("expect inventory 4 32", "expect %s.md4.stxt text \"1\"" % INV)
    take(29, "obj4_4"); w("expect inventory 4 32", "expect %s.md4.stxt text \"2\"" % INV)
    down(); w("expect %s absent" % CU(29), "expect %s unarmed" % H(29))

    w("", "# ---- m23 (clue spot, step 5); m2 takes two copies on this visit")
    left("a5"); openh(23); w("expect step 5 set"); down()
    left("a4"); left("a1")
    openh(2)
    drag(4, 2)
    w("expect step 18 set", "expect %s.same1 label a2" % CU(2), "expect %s.md4.stxt text \"1\"" % INV,
      "expect %s label a1" % CU(2))
    drag(4, 2)
    w("expect step 19 set", "expect %s.same2 label a2" % CU(2), "expect inventory 32",
      "expect %s.same3 label a1" % CU(2))
    down()

    w("", "# ---- m6, the tap-order puzzle behind a door: copies 1 and 2")
    right("a4"); right("a5"); right("a6"); right("a2")
    openh(6); w("tap %s.doorMc" % CU(6), "settle")
    for b in ORDER:
        w("tap %s.b%d" % (CU(6), b))
    w("settle", "expect step 6 set", "expect %s label a4" % CU(6))
    take(6, "obj4_1"); take(6, "obj4_2"); w("expect inventory 4 32", "expect %s.md4.stxt text \"2\"" % INV)
    down(); w("expect %s absent" % CU(6))

    w("", "# ---- m16 (a door that plays; clue step 11); m2's second visit: the last two copies")
    left("a6"); left("a5"); left("a4")
    openh(16); w("tap %s.doorMc" % CU(16), "settle", "expect step 11 set", "expect %s label a3" % CU(16)); down()
    left("a1")
    openh(2); w("expect %s.same1 label a2" % CU(2), "expect %s.same2 label a2" % CU(2))
    drag(4, 2); w("expect step 20 set")
    drag(4, 2); w("expect step 21 set", "expect step 22 set", "expect %s label a2" % CU(2), "expect inventory 32")
    down(); w("expect %s armed" % H(2))

    w("", "# ---- m19 (two pickups), m17 (the ball-and-rods sequence), page in_2")
    right("a4")
    openh(19); take(19, "obj14_0"); take(19, "obj16_0"); w("expect inventory 16 14 32"); down()
    openh(17); w("tap %s.doorMc" % CU(17), "settle")
    ball_taps(BALL)
    w("wait 400", "settle", "expect step 17 set", "expect %s label a4" % CU(17))
    take(17, "obj12_0"); w("expect inventory 12 16 14 32"); down()
    pg = page_open(12)
    if window_taps:
        loose_beside_page(31, 12, "31 12 16 14 32")
    w("tap %s.doorMc" % pg, "settle", "expect step 24 set", "expect %s label a3" % pg)
    w("tap %s.obj25_0" % pg, "settle", "expect inventory 25 %s16 14 32" % ("31 " if window_taps else ""))
    page_close()

    w("", "# ---- m3, staged and self-closing: items 25 and 31; view 1's left arrow")
    left("a1"); openh(3); drag(25, 3); w("expect step 32 set", "expect %s label a3" % CU(3)); down()
    if not window_taps:
        right("a4"); w("tap %s" % run.loose(31), "settle", "expect inventory 31 16 14 32")
        left("a1")
    w("expect %s.LeftBtn hidden" % S)
    openh(3); w("expect %s label a3" % CU(3)); drag(31, 3)
    w("expect step 33 set", "expect step 35 set", "expect %s absent" % CU(3),
      "expect %s label a2" % LOOK(3), "expect %s.LeftBtn visible" % S, "expect inventory 16 14 32")


def second_half(m1_open=False, exit_cut=False, window_taps=False):
    """From view 1 with step 35 set to the finish page. With m1_open, m1's close-up is already open.
    With exit_cut, the app goes to the background and is killed while the exit plays. With
    window_taps, the loose items 32 and 22 are taken while the pages in_4 and in_5 show beside them."""
    w("", "# ---- m1, the dot-and-line puzzle behind a door: item 1; page in_4 (staged)")
    if not m1_open:
        openh(1)
    w("tap %s.doorMc" % CU(1), "settle")
    draw(DOT_LINKS)
    w("expect step 13 set", "wait 400", "settle", "expect %s label a3" % CU(1))
    take(1, "obj1_0"); w("expect inventory 1 16 14 32"); down()
    if window_taps:
        right("a4"); right("a5"); right("a6"); right("a2")
    pg = page_open(1)
    if window_taps:
        run.later.discard(32)
        loose_beside_page(32, 1, "32 1 16 14")
    w("drag %s.md32 %s.hitMc" % (INV, pg), "settle", "expect step 29 set", "expect %s label a3" % pg)
    w("tap %s.doorMc" % pg, "settle", "expect step 30 set", "expect %s label a5" % pg)
    w("drag %s.md16 %s.hitMc" % (INV, pg), "settle", "expect step 31 set", "expect %s label a6" % pg)
    w("tap %s.doorMc1" % pg, "settle", "expect step 34 set", "expect %s label a8" % pg)
    w("tap %s.obj28_0" % pg, "settle", "expect inventory 28 14"); page_close()

    w("", "# ---- page in_5 (item 28, then a door): item 29")
    if window_taps:
        left("a6"); left("a5")
    pg = page_open(14)
    if window_taps:
        loose_beside_page(22, 14, "22 28 14")
    w("drag %s.md28 %s.hitMc" % (INV, pg), "settle", "expect step 36 set", "tap %s.doorMc" % pg, "settle",
      "expect step 37 set", "tap %s.obj29_0" % pg, "settle", "expect inventory 29%s" % (" 22" if window_taps else ""))
    page_close()

    w("", "# ---- m9, the four-dial code (clue step 11): item 5; page in_3; m22, m25 (a double door)")
    if window_taps:
        right("a6"); right("a2")
    else:
        right("a4"); right("a5"); right("a6"); right("a2")
    openh(9); w("tap %s.doorMc" % CU(9), "settle")
    dials(9, turns(9))
    w("wait 400", "settle", "expect step 12 set"); take(9, "obj5_0")
    w("expect inventory 5 29%s" % (" 22" if window_taps else "")); down()
    left("a6"); left("a5")
    if not window_taps:
        w("tap %s" % run.loose(22), "settle", "expect inventory 22 5 29")
    pg = page_open(22)
    w("drag %s.md5 %s.hitMc" % (INV, pg), "settle", "expect step 25 set", "tap %s.obj26_0" % pg, "settle",
      "expect inventory 26 29")
    page_close()
    openh(22); w("tap %s.doorMc" % CU(22), "expect step 15 set", "expect %s label a2" % CU(22))
    take(22, "obj19_0"); down()
    openh(25); w("tap %s.doorMc" % CU(25), "tap %s.doorMc1" % CU(25), "expect step 16 set"); take(25, "obj21_0")
    w("expect inventory 21 19 26 29"); down()
    w("expect %s label a1" % CU(25), "expect %s.doorMc armed" % CU(25)); down()
    w("expect %s absent" % CU(25))

    w("", "# ---- view 3: m14 and m12 (drop targets)")
    left("a4"); left("a1"); left("a3")
    openh(14); drag(26, 14); w("expect step 26 set"); take(14, "obj11_0"); down()
    openh(12); drag(21, 12); w("expect step 28 set"); take(12, "obj9_0"); down()
    w("expect inventory 9 11 19 29")

    w("", "# ---- m24 and m5 (staged, the second item after 300 ms): item 3")
    left("a1"); right("a4"); right("a5")
    openh(24); drag(11, 24); w("expect step 27 set"); take(24, "obj20_0"); down()
    left("a4"); left("a1")
    openh(5); drag(20, 5); w("expect step 38 set", "expect inventory 9 19 29")
    drag(29, 5); w("expect step 39 set", "expect %s label a4" % CU(5)); take(5, "obj3_0"); down()
    w("expect inventory 3 9 19")

    w("", "# ---- m11 (a double door): item 8 now, item 7 later")
    left("a3")
    openh(11); w("tap %s.doorMc" % CU(11), "tap %s.doorMc1" % CU(11), "expect step 14 set")
    take(11, "obj8_0"); down(); down()
    w("expect inventory 8 3 9 19")

    w("", "# ---- m7, the clue viewer, and m10, the four-slot target")
    left("a1"); right("a4"); right("a5"); right("a6"); right("a2")
    # m7 shows the slot k of a gem in its state a<2k + 1>, and records it as step 39 + k; m10 takes a gem
    # in that slot only then. Slot 3's gem, the red one, is in m11 behind its inner door.
    openh(10); drag(8, 10, socket(8))
    w("expect step %d unset" % (39 + SLOT[8]), "expect inventory 8 3 9 19", "expect %s.%s frame 1" % (CU(10), socket(8)))
    down()
    for item in (8, 3, 19):
        slot = SLOT[item]
        openh(7); drag(item, 7); w("expect %s label a%d" % (CU(7), 2 * slot + 1))
        w("tap %s.NumOpenClip" % CU(7), "expect step %d set" % (39 + slot),
          "expect %s.NumOpenClip frame %d" % (CU(7), slot + 1))
        down(); w("expect %s.NumOpenClip frame 1" % CU(7), "expect %s visible" % CU(7)); down()
        w("expect %s absent" % CU(7))
    w("expect inventory 19 3 8 9")
    openh(10)
    drag(8, 10, socket(3)); w("expect inventory 19 3 8 9", "expect %s.%s frame 1" % (CU(10), socket(8)))
    drag(8, 10, socket(8))
    w("wait 400", "settle", "expect %s.%s frame 2" % (CU(10), socket(8)), "expect inventory 19 3 9")
    drag(3, 10, socket(3)); w("wait 400", "settle", "expect %s.%s frame 2" % (CU(10), socket(3)))
    drag(19, 10, socket(19)); w("wait 400", "settle", "expect %s.%s frame 2" % (CU(10), socket(19)), "expect inventory 9")
    w("expect %s label a1" % CU(10))
    down()
    left("a6"); left("a5"); left("a4"); left("a1"); left("a3")
    openh(11); w("tap %s.doorMc" % CU(11), "expect %s label a3" % CU(11)); take(11, "obj7_0"); down(); down()
    left("a1"); right("a4"); right("a5"); right("a6"); right("a2")
    openh(7); drag(7, 7)
    w("expect %s label a%d" % (CU(7), 2 * SLOT[7] + 1), "tap %s.NumOpenClip" % CU(7), "expect step %d set" % (39 + SLOT[7]))
    down(); down()
    openh(10); drag(7, 10, socket(7)); w("expect step 44 set", "expect %s label a2" % CU(10))
    take(10, "obj6_0"); down()
    w("expect %s unarmed" % H(7), "expect inventory 6 9")

    w("", "# ---- m20 (the seven-colour code, clue step 22): item 17; m13 (staged): item 10")
    left("a6"); left("a5"); left("a4")
    openh(20); w("tap %s.doorMc" % CU(20), "settle")
    dials(20, turns(20))
    w("wait 400", "settle", "expect step 23 set"); take(20, "obj17_0"); down()
    left("a1"); left("a3")
    openh(13); drag(6, 13); w("expect step 45 set", "expect %s label a3" % CU(13))
    drag(17, 13); w("expect step 46 set", "expect %s label a5" % CU(13)); take(13, "obj10_0"); down()
    w("expect inventory 10 9")

    w("", "# ---- page in_6 (a door that shows): item 30; m15 (clue step 49); m18 (the ten-colour code): item 13")
    pg = page_open(10)
    w("tap %s.doorMc" % pg, "expect step 47 set", "tap %s.obj30_0" % pg, "settle", "expect inventory 30 9")
    page_close()
    openh(15); drag(30, 15); w("expect step 49 set", "expect %s label a3" % CU(15)); down()
    left("a1"); right("a4")
    openh(18); w("tap %s.doorMc" % CU(18), "settle")
    dials(18, turns(18))
    w("wait 400", "settle", "expect step 50 set"); take(18, "obj13_0"); down()

    w("", "# ---- page in_7: item 27; m28: item 24; m26, the exit: the thank-you clip and the finish page")
    pg = page_open(13)
    w("drag %s.md9 %s.hitMc" % (INV, pg), "settle", "expect step 48 set", "tap %s.obj27_0" % pg, "settle",
      "expect inventory 27")
    page_close()
    right("a5"); right("a6")
    openh(28); drag(27, 28); w("expect step 51 set"); take(28, "obj24_0"); down()
    left("a5")
    openh(26)
    if exit_cut:
        w("drag %s.md24 %s.hitMc" % (INV, CU(26)), "expect step 52 set", "expect input off",
          "app deactivate", "app restart", *TO_CHOOSER,
          "# Level 1 chosen again: behind the selection panel the saved position reopens m26, which finds",
          "# step 52 set and closes itself; its room look plays the thank-you clip and ends the level.",
          "tap LevelSelectMc.l1", "frames 31", "settle 5000", "expect FinPage label a1",
          "expect SelectionMc label empty", "expect input on", "expect FinPage.again_btn armed")
        return
    w("drag %s.md24 %s.hitMc" % (INV, CU(26)), "expect step 52 set", "expect input off", "frames 10",
      "expect %s absent" % CU(26), "expect step 53 set", "expect %s label a2" % LOOK(26),
      "expect %s.Thankyoumc visible" % LOOK(26), "expect input off", "expect FinPage label empty",
      "settle 5000", "expect FinPage label a1", "expect SelectionMc label empty", "expect input on",
      "expect FinPage.again_btn armed", "expect FinPage.hm_btn armed")


# The solutions, as a player finds them: m4's swaps of neighbouring tiles (from faces 1 to 5 to its
# answer), m6's order, the ball's taps, m1's links; a gem goes into the slot of m10 that m7 shows.
SWAPS = [(1, 2), (2, 3), (1, 2), (3, 4), (2, 3), (4, 5), (3, 4), (2, 3), (1, 2)]
ORDER = L.answer(6)
BALL = ["bb", "m1", "bb", "bb", "m1", "bb"] + ["m1", "bb", "m1", "bb", "bb", "m1", "bb"] * 3
DOT_LINKS = L.answer(1)
SLOT = {item: k for k, item in enumerate(L.answer(10), 1)}


def socket(item):
    """The slot of m10 that takes the gem."""
    return "hitMc%d" % SLOT[item]


def tiles_after(swaps):
    faces = list(range(1, len(L.answer(4)) + 1))
    for a, b in swaps:
        faces[a - 1], faces[b - 1] = faces[b - 1], faces[a - 1]
    return faces


L.check(tiles_after(SWAPS) == L.answer(4), "SWAPS do not lead m4's tiles to its answer")


def ball_taps(parts):
    for part in parts:
        w("tap %s.%s" % (CU(17), part), "settle")


def draw(links):
    for a, b in links:
        w("tap %s.c%d" % (CU(1), a), "tap %s.c%d" % (CU(1), b))


# The score of each run on the finish page: seven points a second of the run's play on the virtual
# clock, which this script fixes.
SCORE_1, SCORE_2, SCORE_3, SCORE_4 = 756, 756, 756, 763

w("# run: escape",
  "# Level 1 from the title page to its finish page, twice, along one solution. Checks on the way:",
  "# - the views and arrows: view 1 shows only the right arrow at first, its left arrow once the door m3",
  "#   has closed itself (step 35), also after the home dialog, an app restart and continue; view 6's",
  "#   right arrow once m30 has closed itself (step 4);",
  "# - every step mechanism: waiting, step and result states, tap openers of each form, nested close-ups",
  "#   (one press of the down button after a solved puzzle, two at a double door), self-closing",
  "#   close-ups, staged drop targets (m3, m5 with its 300 ms wait, m13, page in_4), clue flags;",
  "# - the counted-item target m2 taking its four copies over two visits, with the icon's count;",
  "# - the clue viewer m7 (one gem at a time, its clue nested, the gem given back on closing) and the",
  "#   four-slot target m10 (a slot only after its clue, over its own marker);",
  "# - every inspection page, the inspected item used up when its prize is taken (kept for in_1);",
  "# - the exit: item 24 on m26, the thank-you clip and the finish page with the run's score;",
  "# - the first run stops midway by the home dialog and an app restart; the second, after play again,",
  "#   with m1's close-up open, by the app going to the background and being killed there; each",
  "#   continues and finishes. A finished level offers no continue and starts afresh, also after a",
  "#   restart.",
  *SHELL_PATHS)
new_game()
first_half()
w("", "# ---- run 1 stops midway: home, the app killed and started again, continue")
home_restart_continue()
w("expect %s label a1" % S, "expect %s.LeftBtn visible" % S, "expect %s.RightBtn visible" % S,
  "expect inventory 16 14 32", "expect step 35 set")
second_half()
w("expect FinPage.total_txt text \"%d\"" % SCORE_1, "expect step 53 unset", "expect step 1 unset", "expect inventory")

w("", "# ---- run 2: play again, new game")
w("tap FinPage.again_btn", "settle", "expect FinPage label empty", "expect SelectionMc label a1",
  "expect SelectionMc.loadbtn frame 1", "expect SelectionMc.loadbtn unarmed", "tap SelectionMc.play_btn", "settle")
first_half()
w("", "# ---- run 2 stops midway with m1's close-up open: the app goes to the background and is killed")
openh(1)
deactivate_restart_continue()
w("expect %s label a1" % S, "expect %s label a1" % CU(1), "expect %s.doorMc armed" % CU(1),
  "expect %s.DownBtn visible" % S, "expect %s.LeftBtn hidden" % S, "expect inventory 16 14 32")
second_half(m1_open=True)
w("expect FinPage.total_txt text \"%d\"" % SCORE_2)

w("", "# ---- after a restart the finished level offers no continue, and starts afresh")
w("app restart", *PROLOGUE, "expect SelectionMc.loadbtn frame 1", "expect SelectionMc.loadbtn unarmed",
  "expect step 53 unset", "expect step 35 unset", "expect inventory",
  "tap SelectionMc.play_btn", "settle", "expect %s label a1" % S, "expect %s.LeftBtn hidden" % S,
  "expect %s.RightBtn visible" % S)
save("level1_playthrough.script")

# ------------------------------------------------------------------ loose items beside the pages
w("# run: escape",
  "# Level 1 played to its finish page with each loose item taken while the page beside it shows:",
  "# item 31 in view 4 beside page in_2, item 32 in view 2 beside in_4, item 22 in view 5 beside in_5.",
  "# None of them is the page's prize, so the item that opened the page stays in the inventory until",
  "# the page's own prize is taken, and the level can still be finished.",
  *SHELL_PATHS)
new_game()
first_half(window_taps=True)
second_half(window_taps=True)
w("expect FinPage.total_txt text \"%d\"" % SCORE_4, "expect step 53 unset", "expect inventory")
save("level1_window_pickups.script")

# ------------------------------------------------------------------ the exit cut short
w("# run: escape",
  "# Level 1 played to its exit, where the app goes to the background while the exit plays (item 24",
  "# on m26, step 52 set) and is killed there. Choosing level 1 again replays the thank-you clip and",
  "# ends the level on the finish page, with the score the run had; it is then finished: after a",
  "# restart it offers no continue.",
  *SHELL_PATHS)
new_game()
first_half()
second_half(exit_cut=True)
w("expect FinPage.total_txt text \"%d\"" % SCORE_3, "expect step 52 unset",
  "app restart", *PROLOGUE, "expect SelectionMc.loadbtn frame 1", "expect SelectionMc.loadbtn unarmed")
save("level1_exit_cut.script")

# ------------------------------------------------------------------ each puzzle left midway


def to_view2():
    """From view 1 of a new game to view 2: m27's crowbar, m21's fuse, m30's door."""
    right("a4"); right("a5"); right("a6")
    openh(27); w("tap %s.DoorMC" % CU(27), "settle"); take(27, "obj23_0"); down()
    left("a5"); left("a4")
    openh(21); drag(23, 21); take(21, "obj18_0"); down()
    right("a5"); right("a6")
    openh(30); drag(18, 30)
    right("a2")


def faces(k, prefix, frames):
    w(*["expect %s.%s%d frame %d" % (CU(k), prefix, i, f) for i, f in enumerate(frames, 1)])


def both_ways(title, reach, midway, clean, nested=None):
    """The puzzle left midway through the home dialog, then continued; left midway again, then
    started anew: each time it starts clean. `reach` leads from view 1 of a new game to the puzzle's
    view, `midway` opens the puzzle and plays part of it, `clean` checks it from its opening on and
    closes it with the down button. A midway with the puzzle's door open leaves its nested close-up
    registered with the shell, also after a new game, until the puzzle's door registers it anew or
    the down button forgets it (see `down`); `nested` names the puzzle when `reach` presses the
    down button before that."""
    for how in ("continue", "new game"):
        w("", "# ---- %s, left midway, %s" % (title, how))
        reach()
        midway()
        leave()
        back(how)
        if how == "new game":
            if nested:
                run.stale_nested.append(nested)
            reach()
        clean(how)
        leave()
        back("new game")


w("# run: escape",
  "# Each of level 1's puzzles left midway through the home dialog and come back to, by continue and",
  "# by new game: it starts clean, never half solved and never with a selection of clips that are gone.",
  "# - m1 (dots): solved by exactly its 20 links again; m4 (tiles): faces 1 to 5, nothing selected;",
  "# - m6 (tap order) and m17 (ball and rods): solved by their whole order again;",
  "# - m9, m18, m20, m29 (dials): every dial on face 1; m9 solved by its answer.",
  *SHELL_PATHS)
new_game()


def stay():
    pass


# m1: six links drawn and a dot held.
def m1_midway():
    openh(1); w("tap %s.doorMc" % CU(1), "settle"); draw(DOT_LINKS[:6]); w("tap %s.c4" % CU(1))


def m1_clean(how):
    if how == "continue":
        w("expect %s label a1" % CU(1), "expect %s.doorMc armed" % CU(1))
    else:
        openh(1)
    w("tap %s.doorMc" % CU(1), "settle")
    draw(DOT_LINKS[:19]); w("expect step 13 unset")
    draw(DOT_LINKS[19:]); w("expect step 13 set", "wait 400", "settle", "expect %s label a3" % CU(1))
    down()


both_ways("m1, the dot-and-line puzzle", stay, m1_midway, m1_clean)


# m4: two swaps made and a token held.
def m4_midway():
    openh(4)
    for a, b in SWAPS[:2]:
        w("tap %s.m%d" % (CU(4), a), "tap %s.m%d" % (CU(4), b), "wait 350", "settle")
    w("tap %s.m1" % CU(4))


def m4_clean(how):
    if how == "new game":
        openh(4)
    w("expect %s label a1" % CU(4))
    faces(4, "m", [1, 2, 3, 4, 5])
    # The first tap selects; the second, a neighbour, swaps.
    w("tap %s.m4" % CU(4), "tap %s.m5" % CU(4), "wait 350", "settle")
    faces(4, "m", [1, 2, 3, 5, 4])
    down()


both_ways("m4, the neighbour-swap puzzle", stay, m4_midway, m4_clean)


# m17: ten taps, into the second pass.
def to_view4():
    right("a4")


def m17_midway():
    openh(17); w("tap %s.doorMc" % CU(17), "settle"); ball_taps(BALL[:10])


def m17_clean(how):
    if how == "continue":
        w("expect %s label a1" % CU(17))
    else:
        openh(17)
    w("tap %s.doorMc" % CU(17), "settle", "expect %s.bb armed" % CU(17), "expect %s.m1 unarmed" % CU(17))
    ball_taps(BALL)
    w("wait 400", "settle", "expect step 17 set", "expect %s label a4" % CU(17))
    down()


both_ways("m17, the ball-and-rods sequence", to_view4, m17_midway, m17_clean)


# m18 and m20: dials turned.
def code_midway(k, turns):
    def midway():
        openh(k); w("tap %s.doorMc" % CU(k), "settle"); dials(k, turns)
    return midway


def code_clean(k):
    def clean(how):
        if how == "continue":
            w("expect %s label a1" % CU(k))
        else:
            openh(k)
        w("tap %s.doorMc" % CU(k), "settle")
        faces(k, "c", [1] * len(L.answer(k)))
        if k != 9:
            # Unsolved: the first press of the down button shows the door again, the second closes.
            down(); w("expect %s label a1" % CU(k)); down()
    return clean


both_ways("m18, the ten-colour code", to_view4, code_midway(18, turns(18)), code_clean(18))
both_ways("m20, the seven-colour code", to_view4, code_midway(20, turns(20)), code_clean(20))


def to_view6():
    right("a4"); right("a5"); right("a6")


both_ways("m29, the five-dial code", to_view6, code_midway(29, turns(29)), code_clean(29))


# m6 (clue m23 in view 5 on the way) and m9 (clue m16 in view 4 on the way), in view 2.
def to_view2_with_clues():
    right("a4")
    openh(16); w("tap %s.doorMc" % CU(16), "settle"); down()
    right("a5")
    openh(23); down()
    left("a4"); left("a1")
    to_view2()
    w("expect step 5 set", "expect step 11 set")


def m6_midway():
    openh(6); w("tap %s.doorMc" % CU(6), "settle")
    for b in ORDER[:3]:
        w("tap %s.b%d" % (CU(6), b))


def m6_clean(how):
    if how == "continue":
        w("expect %s label a1" % CU(6))
    else:
        openh(6)
    w("tap %s.doorMc" % CU(6), "settle")
    for b in ORDER:
        w("tap %s.b%d" % (CU(6), b))
    w("settle", "expect step 6 set", "expect %s label a4" % CU(6))
    down()


both_ways("m6, the tap-order puzzle", to_view2_with_clues, m6_midway, m6_clean, nested=6)


def m9_clean(how):
    code_clean(9)(how)
    dials(9, turns(9))
    w("wait 400", "settle", "expect step 12 set", "expect %s label a4" % CU(9))
    down()


both_ways("m9, the four-dial code", to_view2_with_clues, code_midway(9, turns(9)[:3]), m9_clean, nested=9)
save("level1_puzzles_left.script")

# ------------------------------------------------------------------ a close-up left open, saved, restored, closed
w("# run: escape",
  "# Level 1 saved and continued: view 6's right arrow (step 4) after the home dialog, an app restart and",
  "# continue; a close-up left open (m21, waiting for item 23) is saved, reopened by continue in the state",
  "# its steps give, takes its item and is closed with the down button.",
  *SHELL_PATHS)
new_game()
right("a4"); right("a5"); right("a6")
openh(27); w("tap %s.DoorMC" % CU(27), "settle"); take(27, "obj23_0"); down()
left("a5"); left("a4")
openh(21); w("expect %s label a1" % CU(21))
home_restart_continue()
w("expect %s label a4" % S, "expect %s visible" % CU(21), "expect %s label a1" % CU(21), "expect %s.DownBtn visible" % S,
  "expect %s.RightBtn hidden" % S, "expect inventory 23")
drag(23, 21); w("expect step 2 set"); take(21, "obj18_0"); down()
w("expect %s absent" % CU(21), "expect %s.RightBtn visible" % S)
right("a5"); right("a6")
openh(30); drag(18, 30); w("expect step 4 set", "expect %s.RightBtn visible" % S)
home_restart_continue()
w("expect %s label a6" % S, "expect %s.RightBtn visible" % S, "expect %s label a2" % LOOK(30))
right("a2"); left("a6")
save("level1_continue.script")

# ------------------------------------------------------------------ tap openers and nested close-ups
w("# run: escape",
  "# Level 1's tap openers, each taking one tap: records and shows (m22), plays (m16), a nested close-up",
  "# (m1's door: the down button first shows the door again, armed; the next press closes), and a double",
  "# door (m25: the outer door shows closed at each opening). Clue spot m23 sets its step on opening.",
  *SHELL_PATHS)
new_game()
openh(1)
w("expect %s.doorMc armed" % CU(1), "tap %s.doorMc" % CU(1), "expect %s label a2" % CU(1), "expect %s.doorMc absent" % CU(1))
down(); w("expect %s label a1" % CU(1), "expect %s.doorMc armed" % CU(1), "expect %s.DownBtn visible" % S); down()
w("expect %s absent" % CU(1), "expect %s.RightBtn visible" % S)
right("a4")
openh(16)
w("tap %s.doorMc" % CU(16), "expect input off", "expect %s.doorMc absent" % CU(16), "settle", "expect step 11 set",
  "expect %s label a3" % CU(16))
down()
openh(16); w("expect %s label a3" % CU(16)); down()
right("a5")
openh(22)
w("tap %s.doorMc" % CU(22), "expect step 15 set", "expect %s label a2" % CU(22), "expect %s.obj19_0 armed" % CU(22))
down()
openh(25); w("tap %s.doorMc" % CU(25), "tap %s.doorMc1" % CU(25), "expect step 16 set", "expect %s label a3" % CU(25))
down(); w("expect %s label a1" % CU(25)); down()
openh(25)
w("expect %s label a1" % CU(25), "tap %s.doorMc" % CU(25), "expect %s label a3" % CU(25), "expect %s.obj21_0 armed" % CU(25))
down(); down()
openh(23); w("expect step 5 set"); down(); w("expect %s armed" % H(23))
save("level1_openers.script")
print("wrote", run.dir)
