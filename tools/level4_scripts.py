#!/usr/bin/env python3
"""Writes level 4's scripted runs (tests/level4/*.script) for the headless driver.

The runs are long and regular (five views in a line, codes, the ring); this script writes them with
the level's facts (tools/levels/level4.json: which view holds a hotspot, which page an item opens,
the codes' answers, the ring's shortest solution) and the moves of tools/gen_common.py. It follows
the inventory as the run changes it, so that every check names it and every item the run presses
lies among the panel's first four places.
Run it from anywhere after changing either: python3 tools/level4_scripts.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402

L = g.Level(4)
run = g.Runs(L, g.out_dir("tests/level4"))
S, INV, H, CU, LOOK, w = run.S, run.INV, run.H, run.CU, run.LOOK, run.w
right, left, openh, down = run.right, run.left, run.openh, run.down
new_game, save = run.new_game, run.save
COUNTED = L.counted["item"]

SHELL_PATHS = ("# Shell paths: play_btn, next_btns, LevelSelectMc.RArr and .l4, SelectionMc.play_btn, .loadbtn and",
               "# .hm_btn, HomeMc.hmeYesBtn, pannals.content4 (its first four places in view), FinPage.")


class Inventory:
    """The inventory as the run changes it, newest first; the copies of the counted item held."""

    def __init__(self):
        self.items, self.copies = [], 0

    def add(self, item):
        if item == COUNTED:
            self.copies += 1
            if self.copies > 1:
                return
        self.items.insert(0, item)

    def remove(self, item):
        if item == COUNTED:
            self.copies -= 1
            if self.copies > 0:
                return
        self.items.remove(item)

    def back(self, item):
        self.items.insert(0, item)

    def pressed(self, item):
        L.check(item in self.items[:4], "the run presses item %d, not among the first four of %s" % (item, self.items))

    def check(self):
        w("expect inventory " + " ".join(str(i) for i in self.items) if self.items else "expect inventory")


INVENTORY = Inventory()
VIEW = [1]


def go(v):
    while VIEW[0] < v:
        VIEW[0] += 1
        right("a%d" % VIEW[0])
    while VIEW[0] > v:
        VIEW[0] -= 1
        left("a%d" % VIEW[0])


def buttons(v):
    """The arrows of view v: right in views 1 to 4, left in views 2 to 5, never up or down."""
    w("expect %s.RightBtn %s" % (S, "visible" if v < 5 else "hidden"),
      "expect %s.LeftBtn %s" % (S, "visible" if v > 1 else "hidden"),
      "expect %s.UpBtn hidden" % S, "expect %s.DownBtn hidden" % S)


def pick(path, item, used=None):
    """Taps a pickup; `used`: the page's key item, used up by the pickup."""
    w("tap " + path, "settle", "expect %s hidden" % path)
    INVENTORY.add(item)
    if used:
        INVENTORY.items.remove(used)
    INVENTORY.check()


def loose(item, copy=0):
    go(L.loose_view[item])
    pick("%s.obj%d_%d" % (run.V(L.loose_view[item]), item, copy), item)


def take(k, item, copy=0):
    pick("%s.obj%d_%d" % (CU(k), item, copy), item)


def drag(item, k, hit="hitMc", *checks):
    INVENTORY.pressed(item)
    run.drag(item, k, hit)
    INVENTORY.remove(item)
    w(*checks)


def opened(k):
    go(L.view_of[k])
    openh(k)


def nested(k, later=False):
    if later:  # the nested state registers its drop target after 300 ms with input off
        w("tap %s.clickmc" % CU(k), "frames 1", "expect input off")
    w("tap %s.clickmc" % CU(k) if not later else "wait 300", "settle", "expect %s label a2" % CU(k))


def opened_later(k):
    """Opens a close-up whose first state registers its drop target after 300 ms with input off."""
    go(L.view_of[k])
    w("tap " + H(k), "frames 2", "expect input off", "wait 300", "settle", "expect %s visible" % CU(k))


def page_open(item):
    INVENTORY.pressed(item)
    return run.page_open(item)


def page_take(pg, item, key):
    pick("%s.obj%d_0" % (pg, item), item, used=key)


def views_run():
    w("# Level 4: the five views in a line and their arrows; m21 to m23 locked until m20 is full.", *SHELL_PATHS, "")
    new_game()
    w("expect %s label a1" % S, "expect inventory")
    buttons(1)
    for v in range(2, 6):
        right("a%d" % v)
        buttons(v)
    w("expect %s armed" % H(19), "expect %s armed" % H(20))
    for k in (21, 22, 23):
        w("expect %s unarmed" % H(k))
    w("# item 18 lies in view 5 but is not offered before m20 is full",
      "expect %s.obj18_0 visible" % run.V(5), "expect %s.obj18_0 unarmed" % run.V(5))
    for v in range(4, 0, -1):
        left("a%d" % v)
        buttons(v)
    openh(1)
    w("expect %s.DownBtn visible" % S, "expect %s.RightBtn hidden" % S, "expect %s.CloseBtn hidden" % S)
    down()
    w("expect %s label a1" % S)
    buttons(1)
    save("level4_views.script")


def code(k):
    """A puzzle close-up with a frame-cycle code: the nested close-up, each piece to its answer."""
    opened(k)
    nested(k)
    run.dials(k, run.turns(k))
    w("settle", "expect %s label a4" % CU(k), "expect %s.DownBtn visible" % S)


def ring(k=15):
    """The turning ring along its shortest solution (the facts' moves): swaps of the tile under the
    pointer with its outer partner, and turns."""
    pointer = 0
    for move in L.answer(k)["moves"]:
        if move == "turn":
            w("tap %s.r1" % CU(k), "expect input off", "settle")
            pointer = (pointer + 1) % 4
            w("expect %s.m%d armed" % (CU(k), pointer + 1))
        else:
            t = int(move.split()[1])
            L.check(t == pointer + 1, "the ring's move %s is not at the pointer (tile m%d)" % (move, pointer + 1))
            w("tap %s.m%d" % (CU(k), t), "tap %s.m%d" % (CU(k), t + 4), "expect input off", "settle")


def part_one():
    """From view 1 of a new game to m20 in view 5 holding two copies of item 4, its close-up open."""
    w("expect %s label a1" % S, "expect inventory")

    w("", "# ---- m2: item 2; m7: item 2 gives item 8")
    opened(2); take(2, 2); down()
    w("expect %s label a2" % LOOK(2), "expect %s unarmed" % H(2))
    opened(7); drag(2, 7, "hitMc", "expect step 3 set"); take(7, 8); down()

    w("", "# ---- m18: item 8 after 300 ms, then its tap opener: item 12")
    opened_later(18)
    drag(8, 18, "hitMc", "expect step 4 set", "expect %s label a2" % CU(18))
    w("tap %s.clickmc" % CU(18), "expect input off", "settle", "expect step 5 set", "expect %s label a4" % CU(18))
    take(18, 12); down()
    w("expect %s label a3" % LOOK(18))

    w("", "# ---- m8 takes item 12 and gives it back (guard step 8): items 10 and 11")
    opened(8); drag(12, 8, "hitMc", "expect step 6 set", "expect step 8 set")
    INVENTORY.back(12)
    INVENTORY.check()
    take(8, 10); down()
    w("expect %s armed" % H(8), "# m8 stays open until its second prize is taken")
    openh(8); take(8, 11); down()
    w("expect %s unarmed" % H(8))

    w("", "# ---- item 26 lies in view 1; page 3 (item 26) takes item 10: item 13; page 5 (item 11) takes"
      " item 12: item 25")
    loose(26)
    pg = page_open(26)
    INVENTORY.pressed(10)
    w("drag %s.md10 %s.hitMc" % (INV, pg), "settle", "expect step 12 set", "expect %s label a2" % pg)
    INVENTORY.remove(10)
    page_take(pg, 13, 26); run.page_close()
    pg = page_open(11)
    INVENTORY.pressed(12)
    w("drag %s.md12 %s.hitMc" % (INV, pg), "settle", "expect step 7 set", "expect step 9 unset",
      "expect %s label a3" % pg)
    INVENTORY.remove(12)
    page_take(pg, 25, 11); run.page_close()

    w("", "# ---- m5 takes item 13 and gives it back (guard step 23): copy 1 of item 4")
    opened(5); drag(13, 5, "hitMc", "expect step 21 set", "expect step 23 set")
    INVENTORY.back(13)
    take(5, 4, 1); w("expect %s.md4.stxt text \"1\"" % INV); down()
    w("expect %s.obj4_1 hidden" % LOOK(5), "expect %s unarmed" % H(5))

    w("", "# ---- m19: item 25 gives item 5; m3: item 5 gives item 3")
    opened(19); drag(25, 19, "hitMc", "expect step 10 set"); take(19, 5); down()
    opened(3); drag(5, 3, "hitMc", "expect step 11 set"); take(3, 3); down()
    w("# copy 3 of item 4 lies in view 1")
    loose(4, 3)
    w("expect %s.md4.stxt text \"2\"" % INV)

    w("", "# ---- m15: the lid, item 3 after 300 ms, the turning ring: item 20")
    opened(15); nested(15, later=True)
    drag(3, 15, "hitMc", "expect step 38 set", "expect %s label a3" % CU(15))
    w("expect %s.m1 armed" % CU(15), "expect %s.m2 frame 5" % CU(15), "expect %s.m5 frame 4" % CU(15))
    ring()
    w("expect step 37 set", "expect %s label a5" % CU(15), "expect input on")
    take(15, 20); down()

    w("", "# ---- m9: item 20 gives copy 2 of item 4; m20 takes two copies (after 300 ms)")
    opened(9); drag(20, 9, "hitMc", "expect step 35 set"); take(9, 4, 2)
    w("expect %s.md4.stxt text \"3\"" % INV); down()
    opened_later(20)
    drag(4, 20, "hitMc", "expect step 32 set", "expect %s.same1 label a2" % CU(20), "expect %s.md4.stxt text \"2\"" % INV)
    drag(4, 20, "hitMc", "expect step 33 set", "expect %s.same2 label a2" % CU(20), "expect %s.same3 label a1" % CU(20))
    INVENTORY.check()


def part_two():
    """From m20's open close-up holding two copies to the finish page."""
    w("", "# ---- the third copy: m20 plays on, unlocks m21 to m23 and offers item 18 at once")
    drag(COUNTED, 20, "hitMc", "expect step 34 set", "expect %s label a2" % CU(20), "expect input on")
    INVENTORY.check()
    w("expect %s.obj18_0 armed" % run.V(5))
    down()
    for k in (21, 22, 23):
        w("expect %s armed" % H(k))
    w("expect %s unarmed" % H(20), "expect %s.same3 label a2" % LOOK(20))
    loose(18)
    loose(7)

    w("", "# ---- m14: item 7, then item 18, each after 300 ms: item 19; page 4 shows m4's clue")
    opened_later(14)
    drag(7, 14, "hitMc", "expect step 19 set", "expect %s label a2" % CU(14))
    drag(18, 14, "hitMc1", "expect step 20 set", "expect %s label a4" % CU(14))
    take(14, 19); down()
    pg = page_open(19)
    w("tap %s.clickmc" % pg, "expect input off", "expect step 25 unset", "settle", "expect step 25 set",
      "expect %s label a3" % pg)
    run.page_close()

    w("", "# ---- m4 (clue step 25): item 19 leaves on the solution; item 6 opens page 1: item 23")
    code(4)
    INVENTORY.items.remove(19)
    w("expect step 2 set"); INVENTORY.check()
    take(4, 6); down()
    pg = page_open(6)
    w("tap %s.clickmc" % pg, "expect step 13 set", "settle", "expect %s label a3" % pg)
    page_take(pg, 23, 6); run.page_close()

    w("", "# ---- m17: item 23 after 300 ms gives item 15, m6's clue at m11; m6 counts 3 and 5 taps: item 9")
    opened_later(17); drag(23, 17, "hitMc", "expect step 15 set"); take(17, 15); down()
    opened(11); drag(15, 11, "hitMc", "expect step 16 set", "expect %s label a3" % CU(11)); down()
    w("expect %s armed" % H(11))
    opened(6); nested(6)
    c1, c2 = L.answer(6)
    run.taps("%s.c1" % CU(6), c1)
    run.taps("%s.c2" % CU(6), c2 - 1)
    w("expect input on", "tap %s.c2" % CU(6), "expect input off", "settle", "expect step 26 set",
      "expect %s label a4" % CU(6))
    take(6, 9); down()

    w("", "# ---- m21: item 13, then item 9: item 22 (m5 had item 13 first: no guard here)")
    opened(21); drag(13, 21, "hitMc", "expect step 22 set", "expect step 24 unset", "expect %s label a3" % CU(21))
    drag(9, 21, "hitMc1", "expect step 27 set"); take(21, 22); down()
    opened(12); drag(22, 12, "hitMc", "expect step 28 set"); take(12, 16); down()
    w("expect %s unarmed" % H(11))

    w("", "# ---- m23: item 16, the clue of m1; m1: item 1 opens page 2: item 24")
    opened(23); drag(16, 23, "hitMc", "expect step 29 set", "expect %s label a3" % CU(23)); down()
    code(1)
    w("expect step 1 set"); take(1, 1); down()
    go(5); w("expect %s unarmed" % H(23))
    pg = page_open(1)
    w("tap %s.clickmc" % pg, "settle", "expect step 14 set")
    page_take(pg, 24, 1); run.page_close()

    w("", "# ---- m10: item 24 gives item 14; m16: item 14 gives item 21; m22: item 21 and a tap: item 17")
    opened(10); drag(24, 10, "hitMc", "expect step 17 set"); take(10, 14); down()
    opened(16); drag(14, 16, "hitMc", "expect step 18 set"); take(16, 21); down()
    opened(22); drag(21, 22, "hitMc", "expect step 30 set", "expect %s label a3" % CU(22))
    w("tap %s.clickmc" % CU(22), "settle", "expect step 31 set"); take(22, 17); down()

    w("", "# ---- m13, the exit: its nested close-up takes item 17; the finish page \"a1\", no thank-you clip")
    opened(13); nested(13)
    INVENTORY.pressed(17)
    w("drag %s.md17 %s.hitMc" % (INV, CU(13)), "expect input off", "expect step 36 set", "settle",
      "expect FinPage label a1", "expect input on", "expect %s label a4" % CU(13), "expect SelectionMc label a2",
      "expect FinPage.again_btn armed", "expect FinPage.hm_btn armed", "expect step 36 unset", "expect inventory")
    w("# the finish page is modal: the down button and the in-game bar beneath it take no tap",
      "tap %s.DownBtn" % S, "settle", "expect %s visible" % CU(13), "expect FinPage label a1",
      "tap SelectionMc.hm_btn", "settle", "expect HomeMc hidden")


def header(what):
    w("# Level 4 from the title page to its finish page \"a1\" along one solution%s. Checks on the way:" % what,
      "# the loose copy of item 4, the guards of items 12 and 13, every page, the staged targets with",
      "# their 300 ms waits and tap stages, the turning ring, the codes, the click count, m20 unlocking",
      "# m21 to m23 and offering item 18, the exit and the modal finish page.", *SHELL_PATHS, "")


views_run()

header("")
new_game()
part_one()
part_two()
save("level4_playthrough.script")

INVENTORY.__init__()
VIEW[0] = 1
header(", stopped midway with m20's close-up open (home dialog, app restart) and continued")
new_game()
part_one()
w("", "# ---- stopped with m20 open and two copies placed: home, the app killed and started again, continue")
run.home_restart_continue()
w("expect %s label a5" % S, "expect %s visible" % CU(20), "expect %s.DownBtn visible" % S,
  "expect %s.LeftBtn hidden" % S, "expect %s.same1 label a2" % CU(20), "expect %s.same2 label a2" % CU(20),
  "expect %s.same3 label a1" % CU(20), "expect %s.md4.stxt text \"1\"" % INV, "settle")
INVENTORY.check()
part_two()
save("level4_continue.script")
