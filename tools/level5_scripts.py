#!/usr/bin/env python3
"""Writes level 5's scripted runs (tests/level5/*.script) for the headless driver.

The runs follow one solution of the level through its five views; this script writes them with the
level's facts (tools/levels/level5.json: which view holds a hotspot, which page an item opens, the
codes' answers, the sliding grid and the presses that solve it) and the moves of
tools/gen_common.py. It keeps the inventory as the game lays it out (newest first, the panel
showing its first four places) and refuses a run that would drag or press an icon out of view.
Run it from anywhere after changing either: python3 tools/level5_scripts.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import json  # noqa: E402

import gen_common as g  # noqa: E402

L = g.Level(5)
with open(L.path) as fh:
    GRID = json.load(fh)["grid"]
run = g.Runs(L, g.out_dir("tests/level5"))
S, INV, CU, LOOK, w = run.S, run.INV, run.CU, run.LOOK, run.w
openh, down, new_game, save = run.openh, run.down, run.new_game, run.save
PAGES = {i: p["item"] for i, p in L.pages.items()}
COUNTED = L.counted["item"]
IN_VIEW = 4  # the inventory panel's places in view

SHELL_PATHS = ("# Shell paths: play_btn, next_btns, LevelSelectMc.l5, SelectionMc.play_btn, .loadbtn and .hm_btn,",
               "# HomeMc.hmeYesBtn, pannals.content5 (its first four places in view), FinPage.")


class Inventory:
    """The held items, newest first, as the shell lays them out; the counted item once, with its count."""

    def __init__(self):
        self.items, self.copies = [], 0

    def take(self, item):
        if item == COUNTED:
            self.copies += 1
            if self.copies > 1:
                return
        self.items.insert(0, item)

    def back(self, item):
        self.items.insert(0, item)

    def use(self, item):
        L.check(item in self.items[:IN_VIEW], "item %d is used while out of the panel's view: %s" % (item, self.items))
        if item == COUNTED:
            self.copies -= 1
            if self.copies > 0:
                return
        self.items.remove(item)

    def expect(self):
        w("expect inventory " + " ".join(str(i) for i in self.items))


INV_NOW = Inventory()
VIEW = [1]


def go(v):
    while VIEW[0] < v:
        VIEW[0] += 1
        run.right("a%d" % VIEW[0])
    while VIEW[0] > v:
        VIEW[0] -= 1
        run.left("a%d" % VIEW[0])


def take(k, item, copy=0):
    run.take(k, "obj%d_%d" % (item, copy))
    INV_NOW.take(item)


def drop(k, item, hit="hitMc", back=False):
    run.drag(item, k, hit)
    INV_NOW.use(item)
    if back:
        INV_NOW.back(item)


def drop_on(path, item, hit="hitMc"):
    INV_NOW.use(item)
    w("drag %s.md%d %s.%s" % (INV, item, path, hit), "settle")


def loose(item):
    w("tap %s" % run.loose(item), "settle", "expect %s hidden" % run.loose(item))
    INV_NOW.take(item)


def opener(k, step, item=None, copy=0):
    """A level 5 opener: its tap records the step before the close-up plays on."""
    openh(k)
    w("tap %s.ClickMc" % CU(k), "expect step %d set" % step, "expect input off", "settle",
      "expect %s label a3" % CU(k))
    if item:
        take(k, item, copy)
    down()


def page(item):
    i = L.page_of[item]
    L.check(item in INV_NOW.items[:IN_VIEW], "page item %d out of view: %s" % (item, INV_NOW.items))
    return run.page_open(item)


def page_take(path, item, opened_by):
    w("tap %s.obj%d_0" % (path, item), "settle")
    INV_NOW.take(item)
    INV_NOW.items.remove(opened_by)


def code(k, done):
    """A level 5 frame-cycle code: the nested close-up, each piece tapped from face 1 to its answer;
    the solving tap records the done step at once and the close-up plays on 300 ms later."""
    openh(k)
    w("tap %s.ClickMc" % CU(k), "settle", "expect %s label a2" % CU(k))
    turns = [f - 1 for f in L.answer(k)]
    last = max(i for i, n in enumerate(turns, 1) if n)
    for d, n in enumerate(turns, 1):
        if d != last:
            run.taps("%s.d%d" % (CU(k), d), n)
    run.taps("%s.d%d" % (CU(k), last), turns[last - 1] - 1)
    w("expect step %d unset" % done, "tap %s.d%d" % (CU(k), last), "expect step %d set" % done, "expect input off",
      "settle", "expect %s label a4" % CU(k), "expect input on")


def presses(k, names):
    """A tap-sequence code: each press glows its button and takes input away for 300 ms."""
    for b in names:
        w("tap %s.%s" % (CU(k), b), "expect input off", "settle")


def grid_by_arrows():
    k = 37
    arrows = L.answer(k)
    # The app sent to the background while the first press's check is pending: the check is
    # dropped and input is on again; the press's move stands.
    w("tap %s.arr%d" % (CU(k), arrows[0]), "expect input off", "wait 100", "app deactivate", "expect input on",
      "app activate", "settle")
    for a in arrows[1:-1]:
        w("tap %s.arr%d" % (CU(k), a), "expect input off", "settle")
    w("expect step 62 unset")
    w("tap %s.arr%d" % (CU(k), arrows[-1]), "expect input off", "wait 560", "expect step 62 set",
      "expect input off", "settle", "expect %s label a5" % CU(k))


def grid_by_skip():
    """Presses that move nothing (the pieces stand on the bottom row) until the skip button shows:
    it shows after 21 to 26 unsuccessful checks, so after 20 it is hidden and after 26 shown."""
    k = 37
    for i in range(1, 27):
        w("tap %s.arr1" % CU(k), "expect input off", "settle")
        if i == 20:
            w("expect %s.SkipBtn hidden" % CU(k))
    w("expect %s.SkipBtn visible" % CU(k), "expect step 62 unset", "tap %s.SkipBtn" % CU(k), "expect step 62 set",
      "expect input off", "settle", "expect %s label a5" % CU(k))


HEADERS = {
    "level5_playthrough.script": "# Level 5 from the title page to its finish page \"a1\" along one solution, the sliding grid solved by its arrows.",
    "level5_skip.script": "# Level 5 from the title page to its finish page \"a1\", the sliding grid ended by its skip button.",
    "level5_continue.script": "# Level 5 from the title page to its finish page \"a1\", stopped midway with m3's close-up open and one of its slots filled (home dialog, app restart, continue).",
}


def playthrough(name, how_grid, stop=False):
    INV_NOW.__init__()
    VIEW[0] = 1
    w(HEADERS[name],
      "# Checks on the way: the openers' steps at the tap, the three-item target, the staged targets,",
      "# the guards of items 7, 26, 30 and 32, the pages, the bomb machine, chain and chair unlocking their",
      "# hotspots, the lamp, the codes, the four copies of item 4 and the grid, the exit code and the gate.",
      *SHELL_PATHS, "")
    new_game()
    w("expect %s label a1" % S, "expect inventory")

    w("", "# ---- view 1: m2 and m5 open; page 3 (item 1) takes item 3: item 31; m4 takes item 31")
    opener(2, 52, 1)
    opener(5, 53, 3)
    pg = page(1)
    drop_on(pg, 3)
    w("expect step 54 set", "expect %s label a2" % pg)
    page_take(pg, 31, 1)
    run.page_close()
    INV_NOW.expect()
    openh(4); drop(4, 31); w("expect step 55 set", "expect %s label a3" % CU(4)); down()

    w("", "# ---- m13 (view 2): item 14; m8 takes it: items 6 and 7; m4 takes item 6: copy 1 of item 4")
    go(2); opener(13, 1, 14)
    go(1)
    openh(8); drop(8, 14); w("expect step 2 set"); take(8, 6); take(8, 7); down()
    openh(4); drop(4, 6, "hitMc1"); w("expect step 56 set", "expect %s label a5" % CU(4)); take(4, 4, 1); down()
    w("expect %s unarmed" % run.H(4))
    INV_NOW.expect()

    w("", "# ---- m14 takes item 7 and gives it back: item 15; page 4: item 32; m1 takes item 32 and gives it back")
    go(2)
    openh(14); drop(14, 7, back=True); w("expect step 6 set"); take(14, 15); down()
    pg = page(15)
    w("tap %s.ClickMc" % pg, "expect step 7 set", "settle", "expect %s label a2" % pg)
    page_take(pg, 32, 15)
    run.page_close()
    go(1)
    openh(1); drop(1, 32, back=True); w("expect step 8 set", "expect step 11 set", "expect %s label a3" % CU(1)); down()
    w("expect %s armed" % run.H(1))
    INV_NOW.expect()

    w("", "# ---- view 4: m25's code (clue step 8): item 22; m26 takes it and closes itself: the way on;")
    w("# m24 takes item 7 and gives it back: copy 3; m31: item 25")
    go(4)
    w("expect %s.RightBtn hidden" % S)
    code(25, 12); take(25, 22); down()
    openh(26); drop(26, 22); w("expect step 13 set", "expect step 14 set", "expect %s.DownBtn hidden" % S,
                                 "expect %s.RightBtn visible" % S, "expect %s unarmed" % run.H(26))
    openh(24); drop(24, 7, back=True); w("expect step 50 set"); take(24, 4, 3); down()
    opener(31, 15, 25)
    INV_NOW.expect()

    w("", "# ---- view 5: m32 takes item 25: item 26 and copy 4; m36's switch closes itself and the lamp")
    w("# lights (step 38); m33 sets m10's clue by opening")
    go(5)
    w("expect %s.lamp label a1" % run.V(5), "expect %s unarmed" % run.H(35))
    openh(32); drop(32, 25); take(32, 26); take(32, 4, 4); down()
    openh(36); w("tap %s.ClickMc" % CU(36), "expect step 37 set", "settle", "expect step 38 set",
                 "expect %s.lamp label a2" % run.V(5), "expect %s.DownBtn hidden" % S)
    openh(33); w("expect step 48 set"); down()

    w("", "# ---- the chair (item 12 from view 2) opens m35, which takes item 26 and gives it back: item 27")
    go(2); loose(12); go(5)
    w("drag %s.md12 %s.chairmc.hitMc" % (INV, run.V(5)), "settle", "expect step 17 set",
      "expect %s.chairmc label a2" % run.V(5), "expect %s armed" % run.H(35))
    INV_NOW.use(12)
    openh(35); drop(35, 26, back=True); w("expect step 20 set"); take(35, 27); down()
    INV_NOW.expect()

    w("", "# ---- m23 takes item 26 and gives it back: item 21; m28 keeps it: item 24")
    go(4)
    openh(23); drop(23, 26, back=True); w("expect step 28 set"); take(23, 21); down()
    openh(28); drop(28, 26); w("expect step 33 unset"); take(28, 24); down()
    INV_NOW.expect()

    w("", "# ---- view 3: the chain takes item 24, then a tap: m18 opens (items 17, 18); m20: item 19;")
    w("# page 1 (item 27) takes item 19: item 29")
    go(3)
    CH = "%s.chainmc" % run.V(3)
    w("expect %s unarmed" % run.H(18))
    w("drag %s.md24 %s.hitMc" % (INV, CH), "settle", "expect step 34 set", "expect %s label a2" % CH,
      "expect %s unarmed" % run.H(18), "tap %s.ClickMc" % CH, "expect step 35 set", "expect input off", "settle",
      "expect %s label a4" % CH, "expect %s armed" % run.H(18))
    INV_NOW.use(24)
    opener(20, 21, 19)
    pg = page(27)
    drop_on(pg, 19)
    w("expect step 22 set")
    page_take(pg, 29, 27)
    run.page_close()
    openh(18); take(18, 17); take(18, 18); down()
    w("expect %s.obj17_0 hidden" % CH, "expect %s.obj18_0 hidden" % CH)
    INV_NOW.expect()

    w("", "# ---- m6 takes item 29: item 5; the bomb machine takes item 5 and opens m12, which takes item 7")
    w("# for good: item 13; m9: item 8 for m16 (m27's clue); m15 takes item 17; m10's code: item 9; m7 item 13")
    go(1)
    openh(6); drop(6, 29); take(6, 5); down()
    go(2)
    BM = "%s.bombMC" % run.V(2)
    w("expect %s unarmed" % run.H(12), "drag %s.md5 %s.hitMc" % (INV, BM), "expect input off", "settle",
      "expect step 24 set", "expect %s label a3" % BM, "expect %s armed" % run.H(12))
    INV_NOW.use(5)
    openh(12); drop(12, 7); w("expect step 25 unset"); take(12, 13); down()
    w("expect %s.machine hidden" % BM)
    openh(9); drop(9, 21); take(9, 8); down()
    openh(16); drop(16, 8); w("expect step 30 set"); down()
    openh(15); drop(15, 17); w("expect step 36 set"); down()
    code(10, 49); take(10, 9); down()
    go(1)
    openh(7); drop(7, 13); w("expect step 26 set"); down()
    INV_NOW.expect()

    w("", "# ---- m3 takes item 18 into slot 1 and item 9 into slot 2 (input off 300 ms after each)")
    openh(3)
    w("drag %s.md18 %s.hitMc" % (INV, CU(3)), "expect input off", "settle", "expect %s.s1 frame 2" % CU(3),
      "expect %s.s2 frame 1" % CU(3))
    INV_NOW.use(18)
    if stop:
        w("", "# ---- stopped here with m3's close-up open, one slot filled: home, app restart, continue")
        run.home_restart_continue()
        VIEW[0] = 1
        w("expect %s visible" % CU(3), "expect %s.s1 frame 2" % CU(3), "expect %s.DownBtn visible" % S)
        INV_NOW.expect()
    w("drag %s.md9 %s.hitMc" % (INV, CU(3)), "expect input off", "settle", "expect %s.s2 frame 2" % CU(3),
      "expect %s label a1" % CU(3))
    INV_NOW.use(9)
    down()
    w("expect %s.s1 frame 2" % LOOK(3), "expect %s.s3 frame 1" % LOOK(3))

    w("", "# ---- view 2: items 11 and 10; m17's code (clue step 38): item 16; m21 takes items 11, 16, a tap: item 20")
    go(2); loose(11); loose(10)
    go(3)
    openh(17)
    w("tap %s.ClickMc" % CU(17), "settle", "expect %s label a2" % CU(17))
    presses(17, L.answer(17)[:-1])
    w("expect step 39 unset", "tap %s.%s" % (CU(17), L.answer(17)[-1]), "expect step 39 set", "expect input off",
      "settle", "expect %s label a4" % CU(17))
    take(17, 16); down()
    openh(21); drop(21, 11); w("expect step 40 set", "expect %s label a2" % CU(21))
    drop(21, 16, "hitMc1"); w("expect step 41 set", "expect %s label a4" % CU(21))
    w("tap %s.ClickMc" % CU(21), "expect step 42 set", "settle", "expect %s label a6" % CU(21))
    take(21, 20); down()
    INV_NOW.expect()

    w("", "# ---- page 2 (item 10) takes items 20 and 32 (which does not come back): item 30; m22 takes item 30")
    w("# and gives it back: copy 2; m29 keeps it: item 33; m27's code (clue step 30): item 23")
    pg = page(10)
    drop_on(pg, 20)
    w("expect step 43 set", "expect %s label a3" % pg)
    drop_on(pg, 32, "hitMc1")
    w("expect step 9 set", "expect step 10 unset", "expect %s label a5" % pg)
    page_take(pg, 30, 10)
    run.page_close()
    openh(22); drop(22, 30, back=True); w("expect step 51 set"); take(22, 4, 2); down()
    go(4)
    openh(29); drop(29, 30); w("expect step 46 unset"); take(29, 33); down()
    code(27, 31); take(27, 23); down()
    INV_NOW.expect()

    w("", "# ---- view 5: m34 takes item 23; m37 takes the four copies of item 4, then the sliding grid: item 28")
    go(5)
    openh(34); drop(34, 23); w("expect step 32 set"); down()
    openh(37)
    w("tap %s.ClickMc" % CU(37), "settle", "expect %s label a2" % CU(37))
    for c in range(1, 5):
        w("drag %s.md4 %s.hitMc" % (INV, CU(37)), "settle", "expect step %d set" % (56 + c))
        if c < 4:  # the fourth plays the close-up on to the grid, past its markers
            w("expect %s.same%d label a2" % (CU(37), c), "expect %s.same%d label a1" % (CU(37), c + 1))
        INV_NOW.use(COUNTED)
    w("expect step 61 set", "expect %s label a3" % CU(37), "expect input on")
    how_grid()
    take(37, 28); down()
    INV_NOW.expect()

    w("", "# ---- m11 takes item 33; m3 takes item 28 into slot 3: item 2; m30 takes item 2")
    go(2)
    openh(11); drop(11, 33); w("expect step 47 set"); down()
    go(1)
    openh(3); drop(3, 28); w("expect step 63 set", "expect %s label a3" % CU(3)); take(3, 2); down()
    go(4)
    openh(30); drop(30, 2); w("expect step 64 set"); down()
    INV_NOW.expect()

    w("", "# ---- m19, the exit code: it closes itself, the gate opens with input off, the finish page")
    go(3)
    openh(19)
    presses(19, L.answer(19)[:-1])
    # Input stays off from the solving press through the close-up closing itself to the gate's end.
    w("tap %s.%s" % (CU(19), L.answer(19)[-1]), "expect step 65 set", "expect input off", "wait 310", "frames 3",
      "expect %s absent" % CU(19), "expect input off", "expect step 66 set", "expect %s.gatemc label a2" % run.V(3))
    w("settle", "expect FinPage label a1", "expect %s.RightBtn hidden" % S, "expect %s.LeftBtn hidden" % S,
      "expect FinPage.again_btn armed", "expect input on")
    save(name)


playthrough("level5_playthrough.script", grid_by_arrows)
playthrough("level5_skip.script", grid_by_skip)
playthrough("level5_continue.script", grid_by_arrows, stop=True)
