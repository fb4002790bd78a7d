#!/usr/bin/env python3
"""Writes level 2's scripted runs (tests/level2/*.script) for the headless driver.

The runs are long and regular (37 hotspots, ten pages, seven dials, 30 code buttons, eleven swaps, the
key piece's route); this script writes them from the level's facts (tools/levels/level2.json: which
view holds a hotspot, which page an item opens, the puzzles' answers and page 10's route) and the
moves of tools/gen_common.py. It keeps the inventory as the game does, so that every drag finds its
icon among the four places in view (scrolling the panel when it must) and the runs can say what the
inventory holds.
Run it from anywhere after changing either: python3 tools/level2_scripts.py [OUT_DIR]
"""
import sys

sys.dont_write_bytecode = True  # keep the tree free of a cache of gen_common
import gen_common as g  # noqa: E402

L = g.Level(2)
run = g.Runs(L, g.out_dir("tests/level2"))
S, INV, H, CU, LOOK, w = run.S, run.INV, run.H, run.CU, run.LOOK, run.w

# Pages whose inspected item leaves the inventory when a pickup is taken while they show (page 2 only
# once all three vials are taken).
USED_UP = {1: True, 2: True, 3: False, 4: True, 5: False, 6: True, 7: False, 8: True, 9: False, 10: True}
PAGE_X, PAGE_Y = g.PAGE_X, g.PAGE_Y
PLACES = 4  # inventory places in view


class Player:
    """The moves of a run, with the inventory kept as the game keeps it."""

    def __init__(self):
        self.inv = []
        self.page = None   # the page shown, if any
        self.scroll = 0    # the inventory page in view
        self.view = 1

    # ---- inventory
    def expect_inv(self):
        w("expect inventory" + "".join(" %d" % n for n in self.inv))

    def show_icon(self, item):
        """Scrolls the panel so that the item's icon is in view."""
        want = self.inv.index(item) // PLACES
        while self.scroll < want:
            w("press pannals.Up_Arr", "release", "settle")
            self.scroll += 1
        while self.scroll > want:
            w("tap pannals.Down_Arr", "settle")
            self.scroll -= 1

    def scroll_home(self):
        while self.scroll > 0:
            w("tap pannals.Down_Arr", "settle")
            self.scroll -= 1

    def gained(self, item):
        if self.page is not None and USED_UP[self.page]:
            if self.page != 2 or all(n in self.taken or n == item for n in (42, 43, 44)):
                self.lost(L.pages[self.page]["item"])
        self.taken.add(item)
        self.inv.insert(0, item)
        if item == 28:
            self.taken.add(29)
            self.inv.insert(0, 29)

    def lost(self, item):
        if item in self.inv:
            self.inv.remove(item)

    # ---- views
    def go(self, v):
        while self.view < v:
            self.view += 1
            run.right("a%d" % self.view)
        while self.view > v:
            self.view -= 1
            run.left("a%d" % self.view)

    def at(self, k):
        self.go(L.view_of[k])

    def open(self, k):
        self.at(k)
        run.openh(k)

    def down(self, times=1):
        for _ in range(times):
            w("tap %s.DownBtn" % S, "settle")

    def tap(self, k, name, more=()):
        w("tap %s.%s" % (CU(k), name), "settle", *more)

    def take(self, k, item):
        w("tap %s.obj%d_0" % (CU(k), item), "settle")
        self.gained(item)

    def loose(self, item):
        self.go(L.loose_view[item])
        w("tap " + run.loose(item), "settle")
        self.gained(item)

    def drag(self, item, path, settle=True, refused=False):
        self.show_icon(item)
        w("drag %s.md%d %s" % (INV, item, path))
        if settle:
            w("settle")
        if not refused:
            self.lost(item)
        if settle:  # else the caller scrolls back once what it checks has played
            self.scroll_home()

    def drop(self, item, k, hit="hitMc", settle=True, refused=False):
        self.drag(item, "%s.%s" % (CU(k), hit), settle, refused)

    # ---- pages
    def page_open(self, item):
        self.show_icon(item)
        i = L.page_of[item]
        w("tap %s.md%d" % (INV, item), "settle", "expect %s.InWind label a%d" % (S, i))
        self.page = i
        self.scroll_home()
        return run.P(i)

    def page_close(self):
        w("tap %s.CloseBtn" % S, "settle", "expect %s.InWind label empty" % S)
        self.page = None

    def page_take(self, item, path=None):
        w("tap %s.obj%d_0" % (path or run.P(self.page), item), "settle")
        self.gained(item)

    def page_drop(self, item, hit="hitMc", refused=False):
        self.drag(item, "%s.%s" % (run.P(self.page), hit), refused=refused)

    # ---- puzzles
    def dials(self, k):
        """Each dial d1, d2, … of k's close-up tapped from its authored face 1 to k's answer."""
        for d, face in enumerate(L.answer(k), 1):
            for _ in range(face - 1):
                w("tap %s.d%d" % (CU(k), d))

    def code(self, k, step, prize):
        self.open(k)
        self.tap(k, "ClickMc", ["expect %s label a2" % CU(k)])
        self.dials(k)
        w("expect step %d set" % step, "expect input off", "settle", "expect %s label a4" % CU(k))
        for n in prize:
            self.take(k, n)
        self.down()
        w("expect %s absent" % CU(k))


P = Player()
P.taken = set()
SWAPS = L.answer(20)
ROUTE = L.pages[10]["answer"]["route"]


def stage(pt):
    return pt[0] + PAGE_X, pt[1] + PAGE_Y


def carry(points, step=12):
    """The pointer carried in a straight line through the points (page units), a frame each step."""
    x, y = stage(points[0])
    for p in points[1:]:
        tx, ty = stage(p)
        n = max(1, int(max(abs(tx - x), abs(ty - y)) // step) + 1)
        for i in range(1, n + 1):
            w("moveat %g %g" % (round(x + (tx - x) * i / n, 2), round(y + (ty - y) * i / n, 2)), "frames 1")
        x, y = tx, ty


def swaps_after(swaps):
    faces = [1, 2, 3, 4, 5, 5, 5, 5]
    for a, b in swaps:
        faces[a - 1], faces[b - 1] = faces[b - 1], faces[a - 1]
    return faces


L.check(swaps_after(SWAPS) == [5, 5, 5, 5, 4, 1, 3, 2], "m20's swaps do not lead to its answer")


def first_part(m28_cut=False):
    """From a new game to m32's prize (item 36), ending in view 4. With m28_cut, the app is killed while
    m28's last fill plays, and continued."""
    w("expect %s label a1" % S, "expect %s.RightBtn visible" % S, "expect %s.LeftBtn hidden" % S,
      "expect %s.DownBtn hidden" % S, "expect inventory", "expect %s unarmed" % H(9),
      "expect %s.ropemc label a1" % run.V(1), "expect %s.n1 label a1" % run.V(1))

    w("", "# ---- view 1: the loose items, m1 (page in_9: the clue of m29), m3, m6, m7 (the clue of m5)")
    for n in (1, 2, 3):
        P.loose(n)
    P.open(1); P.take(1, 4); P.down()
    P.page_open(4); w("expect step 9 set"); P.page_close(); P.expect_inv()
    P.open(3); P.tap(3, "ClickMc", ["expect step 16 set", "expect %s label a2" % CU(3)])
    P.take(3, 12); P.take(3, 5); P.down(); w("expect %s.obj12_0 hidden" % LOOK(3), "expect %s unarmed" % H(3))
    P.open(6); P.tap(6, "ClickMc", ["expect step 1 set"]); P.take(6, 6); P.down()
    P.open(7); w("expect step 35 set"); P.down(); w("expect %s armed" % H(7))
    P.expect_inv()

    w("", "# ---- view 2: item 18, m12 (item 5), m13 (item 1, a tap that plays), m15 (three openers)")
    P.loose(18)
    P.open(12); P.drop(5, 12); w("expect step 28 set"); P.take(12, 14); P.down()
    P.open(13); P.drop(1, 13); w("expect step 2 set", "expect %s label a2" % CU(13))
    P.tap(13, "ClickMc", ["expect step 3 set", "expect %s label a4" % CU(13)]); P.take(13, 15); P.down()
    P.open(15)
    P.tap(15, "ClickMc", ["expect step 55 set", "expect %s label a3" % CU(15)])
    P.tap(15, "ClickMc1", ["expect step 56 set", "expect %s label a5" % CU(15)])
    P.tap(15, "ClickMc2", ["expect step 57 set", "expect %s label a7" % CU(15)])
    P.take(15, 19); P.down()
    pg = P.page_open(19); w("tap %s.ClickMc" % pg, "settle", "expect step 58 set", "expect %s label a2" % pg); P.page_close()
    P.expect_inv()

    w("", "# ---- view 3: items 32 and 27, m24 (staged, each later item after 300 ms; closes itself), m23, m27")
    P.loose(32); P.loose(27)
    w("expect %s.RightBtn hidden" % S)
    P.open(24); P.drop(32, 24); w("expect step 4 set", "expect %s label a2" % CU(24))
    P.drop(15, 24, "hitMc1"); w("expect step 5 set", "expect %s label a3" % CU(24))
    P.drop(6, 24, "hitMc2")
    w("expect step 6 set", "expect step 7 set", "expect %s absent" % CU(24), "expect %s label a3" % LOOK(24),
      "expect %s.RightBtn visible" % S, "expect %s unarmed" % H(24))
    P.open(23); P.tap(23, "ClickMc", ["expect step 70 set", "expect %s label a3" % CU(23)]); P.take(23, 26); P.down()
    P.open(27); w("expect step 69 set"); P.down()
    pg = P.page_open(27)
    w("tap %s.ClickMc" % pg, "settle", "expect step 29 set", "expect %s label a2" % pg)
    P.page_drop(18); w("expect step 30 set", "expect %s label a3" % pg)
    P.page_close(); P.expect_inv()

    w("", "# ---- view 4: m29 (the exact-form code, clue step 9: item 4 leaves), page in_5, m33 to m36, page in_2")
    P.open(29); P.tap(29, "ClickMc", ["expect %s label a2" % CU(29)])
    for b in L.answer(29):
        w("tap %s.d%d" % (CU(29), b), "expect input off", "settle")
    P.lost(4)
    w("expect step 10 set", "frames 8", "settle", "expect %s label a4" % CU(29)); P.expect_inv()
    P.take(29, 33); P.down(); w("expect %s absent" % CU(29), "expect %s unarmed" % H(29))
    P.page_open(33); w("expect step 11 set"); P.page_close()
    for k, s, n in ((33, 60, 38), (34, 17, 39), (36, 18, 40)):
        P.open(k); P.tap(k, "ClickMc", ["expect step %d set" % s]); P.take(k, n); P.down()
    P.open(35); P.take(35, 37); P.down(); w("expect %s unarmed" % H(35))
    pg = P.page_open(38)
    for b, (s, n) in enumerate(((62, 42), (63, 43), (64, 44)), 1):
        w("tap %s.n%d.ClickMc" % (pg, b), "settle", "expect step %d set" % s, "expect %s.n%d label a2" % (pg, b))
        P.page_take(n, "%s.n%d" % (pg, b))
        P.expect_inv()
    P.page_close()

    w("", "# ---- view 1: m8 (items 40, then 39 after 300 ms; the lamp n1 lights); view 2: m17 (clue step 11)")
    P.open(8); P.drop(40, 8); w("expect step 19 set", "expect input on", "expect %s label a2" % CU(8))
    P.drop(39, 8, "hitMc1"); w("expect step 20 set"); P.take(8, 13); P.down()
    w("expect %s.n1 label a2" % run.V(1), "expect %s label a3" % LOOK(8))
    P.code(17, 12, (21, 22))
    P.lost(33)
    pg = P.page_open(21); P.page_drop(22); w("expect step 13 set"); P.page_take(41); P.page_close()
    P.expect_inv()

    w("", "# ---- view 1: m4 (items 41, then 2); view 3: m28, the three-item target (12, 13, 37)")
    P.open(4); P.drop(41, 4); w("expect step 14 set", "expect %s label a3" % CU(4))
    P.drop(2, 4, "hitMc1"); w("expect step 15 set"); P.take(4, 11); P.down()
    P.open(28)
    P.drop(13, 28); w("expect %s.s2 frame 2" % CU(28), "expect %s.s1 frame 1" % CU(28), "expect step 21 unset")
    P.drop(12, 28); w("expect %s.s1 frame 2" % CU(28))
    P.drop(37, 28, settle=False)
    w("expect step 21 set", "expect input off")
    if m28_cut:
        w("# the last item: the step counts as recorded at once; the app killed while it plays, continued,",
          "# reopens m28 on its prize")
        w("app deactivate", "app restart", *run.PROLOGUE)
        run.cont()
        P.scroll = 0
    else:
        w("# the last item: the step counts as recorded at once; a down press while it plays loses nothing",
          "tap %s.DownBtn" % S, "frames 1")
    w("expect %s visible" % CU(28), "settle", "expect %s label a3" % CU(28),
      "expect inventory" + "".join(" %d" % n for n in P.inv))
    P.scroll_home()
    P.take(28, 31); P.down(); w("expect %s frame 2" % LOOK(28))

    w("", "# ---- the clue spots and codes: m21 (31) and m30, m22 (34) and m31, m14 (35)")
    P.open(21); P.drop(31, 21); w("expect step 22 set"); P.down()
    P.code(30, 23, (34,))
    P.open(22); P.drop(34, 22); w("expect step 24 set", "expect %s label a2" % CU(22))
    P.tap(22, "ClickMc", ["expect step 25 set", "expect %s label a3" % CU(22)]); P.down()
    P.code(31, 26, (35,))
    P.open(14); P.drop(35, 14); w("expect step 27 set"); P.take(14, 16); P.take(14, 17); P.down()
    P.expect_inv()

    w("", "# ---- page in_6 again: it waits 300 ms before item 17; item 16, two flaps: item 46 (item 27 leaves)")
    P.go(3)
    pg = P.page_open(27); w("expect %s label a3" % pg)
    P.page_drop(17, "hitMc1"); w("expect step 31 set", "expect %s label a5" % pg)
    P.page_drop(16, "hitMc2"); w("expect step 32 set", "expect %s label a7" % pg)
    w("tap %s.ClickMc1" % pg, "settle", "expect step 33 set", "expect %s label a9" % pg)
    w("tap %s.ClickMc2" % pg, "settle", "expect step 34 set", "expect %s label a10" % pg)
    P.page_take(46); P.page_close(); P.expect_inv()

    w("", "# ---- m5: a door, the nested close-up takes item 46, then the prefix-form code (clue step 35)")
    P.open(5); P.tap(5, "ClickMc", ["expect step 36 set", "expect %s label a3" % CU(5)])
    P.tap(5, "ClickMc1", ["expect %s label a4" % CU(5)]); P.drop(46, 5); w("expect step 37 set", "expect %s label a5" % CU(5))
    w("# a wrong tap empties the entry; the buttons come back 300 ms later",
      "tap %s.d2" % CU(5), "expect %s.d2 frame 2" % CU(5), "tap %s.d1" % CU(5), "expect input off",
      "settle", "expect %s.d2 frame 1" % CU(5), "expect step 38 unset")
    w("tap %s.d2" % CU(5), "tap %s.d3" % CU(5), "expect step 38 set", "expect %s label a6" % CU(5))
    P.down(); w("expect %s label a3" % CU(5)); P.down(); w("expect %s absent" % CU(5))

    w("", "# ---- m26 (clue step 38): item 30; m10: item 10; m19: item 24; page in_4: item 45; m25: items 28, 29")
    P.code(26, 39, (30,))
    P.open(10); P.drop(30, 10); w("expect step 40 set"); P.take(10, 10); P.down()
    P.open(19); P.drop(10, 19); w("expect step 41 set"); P.take(19, 24); P.down()
    pg = P.page_open(24); w("tap %s.ClickMc" % pg, "settle", "expect step 42 set"); P.page_take(45); P.page_close()
    P.open(25); P.drop(45, 25); w("expect step 43 set"); P.take(25, 28)
    w("expect %s.obj29_0 hidden" % CU(25)); P.down(); w("expect %s unarmed" % H(25))
    P.expect_inv()

    w("", "# ---- m20: the two-item target (14, 28), the link swap, item 29: item 25; page in_7: the clue of m32")
    P.open(20); P.tap(20, "ClickMc", ["expect %s label a2" % CU(20)])
    w("# item 29 is refused while the target waits")
    P.drop(29, 20, refused=True); w("expect step 46 unset", "expect %s label a2" % CU(20))
    P.drop(28, 20); w("expect %s.s2 frame 2" % CU(20), "expect %s label a2" % CU(20))
    P.drop(14, 20); w("expect step 44 set", "expect %s label a3" % CU(20))
    for a, b in SWAPS:
        w("tap %s.m%d" % (CU(20), a), "tap %s.m%d" % (CU(20), b), "expect input off", "settle")
    w("expect step 45 set", "expect %s label a5" % CU(20))
    P.drop(29, 20, "hitMc1"); w("expect step 46 set"); P.take(20, 25); P.down(); w("expect %s absent" % CU(20))
    pg = P.page_open(11); P.page_drop(25); w("expect step 47 set", "expect %s label a3" % pg)
    w("tap %s.ClickMc" % pg, "settle", "expect step 48 set", "expect %s label a4" % pg); P.page_close()
    P.code(32, 49, (36,))
    P.lost(11)
    P.expect_inv()


def second_part(m11_open=False, rope_cut=False, exit_cut=False):
    """From m32's prize to the finish page; with m11_open, m11's close-up is open already; with rope_cut,
    the app is killed while the rope plays, and continued."""
    w("", "# ---- m11 (items 36, then 3): item 8; m2 (item 8, a lid: the clue of m16)")
    if not m11_open:
        P.open(11)
    P.drop(36, 11); w("expect step 50 set", "expect %s label a3" % CU(11))
    P.drop(3, 11, "hitMc1"); w("expect step 51 set"); P.take(11, 8); P.down()
    P.open(2); P.drop(8, 2); w("expect step 52 set", "expect %s label a3" % CU(2))
    P.tap(2, "ClickMc", ["expect step 53 set", "expect %s label a4" % CU(2)]); P.down()

    w("", "# ---- m16 (21 switches, clue step 53): item 20; page in_8: item 47 (item 19 leaves)")
    P.code(16, 54, (20,))
    pg = P.page_open(19); w("expect %s label a2" % pg); P.page_drop(20); w("expect step 59 set")
    P.page_take(47); P.page_close(); P.expect_inv()

    w("", "# ---- the rope: item 47 (view 1's hotspots are all done by now: no close-up to open). The step")
    w("# counts as recorded at the drop and input stays off while the rope plays, so nothing can leave it")
    P.go(1)
    P.drag(47, "%s.ropemc.hitMc" % run.V(1), settle=False)
    w("expect step 61 set", "expect input off", "expect %s unarmed" % H(9))
    if rope_cut:
        w("# the app goes to the background and is killed while the rope plays; continued, the rope hangs")
        w("app deactivate", "app restart", *run.PROLOGUE)
        run.cont()
        P.scroll = 0
    else:
        w("tap %s.RightBtn" % S, "frames 1", "expect %s label a1" % S)
    w("settle", "expect %s.ropemc label a2" % run.V(1), "expect inventory" + "".join(" %d" % n for n in P.inv),
      "expect %s armed" % H(9))
    P.scroll_home()
    P.open(9); P.take(9, 7); P.down(); w("expect %s unarmed" % H(9))

    w("", "# ---- page in_3: items 42, 43, 44 in this order (43 first is refused); m18 (clue steps 67, 69): item 23")
    pg = P.page_open(7)
    P.page_drop(43, refused=True); w("expect step 65 unset", "expect %s label a1" % pg)
    P.page_drop(42); w("expect step 65 set", "expect %s label a3" % pg)
    P.page_drop(43, "hitMc1"); w("expect step 66 set")
    P.page_drop(44, "hitMc2"); w("expect step 67 set", "expect %s label a7" % pg); P.page_close()
    P.code(18, 68, (23,))
    P.lost(7)
    P.expect_inv()

    w("", "# ---- page in_10: item 23, then the key-piece drag: item 48 (item 26 leaves)")
    P.go(3)
    pg = P.page_open(26); P.page_drop(23); w("expect step 71 set", "expect %s label a2" % pg, "expect %s.head hidden" % pg)
    start = stage(ROUTE[0])
    w("# piece 3 jumped across the walls straight onto the socket in one frame: it goes home",
      "pressat %g %g" % start, "frames 1", "moveat %g %g" % stage(ROUTE[-1]), "release", "frames 1",
      "expect step 72 unset", "expect input on")
    w("# piece 3 against the first wall: home at once; the release then does nothing")
    w("pressat %g %g" % start, "frames 1")
    carry([ROUTE[0], [150, 210]])
    w("release", "frames 1", "expect step 72 unset")
    w("# piece 1 carried past the walls onto the socket does not fit")
    one = [[50, 70], [80, 295]] + ROUTE[2:]
    w("pressat %g %g" % stage(one[0]), "frames 1"); carry(one); w("release", "frames 1", "expect step 72 unset")
    w("# piece 3 along the route fits")
    w("pressat %g %g" % start, "frames 1"); carry(ROUTE)
    w("release", "frames 1", "expect step 72 set", "expect %s.head visible" % pg, "expect %s.m3 hidden" % pg,
      "expect input off", "settle", "expect %s label a4" % pg)
    P.page_take(48); P.page_close(); P.expect_inv()

    w("", "# ---- m37, the exit: item 48, the thank-you clip and the finish page")
    P.open(37)
    P.drop(48, 37, settle=False)
    if exit_cut:
        w("expect step 73 set", "expect input off",
          "# the app goes to the background and is killed while the exit plays; level 2 chosen again, the",
          "# saved position reopens m37, which finds step 73 set and closes itself: the thank-you clip plays",
          "# behind the selection panel and the level ends",
          "app deactivate", "app restart", *run.TO_CHOOSER, "tap LevelSelectMc.l2", "frames 31", "settle 5000",
          "expect FinPage label a2", "expect SelectionMc label empty", "expect input on",
          "expect FinPage.again_btn armed", "expect step 73 unset", "expect inventory")
        return
    w("expect step 73 set", "expect input off", "frames 12", "expect %s absent" % CU(37), "expect step 74 set",
      "expect %s label a2" % LOOK(37), "expect %s.Thankyoumc visible" % LOOK(37), "expect input off",
      "settle 5000", "expect FinPage label a2", "expect SelectionMc label empty", "expect input on",
      "expect FinPage.again_btn armed", "expect step 73 unset", "expect inventory")


SHELL = ("# Shell paths: play_btn, next_btns, LevelSelectMc.RArr and .l2, SelectionMc.play_btn, .loadbtn and",
         "# .hm_btn, HomeMc.hmeYesBtn, pannals.content2 (its first four places in view) and its arrows, FinPage.")

# ------------------------------------------------------------------ the play-through
w("# run: escape",
  "# Level 2 from the title page to its finish page \"a2\" along one solution. Checks on the way: the",
  "# views and arrows (view 3's right arrow once m24 has closed itself), every hotspot and page, the",
  "# locked hotspot m9 and the rope, both multi-item targets, both tap-sequence forms (a wrong tap in",
  "# the prefix form), the frame-cycle codes, the link swap, the key-piece drag (a fast jump across the",
  "# walls, a wall hit, the wrong piece, the route), and the kit's rule: a down press while m28's last",
  "# fill plays, and the right arrow while the rope plays, lose nothing. Play again then offers no",
  "# continue, and a new game starts afresh.", *SHELL)
run.new_game()
first_part()
second_part()
w("", "# ---- play again: the selection panel of level 2, no continue; a new game starts afresh")
w("tap FinPage.again_btn", "settle", "expect FinPage label empty", "expect SelectionMc label a1",
  "expect SelectionMc.loadbtn frame 1", "expect SelectionMc.loadbtn unarmed", "tap SelectionMc.play_btn", "settle",
  "expect %s label a1" % S, "expect inventory", "expect step 61 unset", "expect %s unarmed" % H(9),
  "expect %s.ropemc label a1" % run.V(1), "expect %s.n1 label a1" % run.V(1), "expect %s.RightBtn visible" % S)
run.save("level2_playthrough.script")

# ------------------------------------------------------------------ stopped midway and continued
P = Player()
P.taken = set()
w("# run: escape",
  "# Level 2 stopped midway with m11's close-up open (home dialog, app restart), continued from there:",
  "# the close-up is open again, its first drop target waiting. Before, the app is killed while m28's last",
  "# fill plays, and later while the rope plays (each step counts as recorded at the drop); continued,",
  "# m28 shows its prize and the rope hangs. Last, the app is killed while the exit plays: chosen again,",
  "# the level ends on its finish page.", *SHELL)
run.new_game()
first_part(m28_cut=True)
w("", "# ---- stop with m11's close-up open: home, the app killed and started again, continue")
P.open(11)
inv = list(P.inv)
run.home_restart_continue()
P.scroll = 0
w("expect %s label a1" % S, "expect %s visible" % CU(11), "expect %s label a1" % CU(11), "expect %s.DownBtn visible" % S,
  "expect step 49 set", "expect step 50 unset")
P.expect_inv()
second_part(m11_open=True, rope_cut=True, exit_cut=True)
run.save("level2_continue.script")
