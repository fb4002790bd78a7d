"""What the level generators share.

- `Level`: a level's facts, read from tools/levels/level<N>.json (the format is in tools/levels/README.md),
  with the look-ups both generators make (which view holds a hotspot, which page an item opens...).
- `Art`: the placeholder art of a level's authored clips and the writer of assets/level<N>/*.json. It
  builds from the facts what every level has (items, inventory page, view buttons, close-ups, room
  looks and views, inspection pages and window, scene clip); a level's own generator adds its puzzle
  pieces and calls the builders.
- `Runs`: the writer of a level's scripted runs (tests/level<N>/*.script) for the headless driver: the
  clip paths of the level and the shell, the player's moves, and the shell's flows (new game, home,
  continue, restart).

Each generator takes the folder to write into as its only, optional argument (default: the committed
one); tests/check_generated.py writes into a temporary folder and compares.
"""
import json
import math
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)

STAGE_W, STAGE_H = 800, 480
# What a level has of the stage: the shell's inventory panel covers it from x 700 on, the in-game
# bar its top 40 units and the banner advertisement its bottom 50. A close-up's controls lie clear of
# those and of the scene's down button in the lower left corner (10..100, 365..425).


def out_dir(default):
    """The folder a generator writes into: its argument, else the committed folder `default` (relative
    to the repository root)."""
    if len(sys.argv) > 2:
        sys.exit("usage: %s [OUT_DIR]" % os.path.basename(sys.argv[0]))
    return sys.argv[1] if len(sys.argv) == 2 else os.path.join(ROOT, default)


# ================================================================== facts


class Level:
    """A level's facts file, checked for the links between its tables."""

    def __init__(self, n):
        self.path = os.path.join(TOOLS, "levels", "level%d.json" % n)
        with open(self.path) as fh:
            f = json.load(fh)
        self.n = f["level"]
        self.check(self.n == n, "it describes level %s" % self.n)
        self.scene = f["scene"]
        self.prefix = "Level%d_" % n
        self.items = {i["id"]: i["name"] for i in f["items"]}
        self.check(sorted(self.items) == list(range(1, len(self.items) + 1)),
                   "items are numbered 1 to N (frame k of the flying picture shows item k)")
        self.counted = f.get("counted")
        # The size of a hotspot's room look (a view with many hotspots has smaller ones).
        self.look_size = tuple(f.get("look_size", (LOOK_W, LOOK_H)))
        self.views = f["views"]
        self.check([v["id"] for v in self.views] == list(range(1, len(self.views) + 1)), "views are numbered 1 to N")
        self.hotspots = {h["id"]: h for h in f["hotspots"]}
        self.pages = {p["id"]: p for p in f["pages"]}
        self.check(sorted(self.pages) == list(range(1, len(self.pages) + 1)), "pages are numbered 1 to N")

        self.view_of = {}
        self.loose_view = {}
        for v in self.views:
            first, last = v["hotspots"]
            for k in range(first, last + 1):
                self.check(k in self.hotspots, "view %d holds hotspot %d, which has no entry" % (v["id"], k))
                self.check(k not in self.view_of,
                           "hotspot %d lies in views %s and %d" % (k, self.view_of.get(k), v["id"]))
                self.view_of[k] = v["id"]
            for p in v.get("loose", ()):
                self.check(p["item"] in self.items,
                           "view %d's loose pickup is item %d, which is not listed" % (v["id"], p["item"]))
                self.loose_view[p["item"]] = v["id"]
        self.check(sorted(self.view_of) == sorted(self.hotspots), "every hotspot lies in a view")
        self.page_of = {}
        for i, p in self.pages.items():
            self.check(p["item"] not in self.page_of, "item %d opens two pages" % p["item"])
            self.page_of[p["item"]] = i
        copies = {p.get("copy", 0) for v in self.views for p in v.get("loose", ())
                  if self.counted and p["item"] == self.counted["item"]}
        for where, cu in [("m%d_1" % k, h["closeup"]) for k, h in self.hotspots.items()] + \
                         [("in_%d" % i, p) for i, p in self.pages.items()]:
            for c in cu["children"]:
                self.check("item" not in c or c["item"] in self.items,
                           "%s shows item %s, which is not listed" % (where, c.get("item")))
                if self.counted and c.get("item") == self.counted["item"]:
                    copies.add(c.get("copy", 0))
        if self.counted:
            self.check(copies == set(range(1, self.counted["copies"] + 1)),
                       "the counted item's pickups are copies %s, not 1 to %d" % (sorted(copies), self.counted["copies"]))

    def check(self, ok, what):
        if not ok:
            sys.exit("%s: %s" % (self.path, what))

    def hotspots_of(self, v):
        first, last = self.views[v - 1]["hotspots"]
        return list(range(first, last + 1))

    def answer(self, k):
        """Hotspot k's answer (a code's faces, an order, links, the item for each slot...)."""
        return self.hotspots[k]["answer"]

    def children(self, k):
        """The named children of hotspot k's close-up, by name."""
        return {c["name"]: c for c in self.hotspots[k]["closeup"]["children"] if "name" in c}


def pickup_name(p):
    """A pickup's instance name: obj<item>_<copy> (copy 0 unless the item comes in copies)."""
    return "obj%d_%d" % (p["item"], p.get("copy", 0))


# ================================================================== art: shapes


def rect(x, y, w, h, fill="#cccccc", line=None, alpha=None, width=None):
    s = {"rect": [x, y, w, h], "fill": fill}
    if alpha is not None:
        s["fillAlpha"] = alpha
    if line:
        s["line"] = line
        if width:
            s["lineWidth"] = width
    return s


def ellipse(x, y, w, h, fill="#cccccc", line=None):
    s = {"ellipse": [x, y, w, h], "fill": fill}
    if line:
        s["line"] = line
    return s


def cap(text, x, y, w, h, size=16, color="#000000"):
    return {"text": text, "box": [x, y, w, h], "size": size, "color": color}


def layer(shapes=(), captions=(), frames=None):
    lay = {}
    if frames is not None:
        lay["frames"] = frames
    if shapes:
        lay["shapes"] = list(shapes)
    if captions:
        lay["captions"] = list(captions)
    return lay


def child(name, symbol, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def thin_line(x1, y1, x2, y2, w=3):
    """A straight guide line as a thin polygon."""
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy) or 1
    nx, ny = -dy / d * w / 2, dx / d * w / 2
    return {"poly": [[x1 + nx, y1 + ny], [x2 + nx, y2 + ny], [x2 - nx, y2 - ny], [x1 - nx, y1 - ny]],
            "fill": "#ffffff", "fillAlpha": 0.35}


def luminance(colour):
    """A colour's relative luminance, as the contrast of text is reckoned (WCAG)."""
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def ink_on(fill):
    """The text colour that reads best on a fill: black or white, whichever contrasts more (one of
    them always reaches 4.5:1)."""
    l = luminance(fill)
    return "#000000" if (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) else "#ffffff"


def big_caption(text, fill):
    """A full-stage close-up's caption on its backdrop: beside the down button, above the banner;
    a long one takes two lines."""
    return cap(text, 110, 384, 590, 44, 17, ink_on(fill))


# The colours that words name: the faces of colour dials and the items whose name holds one.
COLOUR_OF = {"red": "#e06666", "orange": "#f6b26b", "yellow": "#ffd966", "green": "#93c47d",
             "cyan": "#76d7ea", "blue": "#6fa8dc", "purple": "#8e7cc3", "pink": "#ea9999",
             "brown": "#8b5a2b", "grey": "#999999", "gray": "#999999", "silver": "#c0c0c0",
             "gold": "#d4a017", "white": "#f8f8f8", "black": "#222222", "teal": "#2a8c8c",
             "violet": "#8e7cc3"}
COLOURS = [(w, COLOUR_OF[w]) for w in ["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink",
                                       "brown", "grey"]]


def item_colour(name, n):
    """An item's colour: the one its name gives ("red gem"), else one of a few by its number."""
    for word in name.lower().replace("-", " ").split():
        if word in COLOUR_OF:
            return COLOUR_OF[word]
    palette = ["#e06666", "#f6b26b", "#ffd966", "#93c47d", "#76a5af", "#6fa8dc", "#8e7cc3", "#c27ba0"]
    return palette[n % len(palette)]

NUMBER_WORDS = ["no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]


def number_word(n):
    return NUMBER_WORDS[n] if n < len(NUMBER_WORDS) else str(n)


class Timeline:
    """States in frame order: each takes `length` frames from its label on."""

    def __init__(self, states):
        self.frames = {}
        self.ends = {}
        f = 1
        for name, length in states:
            self.frames[name] = f
            self.ends[name] = f + length - 1
            f += length
        self.total = f - 1
        self.labels = [[n, fr] for n, fr in self.frames.items()]

    def span(self, s):
        """Frames [first, last] of a state, or of the states [first, last]."""
        first, last = (s, s) if isinstance(s, str) else s
        return [self.frames[first], self.ends[last]]


# ================================================================== art: a level's clips

SLOT_X, SLOT_Y0, SLOT_STEP = 46, 86, 399 / 4  # inventory: four places per scroll step of 399, below the arrows
LOOK_W, LOOK_H = 150, 110
HOTSPOT_SLOTS = [(100, 80), (280, 80), (460, 80), (100, 260), (280, 260), (460, 260)]  # in a view, in order
# The inspection window's page: between the room's arrows and right of the down button, right below the
# in-game bar (over the room's title), above the banner.
PAGE_W, PAGE_H, PAGE_X, PAGE_Y = 500, 360, 110, 42
BTN = "#f1c232"


class Art:
    """The symbols of a level's authored clips, file by file, in the order they are made.

    A child in the facts names its symbol as a part ("part": "door" is the symbol Level<N>_door), a
    drop area ("hit": its caption) or a pickup ("item"). A level's generator makes its parts with
    `part_sym` before the close-ups, or registers a maker with `maker` for a part made when the first
    close-up using it is built.
    """

    def __init__(self, level):
        self.L = level
        self.symbols = {}  # file -> {name: symbol}
        self.makers = {}   # part -> function making its symbol
        self.hits = {}     # caption -> drop area symbol
        self.scene_children = []

    def sym(self, file, name, frames=1, labels=None, art=(), children=(), plays=False, stops=None):
        assert all(name not in f for f in self.symbols.values()), name
        s = {"frames": frames}
        if plays:
            s["plays"] = True
        if labels:
            s["labels"] = labels
        if stops:
            s["stops"] = stops
        if art:
            s["art"] = [a for a in art if a]
        if children:
            s["children"] = list(children)
        self.symbols.setdefault(file, {})[name] = s
        return name

    def part_sym(self, name, **kw):
        """A part of the close-ups, in parts.json."""
        return self.sym("parts.json", self.L.prefix + name, **kw)

    def maker(self, part, make):
        self.makers[part] = make

    def part(self, part):
        name = self.L.prefix + part
        if not any(name in f for f in self.symbols.values()):
            if part not in self.makers:
                self.L.check(False, "no part %s: neither made nor with a maker" % part)
            self.makers.pop(part)()
        return name

    def hit(self, text, size=None):
        """A drop area with its caption, 200 by 120 unless the facts give its size."""
        w, h = size or (200, 120)
        key = (text, w, h)
        if key not in self.hits:
            name = "hit_" + "".join(ch if ch.isalnum() else "_" for ch in text)
            if size:
                name += "_%dx%d" % (w, h)
            # Light enough over any backdrop for its black caption to read; the caption may take two lines.
            self.hits[key] = self.part_sym(name, art=[layer([rect(0, 0, w, h, "#ffffff", "#000000", 0.75, 2)],
                                                            [cap(text, 4, 4, w - 8, h - 8, 15 if w >= 150 else 13)])])
        return self.hits[key]

    def code_button(self, part, text):
        """A button of a code: frame 1 up, frame 2 pressed."""
        pressed = "#e69138"
        return self.part_sym(part, frames=2,
                             art=[layer([rect(0, 0, 60, 44, "#fff2cc", "#7f6000", width=2)], [cap(text, 0, 8, 60, 28, 22)], 1),
                                  layer([rect(0, 0, 60, 44, pressed, "#7f6000", width=3)],
                                        [cap(text, 0, 8, 60, 28, 22, ink_on(pressed))], 2)])

    # ---------------------------------------------------------- items and the inventory page

    def item_art(self, n, frames=None, r=28):
        """An item's picture, centred on its origin: a disc in its colour with its name on a label
        across it (a player sees the name; the number is the clip's)."""
        name = self.L.items[n]
        return layer([ellipse(-r, -r, 2 * r, 2 * r, item_colour(name, n), "#333333"),
                      rect(-42, -9, 84, 18, "#ffffff", "#333333")],
                     [cap(name, -42, -9, 84, 18, 11 if len(name) <= 12 else 10)], frames)

    def items(self):
        # A pickup (and a prize picture in a room look): the item's picture, centred on its origin.
        for n in self.L.items:
            self.sym("items.json", "%sobj%d" % (self.L.prefix, n), art=[self.item_art(n)])
        # A prize shown on a room look: the item's disc alone, small (the look names what is there).
        for n, name in self.L.items.items():
            self.sym("items.json", "%sprize%d" % (self.L.prefix, n),
                     art=[layer([ellipse(-14, -14, 28, 28, item_colour(name, n), "#333333")])])
        # The flying picture's frame set: frame k shows item k. It is the page that the shell's
        # flying-picture clip holds for the level (its child called<N>), so it takes that page's name.
        self.sym("items.json", "Called%d" % self.L.n, frames=len(self.L.items),
                 art=[self.item_art(n, frames=n, r=30) for n in self.L.items])

    def inventory(self):
        n_items = len(self.L.items)
        slot = self.sym("inventory.json", self.L.prefix + "slot",
                        art=[layer([rect(-42, -42, 84, 84, "#ffffff", "#b0a080", 0.25)])])
        # A place for every item, each icon off the page until the item is held.
        kids = [child("nn%d" % i, slot, SLOT_X, round(SLOT_Y0 + SLOT_STEP * i, 2)) for i in range(n_items)]
        for n, name in self.L.items.items():
            extra = []
            if self.L.counted and n == self.L.counted["item"]:
                extra.append({"name": "stxt", "text": {"box": [10, -40, 30, 20], "size": 14, "color": "#000000",
                                                       "align": "right", "value": ""}})
            icon = self.sym("inventory.json", "%smd%d" % (self.L.prefix, n),
                            art=[layer([rect(-40, -40, 80, 80, "#fdf6e3", "#7a5c2e", width=2),
                                        ellipse(-22, -34, 44, 44, item_colour(name, n), "#333333")],
                                       [cap(name, -39, 12, 78, 24, 11)])],
                            children=extra)
            kids.append(child("md%d" % n, icon, 1500, 0))
        # The level's page of the shell's inventory panel (its child content<N> on frame 1).
        self.sym("inventory.json", "Content%d" % self.L.n, labels=["a1"], children=kids)

    # ---------------------------------------------------------- parts every level has

    def view_buttons(self):
        """The arrows, the down button and the inspection window's close button."""
        for name, w, h, text, ty, th, size, fill, line in [
                ("RightBtn", 60, 80, ">", 20, 40, 32, BTN, "#7f6000"), ("LeftBtn", 60, 80, "<", 20, 40, 32, BTN, "#7f6000"),
                ("UpBtn", 80, 50, "^", 5, 40, 28, BTN, "#7f6000"), ("DownBtn", 90, 60, "back", 15, 30, 20, BTN, "#7f6000"),
                ("CloseBtn", 44, 44, "X", 7, 30, 24, "#e06666", "#660000")]:
            self.sym("scene.json", self.L.prefix + name,
                     art=[layer([rect(0, 0, w, h, fill, line, width=2)], [cap(text, 0, ty, w, th, size)])])

    def doors(self):
        """The parts door, innerdoor (a double door's second) and lid (a page's door)."""
        self.part_sym("door", art=[layer([rect(0, 0, 260, 300, "#8b5a2b", "#3d2610", width=3),
                                          ellipse(220, 140, 20, 20, "#ffd966")],
                                         [cap("door - tap to open", 0, 130, 220, 30, 16, "#ffffff")])])
        self.part_sym("innerdoor", art=[layer([rect(0, 0, 220, 240, "#a0522d", "#3d2610", width=3)],
                                              [cap("inner door - tap", 0, 100, 220, 30, 16, "#ffffff")])])
        self.part_sym("lid", art=[layer([rect(0, 0, 240, 150, "#b45f06", "#3d2610", width=3)],
                                        [cap("lid - tap to open", 0, 60, 240, 30, 16, "#ffffff")])])

    def marker(self, part, a1, a2):
        """A two-state marker (labels a1, a2) with a caption for each."""
        return self.part_sym(part, frames=2, labels=["a1", "a2"],
                             art=[layer([rect(-30, -30, 60, 60, "#dddddd", "#555555")],
                                        [cap(a1, -28, -14, 56, 28, 11)], 1),
                                  layer([rect(-30, -30, 60, 60, "#ffd966", "#7f6000"),
                                         ellipse(-18, -26, 36, 36, "#f6b26b")],
                                        [cap(a2, -29, 12, 58, 16, 10)], 2)])

    def socket(self, k):
        """Slot k of a several-slot target: frame 1 empty, frame 2 filled."""
        return self.part_sym("socket%d" % k, frames=2,
                             art=[layer([rect(0, 0, 110, 110, "#dddddd", "#555555", width=2)],
                                        [cap("socket %d" % k, 0, 45, 110, 20, 14)], 1),
                                  layer([rect(0, 0, 110, 110, "#93c47d", "#274e13", width=2)],
                                        [cap("socket %d: filled" % k, 0, 45, 110, 20, 12)], 2)])

    def dial(self, part, faces, colours):
        """A code dial: frame f shows face f (a number, or the f-th colour), the last frame a blank."""
        art = []
        for f in range(1, faces + 1):
            if colours:
                cname, fill = COLOURS[f - 1]
                art.append(layer([rect(0, 0, 70, 90, fill, "#000000", width=2)],
                                 [cap(cname, 0, 35, 70, 20, 14, ink_on(fill))], f))
            else:
                art.append(layer([rect(0, 0, 70, 90, "#ffffff", "#000000", width=2)],
                                 [cap(str(f), 0, 25, 70, 40, 30)], f))
        art.append(layer([rect(0, 0, 70, 90, "#eeeeee", "#000000", width=2)],
                         [cap("...", 0, 25, 70, 40, 24)], faces + 1))
        return self.part_sym(part, frames=faces + 1, art=art)

    def thank_you(self):
        """The exit's thank-you clip (in exit.json): labels a1 (still) and a2 (its end), 24 frames,
        its plate from its origin; the exit's look places it where it covers nothing."""
        self.sym("exit.json", self.L.prefix + "Thankyou", frames=24, labels=[["a1", 1], ["a2", 24]],
                 art=[layer([rect(0, 0, 390, 60, "#ffd966", "#7f6000", width=2)],
                            [cap("Thank you for playing!", 0, 10, 390, 40, 24)], [2, 24])])

    def look_marker(self, part, filled):
        """A small marker on a room look (labels a1 empty, a2 filled, in the colour of what fills it)."""
        return self.part_sym(part, frames=2, labels=["a1", "a2"],
                             art=[layer([rect(0, 0, 24, 24, "#dddddd", "#555555")], frames=1),
                                  layer([rect(0, 0, 24, 24, filled, "#333333")], frames=2)])

    # ---------------------------------------------------------- close-ups and pages

    def closeup(self, file, name, cu, extra_art=None, size=(STAGE_W, STAGE_H)):
        t = Timeline(cu["states"])
        full = size == (STAGE_W, STAGE_H)
        # A close-up's title lies below the in-game bar and left of the inventory panel.
        title_box = (0, 46, 700, 30) if full else (0, 8, size[0], 30)
        ink = ink_on(cu["colour"])
        art = [layer([rect(0, 0, size[0], size[1], cu["colour"], "#000000", width=2)],
                     [cap(cu["title"], *title_box, 22 if size[0] >= 300 else 15, ink)])]
        for c in cu["captions"]:
            art.append(layer(captions=[big_caption(c["text"], cu["colour"]) if full else
                                       cap(c["text"], 2, size[1] - 44, size[0] - 4, 40, 16 if size[0] >= 300 else 14, ink)],
                             frames=t.span(c["span"])))
        if extra_art:
            art.extend(extra_art(t))
        # Named parts are made before drop areas: the order their symbols take in parts.json.
        symbols = {}
        for i, c in enumerate(cu["children"]):
            if "part" in c:
                symbols[i] = self.part(c["part"])
        kids = []
        for i, c in enumerate(cu["children"]):
            if "item" in c:
                k = {"name": pickup_name(c), "symbol": "%sobj%d" % (self.L.prefix, c["item"])}
            else:
                k = {"name": c["name"], "symbol": symbols[i] if "part" in c else self.hit(c["hit"], c.get("size"))}
            k["x"], k["y"] = c["at"]
            if "span" in c:
                k["frames"] = t.span(c["span"])
            kids.append(k)
        return self.sym(file, name, frames=t.total, labels=t.labels, art=art, children=kids)

    def closeups(self, extra_art=None):
        """Close-up m<k>_1 of every hotspot; extra_art[k](timeline) adds art of its own."""
        extra_art = extra_art or {}
        for k in sorted(self.L.hotspots):
            self.closeup("closeups.json", "%sm%d_1" % (self.L.prefix, k), self.L.hotspots[k]["closeup"], extra_art.get(k))

    def room_look(self, k):
        look = self.L.hotspots[k]["look"]
        after = look["after"]
        w, h = self.L.look_size
        more = look.get("more", [])  # looks of more than two states: the captions of a3, a4, …
        last = 2 + len(more)
        prizes = look["prizes"]
        shown = (last if more else 2) if after else 1  # the state that shows the prizes
        frame = {"a%d" % i: i for i in range(1, last + 1)}
        # A caption takes the look's middle, two lines at most; above the lower row where the prizes
        # or parts of the look (its markers) show there.
        py = h - 18
        lower = {shown} if prizes else set()
        for c in look.get("children", ()):
            if 0 <= c["at"][0] < w and 0 <= c["at"][1] < h:
                lower |= {frame[c["span"]]} if "span" in c else set(frame.values())

        def caption(text, f, size, colour="#000000"):
            box = (3, 4, w - 6, py - 16) if f in lower else (3, 4, w - 6, h - 8)
            return cap(text, *box, size, colour)

        art = [layer([rect(0, 0, w, h, "#ffffff", "#333333", width=2)], [caption(look["before"], 1, 14)], 1)]
        if after:
            art.append(layer([rect(0, 0, w, h, "#eeeeee", "#38761d", width=3)], [caption(after, 2, 13, "#274e13")], 2))
        for i, text in enumerate(more, 3):
            art.append(layer([rect(0, 0, w, h, "#d9ead3", "#38761d", width=3)], [caption(text, i, 13, "#274e13")], i))
        kids = []
        # The prizes, small, in a row centred under the caption.
        for i, p in enumerate(prizes):
            kids.append(child(pickup_name(p), "%sprize%d" % (self.L.prefix, p["item"]), w / 2 + (i - (len(prizes) - 1) / 2) * 40,
                              py, frames=shown if after else None))
        for c in look.get("children", ()):
            kids.append(child(c["name"], self.part(c["part"]), *c["at"], frames=frame[c["span"]] if "span" in c else None))
        return self.sym("hotspots.json", "%sm%d_2" % (self.L.prefix, k), frames=last if after else 1,
                        labels=["a%d" % i for i in range(1, last + 1)] if after else ["a1"], art=art, children=kids)

    def views(self):
        """Every view with its hotspots (each with its room look and close-up) and loose pickups."""
        p = self.L.prefix
        for v in self.L.views:
            kids = []
            spots = self.L.hotspots_of(v["id"])
            places = [tuple(at) for at in v.get("places", HOTSPOT_SLOTS)]
            self.L.check(len(spots) <= len(places), "view %d has more hotspots than places" % v["id"])
            for (x, y), k in zip(places, spots):
                look = self.room_look(k)
                hs = self.sym("hotspots.json", "%sm%d" % (p, k), frames=2, labels=["a1", "a2"],
                              children=[child("m%d_2" % k, look, 0, 0, frames=1),
                                        child("m%d_1" % k, "%sm%d_1" % (p, k), -x, -y, frames=2)])
                kids.append(child("m%d" % k, hs, x, y))
            for lp in v.get("loose", ()):
                kids.append(child(pickup_name(lp), "%sobj%d" % (p, lp["item"]), *lp["at"]))
            # Clips of the view's own (an in-room clip, a decoration), each a part.
            for c in v.get("clips", ()):
                kids.append(child(c["name"], self.part(c["part"]), *c["at"]))
            view = self.sym("scene.json", "%sClip%d" % (p, v["id"]),
                            art=[layer([rect(0, 0, STAGE_W, STAGE_H, v["colour"], "#000000")],
                                       [cap("View %d: %s" % (v["id"], v["name"]), 0, 44, 700, 34, 24)])],
                            children=kids)
            self.scene_children.append(child("Clip%d" % v["id"], view, 0, 0, frames=v["id"]))

    def pages(self):
        """The inspection window InWind: page in_<i> on frame i, nothing on the last (label empty)."""
        p = self.L.prefix
        for i in sorted(self.L.pages):
            self.closeup("window.json", "%sin_%d" % (p, i), self.L.pages[i], size=(PAGE_W, PAGE_H))
        n = len(self.L.pages)
        self.sym("window.json", p + "InWind", frames=n + 1,
                 labels=[["a%d" % i, i] for i in range(1, n + 1)] + [["empty", n + 1]],
                 children=[child("in_%d" % i, "%sin_%d" % (p, i), PAGE_X, PAGE_Y, frames=i) for i in range(1, n + 1)])

    def scene(self):
        p = self.L.prefix
        self.scene_children += [
            child("InWind", p + "InWind", 0, 0),
            child("RightBtn", p + "RightBtn", 620, 200),
            child("LeftBtn", p + "LeftBtn", 20, 200),
            child("UpBtn", p + "UpBtn", 320, 10),
            child("DownBtn", p + "DownBtn", 10, 365),
            child("CloseBtn", p + "CloseBtn", PAGE_X + PAGE_W - 50, PAGE_Y + 6),
        ]
        n = len(self.L.views)
        self.sym("scene.json", self.L.scene, frames=n, labels=["a%d" % v for v in range(1, n + 1)],
                 children=self.scene_children)

    # ---------------------------------------------------------- write

    def write(self, out, headers=None):
        """Every file, each with its header; `headers` gives those of the level's own files."""
        L = self.L
        ks = sorted(L.hotspots)
        n_items = len(L.items)
        all_headers = {
            "scene.json": "Level %d's scene clip %s: %s views, the view buttons and the inspection window."
                          % (L.n, L.scene, number_word(len(L.views))),
            "hotspots.json": "Level %d's hotspots m%d to m%d and their room looks." % (L.n, ks[0], ks[-1]),
            "closeups.json": "Level %d's close-ups m%d_1 to m%d_1, one label per state." % (L.n, ks[0], ks[-1]),
            "window.json": "Level %d's inspection window InWind and its pages in_1 to in_%d." % (L.n, len(L.pages)),
            "parts.json": "Parts shared by level %d's close-ups: doors, drop areas, markers, dials, puzzle pieces." % L.n,
            "items.json": "Level %d's %d items: pickup pictures, the prizes shown on room looks and the flying"
                          " picture's frame set Called%d (child called%d)." % (L.n, n_items, L.n, L.n),
            "inventory.json": "Level %d's inventory page Content%d (child content%d): slot markers nn0 to nn%d"
                              " and icons md1 to md%d." % (L.n, L.n, L.n, n_items - 1, n_items),
        }
        all_headers.update(headers or {})
        script = os.path.basename(sys.argv[0])
        os.makedirs(out, exist_ok=True)
        for f, syms in self.symbols.items():
            with open(os.path.join(out, f), "w") as fh:
                fh.write("// %s\n// Written by tools/%s: change that script and run it again.\n" % (all_headers[f], script))
                json.dump({"symbols": syms}, fh, indent=1)
                fh.write("\n")
        print("wrote", ", ".join(sorted(self.symbols)), "in", out)


# ================================================================== scripted runs

# The level chooser's frames from the first, by the level each shows: it opens on frame 1.
CHOOSER_LEVELS = [5, 4, 3, 2, 1]


class Runs:
    """The lines of the run being written, and the moves that write them."""

    def __init__(self, level, out):
        self.L = level
        self.dir = out
        self.out = []
        self.S = "MCClip." + level.scene
        self.INV = "pannals.content%d" % level.n
        # Set when the level was left with a nested close-up open and started anew: the shell keeps
        # that close-up registered, and the next press of the down button only forgets it.
        self.stale_nested = []
        # Items that the run being written takes later than the moves it shares with other runs do:
        # left out of the inventory checks until then.
        self.later = set()
        # Scripts attached to a frame that shows run on the next frame, and `settle` returns at once
        # when nothing is pending: every settle lets two frames pass first, and one after, for the
        # scripts that the end of an animation attached (a close-up that closes itself re-attaches
        # the view's scripts). The loader turns input off on its second frame, so the start waits two
        # frames before it settles; the chooser opens on level 5's button, and each step to the right
        # shows the next lower level's. The transition after a level choice plays for 31 frames with
        # input off, but a close-up that continue will reopen may turn input on meanwhile (a solved
        # one's result state does), so the choice waits for its end, and then for the interstitial
        # advertisement shown at that end to close (3 s), as a player would.
        self.chooser_frame = CHOOSER_LEVELS.index(level.n) + 1
        self.TO_CHOOSER = (["frames 2", "settle 3000", "tap play_btn", "tap next_btns"]
                           + ["tap LevelSelectMc.RArr"] * (self.chooser_frame - 1))
        self.CHOOSE = ["tap LevelSelectMc.l%d" % level.n, "frames 31", "settle 3000", "expect Loadpan_mc label a1",
                       "expect SelectionMc label a1", "wait 3000"]
        self.PROLOGUE = self.TO_CHOOSER + self.CHOOSE

    # ---------------------------------------------------------- paths

    def V(self, v):
        return "%s.Clip%d" % (self.S, v)

    def H(self, k):
        """Hotspot k in its view."""
        return "%s.m%d" % (self.V(self.L.view_of[k]), k)

    def CU(self, k):
        """Hotspot k's close-up."""
        return "%s.m%d_1" % (self.H(k), k)

    def LOOK(self, k):
        """Hotspot k's room look."""
        return "%s.m%d_2" % (self.H(k), k)

    def P(self, i):
        return "%s.InWind.in_%d" % (self.S, i)

    def loose(self, item):
        """The path of a loose pickup in its view."""
        return "%s.obj%d_0" % (self.V(self.L.loose_view[item]), item)

    # ---------------------------------------------------------- moves

    def w(self, *lines):
        for line in lines:
            if line == "settle":
                self.out.extend(["frames 2", "settle", "frames 1"])
            elif line.startswith("expect inventory") and self.later:
                self.out.append(" ".join(x for x in line.split() if not (x.isdigit() and int(x) in self.later)))
            else:
                self.out.append(line)

    def right(self, label):
        self.w("tap %s.RightBtn" % self.S, "settle", "expect %s label %s" % (self.S, label))

    def left(self, label):
        self.w("tap %s.LeftBtn" % self.S, "settle", "expect %s label %s" % (self.S, label))

    def openh(self, k):
        self.w("tap " + self.H(k), "settle", "expect %s visible" % self.CU(k))

    def down(self):
        if self.stale_nested:
            k = self.stale_nested.pop()
            self.w("# the first press forgets m%d's nested close-up, left open in the game before" % k,
                   "tap %s.DownBtn" % self.S, "settle", "expect %s.DownBtn visible" % self.S)
        self.w("tap %s.DownBtn" % self.S, "settle")

    def take(self, k, name):
        self.w("tap %s.%s" % (self.CU(k), name), "settle")

    def drag(self, item, k, hit="hitMc"):
        self.w("drag %s.md%d %s.%s" % (self.INV, item, self.CU(k), hit), "settle")

    def taps(self, path, n):
        for _ in range(n):
            self.w("tap " + path)

    def dials(self, k, turns):
        """Each dial c1, c2, … of k's close-up tapped the given number of times from face 1."""
        for d, n in enumerate(turns, 1):
            self.taps("%s.c%d" % (self.CU(k), d), n)

    def turns(self, k):
        """The taps on each dial of k's close-up from face 1 to k's answer."""
        return [f - 1 for f in self.L.answer(k)]

    def page_open(self, item):
        """Opens the page of an inspected item; gives the page's path."""
        i = self.L.page_of[item]
        self.w("tap %s.md%d" % (self.INV, item), "settle", "expect %s.InWind label a%d" % (self.S, i),
               "expect %s.CloseBtn visible" % self.S)
        return self.P(i)

    def page_close(self):
        self.w("tap %s.CloseBtn" % self.S, "settle", "expect %s.InWind label empty" % self.S)

    # ---------------------------------------------------------- the shell's flows

    def new_game(self):
        self.w(*self.PROLOGUE)
        self.w("tap SelectionMc.play_btn", "settle")

    def leave(self):
        """Home, yes: the level's clips go and the player is at the level chooser."""
        self.w("tap SelectionMc.hm_btn", "settle", "expect HomeMc visible", "tap HomeMc.hmeYesBtn", "settle",
               "expect %s absent" % self.S, "expect LevelSelectMc frame %d" % self.chooser_frame)

    def cont(self):
        self.w("expect SelectionMc.loadbtn frame 2", "tap SelectionMc.loadbtn", "settle")

    def back(self, how):
        """The level chosen again after leaving it, then continued or started anew."""
        self.w(*self.CHOOSE)
        if how == "continue":
            self.cont()
        else:
            self.w("tap SelectionMc.play_btn", "settle", "expect step 1 unset", "expect inventory")

    def home_restart_continue(self):
        self.leave()
        self.w("app restart")
        self.w(*self.PROLOGUE)
        self.cont()

    def deactivate_restart_continue(self):
        """The app goes to the background (it saves) and is killed there; started again, continued."""
        self.w("app deactivate", "app restart")
        self.w(*self.PROLOGUE)
        self.cont()

    def save(self, name):
        self.L.check(not self.later, "%s ends with items %s still left out of its inventory checks"
                     % (name, sorted(self.later)))
        os.makedirs(self.dir, exist_ok=True)
        with open(os.path.join(self.dir, name), "w") as fh:
            fh.write("\n".join(self.out) + "\n")
        self.out = []
