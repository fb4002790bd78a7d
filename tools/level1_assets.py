#!/usr/bin/env python3
"""Writes level 1's authored clips (assets/level1/*.json) with placeholder art.

The clip tables are data; this script only saves typing their many similar symbols by hand.
Run it from the repository root after changing it: python3 tools/level1_assets.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "level1")
STAGE_W, STAGE_H = 800, 480
# What the level has of the stage: the shell's inventory panel covers it from x 700 on, the in-game
# bar its top 40 units and the banner advertisement its bottom 50. A close-up's controls lie clear of
# those and of the scene's down button in the lower left corner (10..100, 365..425).

# ------------------------------------------------------------------ art helpers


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
    l = {}
    if frames is not None:
        l["frames"] = frames
    if shapes:
        l["shapes"] = list(shapes)
    if captions:
        l["captions"] = list(captions)
    return l


def child(name, symbol, x=0, y=0, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


SYMBOLS = {}  # file -> {name: symbol}


def sym(file, name, frames=1, labels=None, art=(), children=(), plays=False):
    assert all(name not in f for f in SYMBOLS.values()), name
    s = {"frames": frames}
    if plays:
        s["plays"] = True
    if labels:
        s["labels"] = labels
    if art:
        s["art"] = [a for a in art if a]
    if children:
        s["children"] = list(children)
    SYMBOLS.setdefault(file, {})[name] = s
    return name


# ------------------------------------------------------------------ items

ITEMS = {
    1: "tin box", 2: "locket", 3: "blue gem", 4: "coin", 5: "battery", 6: "crank", 7: "red gem",
    8: "green gem", 9: "lens", 10: "wooden box", 11: "hammer", 12: "envelope", 13: "jar", 14: "purse",
    15: "spare part", 16: "gear", 17: "handle", 18: "fuse", 19: "yellow gem", 20: "screwdriver",
    21: "oil can", 22: "radio", 23: "crowbar", 24: "exit key", 25: "door knob", 26: "bulb",
    27: "magnet", 28: "small key", 29: "plug", 30: "map piece", 31: "door key", 32: "pin",
}


def item_colour(n):
    palette = ["#e06666", "#f6b26b", "#ffd966", "#93c47d", "#76a5af", "#6fa8dc", "#8e7cc3", "#c27ba0"]
    return palette[n % len(palette)]


def item_art(n, frames=None, r=28):
    return layer([ellipse(-r, -r, 2 * r, 2 * r, item_colour(n), "#333333")],
                 [cap(ITEMS[n], -45, -10, 90, 20, 12), cap("#%d" % n, -20, r - 14, 40, 12, 10)], frames)


# A pickup (and a prize picture in a room look): the item's picture, centred on its origin.
for n in ITEMS:
    sym("items.json", "Level1_obj%d" % n, art=[item_art(n)])

# The flying picture's frame set: frame k shows item k. It is the page that the shell's flying-picture
# clip holds for level 1 (its child called1), so it takes the name of that page's symbol.
sym("items.json", "Called1", frames=len(ITEMS), art=[item_art(n, frames=n, r=30) for n in ITEMS])

# ------------------------------------------------------------------ the inventory page

SLOT_X, SLOT_Y0, SLOT_STEP = 46, 86, 399 / 4  # four places per scroll step of 399, below the arrows


def icon(n):
    children = []
    if n == 4:
        children.append({"name": "stxt", "text": {"box": [10, -40, 30, 20], "size": 14, "color": "#000000",
                                                  "align": "right", "value": ""}})
    return sym("inventory.json", "Level1_md%d" % n,
               art=[layer([rect(-40, -40, 80, 80, "#fdf6e3", "#7a5c2e", width=2),
                           ellipse(-22, -30, 44, 44, item_colour(n))],
                          [cap(ITEMS[n], -40, 16, 80, 18, 11), cap("%d" % n, -38, -38, 20, 14, 10)])],
               children=children)


slot_marker = sym("inventory.json", "Level1_slot", art=[layer([rect(-42, -42, 84, 84, "#ffffff", "#b0a080", 0.25)])])
content_children = [child("nn%d" % i, slot_marker, SLOT_X, round(SLOT_Y0 + SLOT_STEP * i, 2)) for i in range(32)]
content_children += [child("md%d" % n, icon(n), 1500, 0) for n in ITEMS]
# Level 1's page of the shell's inventory panel (its child content1 on frame 1).
sym("inventory.json", "Content1", labels=["a1"], children=content_children)

# ------------------------------------------------------------------ shared parts

BTN = "#f1c232"
sym("scene.json", "Level1_RightBtn", art=[layer([rect(0, 0, 60, 80, BTN, "#7f6000", width=2)], [cap(">", 0, 20, 60, 40, 32)])])
sym("scene.json", "Level1_LeftBtn", art=[layer([rect(0, 0, 60, 80, BTN, "#7f6000", width=2)], [cap("<", 0, 20, 60, 40, 32)])])
sym("scene.json", "Level1_UpBtn", art=[layer([rect(0, 0, 80, 50, BTN, "#7f6000", width=2)], [cap("^", 0, 5, 80, 40, 28)])])
sym("scene.json", "Level1_DownBtn", art=[layer([rect(0, 0, 90, 60, BTN, "#7f6000", width=2)], [cap("back", 0, 15, 90, 30, 20)])])
sym("scene.json", "Level1_CloseBtn", art=[layer([rect(0, 0, 44, 44, "#e06666", "#660000", width=2)], [cap("X", 0, 7, 44, 30, 24)])])

door = sym("parts.json", "Level1_door", art=[layer([rect(0, 0, 260, 300, "#8b5a2b", "#3d2610", width=3),
                                                    ellipse(220, 140, 20, 20, "#ffd966")],
                                                   [cap("door - tap to open", 0, 130, 220, 30, 16, "#ffffff")])])
inner_door = sym("parts.json", "Level1_innerdoor", art=[layer([rect(0, 0, 220, 240, "#a0522d", "#3d2610", width=3)],
                                                              [cap("inner door - tap", 0, 100, 220, 30, 16, "#ffffff")])])
lid = sym("parts.json", "Level1_lid", art=[layer([rect(0, 0, 240, 150, "#b45f06", "#3d2610", width=3)],
                                                 [cap("lid - tap to open", 0, 60, 240, 30, 16, "#ffffff")])])


def hit(text):
    return sym("parts.json", "Level1_hit_" + "".join(ch if ch.isalnum() else "_" for ch in text),
               art=[layer([rect(0, 0, 200, 120, "#ffffff", "#000000", 0.35, 2)], [cap(text, 0, 45, 200, 30, 15)])])


def marker_sym(name, a1, a2):
    return sym("parts.json", name, frames=2, labels=["a1", "a2"],
               art=[layer([rect(-30, -30, 60, 60, "#dddddd", "#555555")], [cap(a1, -30, -8, 60, 16, 11)], 1),
                    layer([rect(-30, -30, 60, 60, "#ffd966", "#7f6000"), ellipse(-18, -18, 36, 36, "#f6b26b")],
                          [cap(a2, -30, 18, 60, 12, 10)], 2)])


same_marker = marker_sym("Level1_same", "empty", "coin")


def socket(k):
    return sym("parts.json", "Level1_socket%d" % k, frames=2,
               art=[layer([rect(0, 0, 110, 110, "#dddddd", "#555555", width=2)], [cap("socket %d" % k, 0, 45, 110, 20, 14)], 1),
                    layer([rect(0, 0, 110, 110, "#93c47d", "#274e13", width=2)], [cap("socket %d: filled" % k, 0, 45, 110, 20, 12)], 2)])


COLOURS = [("red", "#e06666"), ("orange", "#f6b26b"), ("yellow", "#ffd966"), ("green", "#93c47d"),
           ("cyan", "#76d7ea"), ("blue", "#6fa8dc"), ("purple", "#8e7cc3"), ("pink", "#ea9999"),
           ("brown", "#8b5a2b"), ("grey", "#999999")]


def dial(name, faces, colours):
    art = []
    for f in range(1, faces + 1):
        if colours:
            cname, fill = COLOURS[f - 1]
            art.append(layer([rect(0, 0, 70, 90, fill, "#000000", width=2)], [cap(cname, 0, 35, 70, 20, 14)], f))
        else:
            art.append(layer([rect(0, 0, 70, 90, "#ffffff", "#000000", width=2)], [cap(str(f), 0, 25, 70, 40, 30)], f))
    art.append(layer([rect(0, 0, 70, 90, "#eeeeee", "#000000", width=2)], [cap("...", 0, 25, 70, 40, 24)], faces + 1))
    return sym("parts.json", name, frames=faces + 1, art=art)


dial10 = dial("Level1_dial10", 10, False)
dial8 = dial("Level1_dial8", 8, False)
cdial10 = dial("Level1_cdial10", 10, True)
cdial7 = dial("Level1_cdial7", 7, True)

token = sym("parts.json", "Level1_token", frames=5,
            art=[layer([rect(-40, -40, 80, 80, "#cfe2f3", "#073763", width=2)], [cap(str(f), -40, -20, 80, 40, 32)], f)
                 for f in range(1, 6)])
dot = sym("parts.json", "Level1_dot", art=[layer([ellipse(-14, -14, 28, 28, "#00c6c6", "#004d4d")])])
empty = sym("parts.json", "Level1_layer")  # no art: a container code draws in
button = {k: sym("parts.json", "Level1_button%d" % k,
                 art=[layer([ellipse(0, 0, 64, 64, "#f4cccc", "#660000")], [cap(str(k), 0, 18, 64, 28, 24)])])
          for k in range(1, 9)}
ball = sym("parts.json", "Level1_ball", art=[layer([ellipse(-16, -16, 32, 32, "#cc0000", "#330000")], [cap("ball", -30, 16, 60, 14, 11)])])
junction = sym("parts.json", "Level1_junction", art=[layer([rect(-45, -8, 90, 16, "#666666"), rect(-8, -45, 16, 45, "#444444"),
                                                            ellipse(-12, -12, 24, 24, "#999999")],
                                                           [cap("junction", -40, 12, 80, 14, 11)])])
rod_v = sym("parts.json", "Level1_rodv", art=[layer([rect(-8, -30, 16, 60, "#b7b7b7", "#000000")], [cap("rod", -20, -8, 40, 14, 10)])])
rod_h = sym("parts.json", "Level1_rodh", art=[layer([rect(-40, -8, 80, 16, "#b7b7b7", "#000000")], [cap("rod", -20, -8, 40, 14, 10)])])
spot = sym("parts.json", "Level1_spot", art=[layer([ellipse(-6, -6, 12, 12, "#ffffff", "#888888")])])


def big_caption(text):
    # Beside the down button, above the banner.
    return cap(text, 110, 392, 590, 30, 18, "#ffffff")


def thin_line(x1, y1, x2, y2, w=3):
    # A straight guide line as a thin polygon.
    import math
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy) or 1
    nx, ny = -dy / d * w / 2, dx / d * w / 2
    return {"poly": [[x1 + nx, y1 + ny], [x2 + nx, y2 + ny], [x2 - nx, y2 - ny], [x1 - nx, y1 - ny]],
            "fill": "#ffffff", "fillAlpha": 0.35}


# ------------------------------------------------------------------ close-ups and pages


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

    def span(self, first, last=None):
        return [self.frames[first], self.ends[last or first]]


def closeup(file, name, title, colour, states, children, state_captions, extra_art=(), size=(STAGE_W, STAGE_H)):
    t = Timeline(states)
    full = size == (STAGE_W, STAGE_H)
    # A close-up's title lies below the in-game bar and left of the inventory panel.
    title_box = (0, 46, 700, 30) if full else (0, 8, size[0], 30)
    art = [layer([rect(0, 0, size[0], size[1], colour, "#000000", width=2)],
                 [cap(title, *title_box, 22, "#ffffff")])]
    for lbl, text in state_captions.items():
        first, last = lbl if isinstance(lbl, tuple) else (lbl, lbl)
        art.append(layer(captions=[big_caption(text) if full else
                                   cap(text, 0, size[1] - 40, size[0], 30, 16, "#ffffff")],
                         frames=t.span(first, last)))
    art.extend(extra_art(t) if callable(extra_art) else extra_art)
    kids = []
    for c in children:
        c = dict(c)
        span = c.pop("span", None)
        if span:
            c["frames"] = t.span(*span) if isinstance(span, tuple) else t.span(span)
        kids.append(c)
    return sym(file, name, frames=t.total, labels=t.labels, art=art, children=kids), t


def pick(n, x, y, span=None, copy=0):
    c = {"name": "obj%d_%d" % (n, copy), "symbol": "Level1_obj%d" % n, "x": x, "y": y}
    if span:
        c["span"] = span
    return c


def part(name, symbol, x, y, span=None, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if span:
        c["span"] = span
    c.update(kw)
    return c


STEP = 6  # frames of a step's animation, input off

CLOSEUPS = {}


def cu(k, title, colour, states, children, captions, extra_art=()):
    CLOSEUPS[k] = closeup("closeups.json", "Level1_m%d_1" % k, title, colour, states, children, captions, extra_art)


# m1: the door to the dot-and-line puzzle
DOTS = {1: (150, 250), 2: (250, 170), 3: (360, 110), 4: (480, 100), 5: (330, 220), 6: (440, 240),
        7: (560, 180), 8: (280, 320), 9: (420, 350), 10: (540, 300), 11: (640, 250), 12: (380, 440 - 60)}
LINKS = [(1, 2), (2, 3), (2, 5), (2, 8), (3, 4), (3, 5), (3, 6), (4, 7), (5, 6), (5, 8), (6, 7), (6, 8), (6, 9),
         (6, 10), (7, 10), (7, 11), (8, 9), (9, 10), (9, 12), (10, 11)]
cu(1, "Door with a dot lock", "#274e13", [("a1", 1), ("a2", 1), ("a3", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("c%d" % d, dot, x, y, "a2") for d, (x, y) in DOTS.items()] +
   [part("cont", empty, 0, 0, "a2"), pick(1, 400, 240, "a3")],
   {"a1": "A locked door. Tap it.", "a2": "Join every pair of dots along the faint lines (tap two dots).",
    "a3": "The lock opened: take the tin box."},
   lambda t: [layer([thin_line(*DOTS[a], *DOTS[b]) for a, b in LINKS], frames=t.span("a2"))])

# m2: the counted-item target for four coins; full, it shows the clue of m20's colour code
cu(2, "Coin box: four coins go in", "#4c1130", [("a1", 1), ("a2", 1)],
   [part("hitMc", hit("drop a coin here"), 300, 260, "a1")] +
   [part("same%d" % c, same_marker, 120 + 130 * c, 170) for c in range(1, 5)],
   {"a1": "Put the four coins into the box, one at a time.",
    "a2": "The box opens: colours red, yellow, green, blue."})

# m3: the door to view 3, items 25 then 31
cu(3, "Door to the study", "#3d2610", [("a1", 1), ("a2", STEP), ("a3", 1), ("a4", STEP), ("a5", 1)],
   [part("hitMc", hit("knob hole / keyhole"), 300, 180)],
   {"a1": "The door has no knob: put the door knob on.", "a2": "Fitting the door knob...",
    "a3": "Locked: use the door key.", "a4": "Turning the key...", "a5": "The door is open."})

# m4: the neighbour-swap puzzle of five tiles
cu(4, "Five tiles", "#073763", [("a1", 1), ("a2", 1)],
   [part("m%d" % k, token, 90 + 110 * k, 220) for k in range(1, 6)] + [pick(2, 400, 340, "a2")],
   {"a1": "Swap neighbouring tiles (tap one, then its neighbour).", "a2": "Solved: take the locket."})

# m5: items 20 then 29 give item 3
cu(5, "Cupboard", "#7f6000", [("a1", 1), ("a2", 1), ("a3", STEP), ("a4", 1)],
   [part("hitMc", hit("screws / socket"), 300, 160, ("a1", "a2")), pick(3, 400, 240, "a4")],
   {"a1": "Screwed shut: use the screwdriver.", "a2": "Open. A socket needs a plug.",
    "a3": "Plugging in...", "a4": "Take the blue gem."})

# m6: the door to the tap-order puzzle; copies 1 and 2 of the coin
cu(6, "Door with a button panel", "#134f5c", [("a1", 1), ("a2", 1), ("a3", STEP), ("a4", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("b%d" % k, button[k], 120 + 70 * (k - 1), 200, ("a2", "a3")) for k in range(1, 9)] +
   [pick(4, 330, 240, "a4", 1), pick(4, 470, 240, "a4", 2)],
   {"a1": "A door. Tap it.", "a2": "Press five buttons in the right order.", "a3": "Click...",
    "a4": "Two coins fell out."})

# m7: the clue viewer
CLUES = {1: "Green gem: socket 1", 2: "Blue gem: socket 2", 3: "Red gem: socket 3", 4: "Yellow gem: socket 4"}
viewer_screen = sym("parts.json", "Level1_NumOpenClip", frames=5, labels=["a1"],
                    art=[layer([rect(0, 0, 200, 120, "#000000", "#cccccc", width=2)],
                               [cap("viewer - tap to look", 0, 50, 200, 20, 14, "#ffffff")], 1)] +
                        [layer([rect(-300, -150, 800, 480, "#0b1a2a", "#cccccc", width=2)],
                               [cap(CLUES[k], -300, 60, 800, 40, 28, "#ffffff")], k + 1) for k in range(1, 5)])
cu(7, "Clue viewer", "#20124d",
   [("a1", 1), ("a2", 4), ("a3", 1), ("a4", 4), ("a5", 1), ("a6", 4), ("a7", 1), ("a8", 4), ("a9", 1)],
   [part("hitMc", hit("put a gem here"), 300, 300, "a1"), part("NumOpenClip", viewer_screen, 300, 150, ("a2", "a9"))],
   {"a1": "Put a gem into the viewer.", ("a2", "a9"): "Tap the viewer to see the gem's clue."})

# m8: the clue of m4's tiles
cu(8, "Painting", "#5b0f00", [("a1", 1)], [],
   {"a1": "Tiles: 5 3 4 2 1"})

# m9: the code of four ten-face dials
cu(9, "Safe with four digit dials", "#434343", [("a1", 1), ("a2", 1), ("a3", 4), ("a4", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("c%d" % k, dial10, 170 + 110 * k, 180, ("a2", "a3")) for k in range(1, 5)] + [pick(5, 400, 240, "a4")],
   {"a1": "A safe door. Tap it.", "a2": "Tap a dial to turn it.", "a3": "Click!", "a4": "Take the battery."})

# m10: the four-slot target
cu(10, "Four gem sockets", "#38761d", [("a1", 1), ("a2", 1)],
   [part("hitMc%d" % k, socket(k), 5 + 140 * k, 160) for k in range(1, 5)] + [pick(6, 400, 330, "a2")],
   {"a1": "Each gem fits one socket, once the viewer has shown where.", "a2": "All four in: take the crank."})

# m11: the double door
cu(11, "Wardrobe", "#783f04", [("a1", 1), ("a2", 1), ("a3", 1)],
   [part("doorMc", door, 270, 60, "a1"), part("doorMc1", inner_door, 290, 90, "a2"),
    pick(7, 330, 240, "a3"), pick(8, 470, 240, "a3")],
   {"a1": "A wardrobe. Tap its door.", "a2": "An inner door. Tap it.", "a3": "Two gems inside."})

# m12: item 21 gives item 9
cu(12, "Oil lamp", "#7f6000", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("lamp tank"), 300, 180, ("a1", "a2")), pick(9, 400, 240, "a3")],
   {"a1": "The lamp is dry: use the oil can.", "a2": "Filling...", "a3": "A lens lay under it."})

# m13: items 6 then 17 give item 10
cu(13, "Machine", "#444444", [("a1", 1), ("a2", STEP), ("a3", 1), ("a4", STEP), ("a5", 1)],
   [part("hitMc", hit("crank / handle"), 300, 160), pick(10, 400, 330, "a5")],
   {"a1": "The machine needs a crank.", "a2": "Fitting the crank...", "a3": "Now it needs a handle.",
    "a4": "Turning...", "a5": "A wooden box came out."})

# m14: item 26 gives item 11
cu(14, "Ceiling light", "#1c4587", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("empty socket"), 300, 180, ("a1", "a2")), pick(11, 400, 240, "a3")],
   {"a1": "No bulb: screw one in.", "a2": "Light!", "a3": "A hammer hangs on the chain."})

# m15: item 30 shows the clue of m18's colour code
cu(15, "Map frame", "#0c343d", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("missing piece"), 300, 180, ("a1", "a2"))],
   {"a1": "A piece of the map is missing.", "a2": "Fitting the piece...",
    "a3": "The map reads: brown, purple, red, pink."})

# m16: a door; behind it the clue of m9's code
cu(16, "Small door", "#5b0f00", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("doorMc", door, 270, 60, "a1")],
   {"a1": "A small door. Tap it.", "a2": "Opening...", "a3": "Scratched inside: 10 9 2 4"})

# m17: the ball-and-rods sequence
# Each rod slides 50 units towards the junction and meets the ball at its marker k.
# The cross stands left of the title and the caption, so that the upright rods cross neither.
JX, JY = 220, 236
SPOTS = {1: (JX, JY - 55), 2: (JX + 60, JY), 3: (JX, JY + 55), 4: (JX - 60, JY)}
MEETS = {1: (JX, JY - 110), 2: (JX + 120, JY), 3: (JX, JY + 110), 4: (JX - 120, JY)}
RODS = {1: (JX, JY - 160, rod_v), 2: (JX + 170, JY, rod_h), 3: (JX, JY + 160, rod_v), 4: (JX - 170, JY, rod_h)}
cu(17, "Ball-and-rods box", "#274e13", [("a1", 1), ("a2", 1), ("a3", 4), ("a4", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("s%d" % i, spot, x, y, ("a2", "a3")) for i, (x, y) in SPOTS.items()] +
   [part("k%d" % i, spot, x, y, ("a2", "a3")) for i, (x, y) in MEETS.items()] +
   [part("r%d" % i, s, x, y, ("a2", "a3")) for i, (x, y, s) in RODS.items()] +
   [part("rr", spot, 580, 340, ("a2", "a3")), part("m1", junction, JX, JY, ("a2", "a3")),
    part("bb", ball, 580, 340, ("a2", "a3")), pick(12, 400, 240, "a4")],
   {"a1": "A box with a lid. Tap it.", "a2": "Tap the glowing part.", "a3": "Done!", "a4": "Take the envelope."})

# m18, m20: colour codes of four dials
cu(18, "Colour lock (ten colours)", "#351c75", [("a1", 1), ("a2", 1), ("a3", 4), ("a4", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("c%d" % k, cdial10, 170 + 110 * k, 180, ("a2", "a3")) for k in range(1, 5)] + [pick(13, 400, 240, "a4")],
   {"a1": "A lock cover. Tap it.", "a2": "Tap a dial to change its colour.", "a3": "Click!", "a4": "Take the jar."})
cu(19, "Shelf", "#7f6000", [("a1", 1)], [pick(14, 320, 240), pick(16, 480, 240)], {"a1": "Two things on the shelf."})
cu(20, "Colour lock (seven colours)", "#4c1130", [("a1", 1), ("a2", 1), ("a3", 4), ("a4", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("c%d" % k, cdial7, 170 + 110 * k, 180, ("a2", "a3")) for k in range(1, 5)] + [pick(17, 400, 240, "a4")],
   {"a1": "A lock cover. Tap it.", "a2": "Tap a dial to change its colour.", "a3": "Click!", "a4": "Take the handle."})

# m21: item 23 gives item 18
cu(21, "Crate", "#783f04", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("nailed lid"), 300, 180, ("a1", "a2")), pick(18, 400, 240, "a3")],
   {"a1": "Nailed shut: pry it with the crowbar.", "a2": "Prying...", "a3": "A fuse inside."})

# view 5
cu(22, "Cabinet", "#134f5c", [("a1", 1), ("a2", 1)],
   [part("doorMc", door, 270, 60, "a1"), pick(19, 400, 240, "a2")],
   {"a1": "A cabinet. Tap its door.", "a2": "A yellow gem inside."})
cu(23, "Note on the wall", "#666666", [("a1", 1)], [], {"a1": "Buttons: 7 2 5 1 3"})
cu(24, "Nail box", "#7f6000", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("stuck lid"), 300, 180, ("a1", "a2")), pick(20, 400, 240, "a3")],
   {"a1": "The lid is stuck: knock it with the hammer.", "a2": "Knock, knock...", "a3": "A screwdriver."})
cu(25, "Chest", "#3d2610", [("a1", 1), ("a2", 1), ("a3", 1)],
   [part("doorMc", door, 270, 60, "a1"), part("doorMc1", inner_door, 290, 90, "a2"), pick(21, 400, 240, "a3")],
   {"a1": "A chest. Tap its lid.", "a2": "An inner lid. Tap it.", "a3": "An oil can."})
cu(26, "Exit door", "#0b5394", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("exit keyhole"), 300, 180, ("a1", "a2"))],
   {"a1": "The way out. It needs the exit key.", "a2": "Unlocking...", "a3": "Open!"})

# view 6
cu(27, "Closet door", "#5b0f00", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("DoorMC", door, 270, 60, "a1"), pick(23, 400, 240, "a3")],
   {"a1": "A closet. Tap its door.", "a2": "Opening...", "a3": "A crowbar."})
cu(28, "Pedestal", "#444444", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("magnet plate"), 300, 180, ("a1", "a2")), pick(24, 400, 240, "a3")],
   {"a1": "Something iron lies deep inside: use the magnet.", "a2": "Pulling...", "a3": "The exit key!"})
cu(29, "House-number lock", "#0c343d", [("a1", 1), ("a2", 1), ("a3", 4), ("a4", 1)],
   [part("doorMc", door, 270, 60, "a1")] +
   [part("c%d" % k, dial8, 60 + 110 * k, 180, ("a2", "a3")) for k in range(1, 6)] +
   [pick(4, 330, 240, "a4", 3), pick(4, 470, 240, "a4", 4)],
   {"a1": "A lock cover. Tap it.", "a2": "Tap a dial to turn it.", "a3": "Click!", "a4": "Two coins."})
cu(30, "Door to the hall", "#38761d", [("a1", 1), ("a2", STEP), ("a3", 1)],
   [part("hitMc", hit("fuse box"), 300, 180)],
   {"a1": "The door's lock has no power: put in a fuse.", "a2": "Power on...", "a3": "The door opens."})

# ------------------------------------------------------------------ hotspots, room looks, views

VIEWS = {1: range(1, 6), 2: range(6, 11), 3: range(11, 16), 4: range(16, 22), 5: range(22, 27), 6: range(27, 31)}
VIEW_NAMES = {1: "Living room", 2: "Hall", 3: "Study", 4: "Kitchen", 5: "Workshop", 6: "Corridor"}
VIEW_COLOURS = {1: "#d9ead3", 2: "#fce5cd", 3: "#cfe2f3", 4: "#fff2cc", 5: "#ead1dc", 6: "#d9d2e9"}
LOOKS = {  # name before, name after (None: the look has no states), prizes shown on the after-look
    1: ("door (dot lock)", "door (open)", [(1, 0)]), 2: ("coin box", None, []),
    3: ("door to the study", "door to the study (open)", []), 4: ("tile puzzle", None, []),
    5: ("cupboard", "cupboard (open)", [(3, 0)]), 6: ("door (buttons)", "door (buttons, open)", []),
    7: ("clue viewer", None, []), 8: ("painting", None, []), 9: ("safe (digits)", "safe (open)", [(5, 0)]),
    10: ("gem sockets", "gem sockets (full)", [(6, 0)]), 11: ("wardrobe", None, []), 12: ("oil lamp", None, []),
    13: ("machine", "machine (running)", [(10, 0)]), 14: ("ceiling light", None, []),
    15: ("map frame", "map frame (complete)", []), 16: ("small door", None, []),
    17: ("ball-and-rods box", "ball-and-rods box (open)", [(12, 0)]),
    18: ("colour lock", "colour lock (open)", [(13, 0)]), 19: ("shelf", None, [(14, 0), (16, 0)]),
    20: ("colour lock (7)", "colour lock (7, open)", [(17, 0)]), 21: ("crate", "crate (open)", []),
    22: ("cabinet", "cabinet (open)", [(19, 0)]), 23: ("note on the wall", None, []),
    24: ("nail box", "nail box (open)", [(20, 0)]), 25: ("chest", None, []),
    26: ("exit door", "exit door (open)", []), 27: ("closet door", "closet door (open)", [(23, 0)]),
    28: ("pedestal", "pedestal (empty)", [(24, 0)]), 29: ("house-number lock", "house-number lock (open)", [(4, 3), (4, 4)]),
    30: ("door to the hall", "door to the hall (open)", []),
}
LOOK_W, LOOK_H = 150, 110
SLOTS = [(100, 80), (280, 80), (460, 80), (100, 260), (280, 260), (460, 260)]
LOOSE = {2: 32, 4: 31, 5: 22}

thankyou = sym("exit.json", "Level1_Thankyou", frames=24, labels=[["a1", 1], ["a2", 24]],
               art=[layer([rect(-120, -70, 390, 60, "#ffd966", "#7f6000", width=2)],
                          [cap("Thank you for playing!", -120, -60, 390, 40, 24)], [2, 24])])


def room_look(k):
    before, after, prizes = LOOKS[k]
    frames = 2 if after else 1
    art = [layer([rect(0, 0, LOOK_W, LOOK_H, "#ffffff", "#333333", width=2)], [cap(before, 0, 40, LOOK_W, 24, 14)], 1)]
    if after:
        art.append(layer([rect(0, 0, LOOK_W, LOOK_H, "#eeeeee", "#38761d", width=3)],
                         [cap(after, 0, 40, LOOK_W, 24, 13, "#274e13")], 2))
    kids = []
    for i, (n, c) in enumerate(prizes):
        kids.append(child("obj%d_%d" % (n, c), "Level1_obj%d" % n, 30 + 45 * i, 85, frames=2 if after else None, scale=0.5))
    if k == 26:
        kids.append(child("Thankyoumc", thankyou, 0, -40, frames=2))
    return sym("hotspots.json", "Level1_m%d_2" % k, frames=frames, labels=["a1", "a2"] if after else ["a1"],
               art=art, children=kids)


def hotspot(k, x, y):
    return sym("hotspots.json", "Level1_m%d" % k, frames=2, labels=["a1", "a2"],
               children=[child("m%d_2" % k, room_look(k), 0, 0, frames=1),
                         child("m%d_1" % k, "Level1_m%d_1" % k, -x, -y, frames=2)])


scene_children = []
for v, ks in VIEWS.items():
    kids = []
    for i, k in enumerate(ks):
        x, y = SLOTS[i]
        kids.append(child("m%d" % k, hotspot(k, x, y), x, y))
    if v in LOOSE:
        n = LOOSE[v]
        kids.append(child("obj%d_0" % n, "Level1_obj%d" % n, 640, 120))
    view = sym("scene.json", "Level1_Clip%d" % v,
               art=[layer([rect(0, 0, STAGE_W, STAGE_H, VIEW_COLOURS[v], "#000000")],
                          [cap("View %d: %s" % (v, VIEW_NAMES[v]), 0, 44, 700, 34, 24)])],
               children=kids)
    scene_children.append(child("Clip%d" % v, view, 0, 0, frames=v))

# ------------------------------------------------------------------ the inspection window

PAGE_W, PAGE_H, PAGE_X, PAGE_Y = 500, 360, 150, 60
PAGES = {}


def page(i, title, colour, states, children, captions):
    PAGES[i] = closeup("window.json", "Level1_in_%d" % i, title, colour, states, children, captions, size=(PAGE_W, PAGE_H))


def ppick(n, x=250, y=220, span=None):
    return pick(n, x, y, span)


page(1, "Locket (item 2)", "#4c1130", [("a1", 1), ("a2", 1)],
     [part("doorMc", lid, 130, 100, "a1")], {"a1": "A locket. Tap its lid.", "a2": "Engraved inside: 8 2 6 3 4"})
page(2, "Envelope (item 12)", "#7f6000", [("a1", 1), ("a2", 1), ("a3", 1)],
     [part("doorMc", lid, 130, 100, "a1"), ppick(25, span="a3")],
     {"a1": "A sealed envelope. Tap the flap.", "a3": "A door knob was inside."})
page(3, "Radio (item 22)", "#134f5c", [("a1", 1), ("a2", STEP), ("a3", 1)],
     [part("hitMc", hit("battery slot"), 150, 100, ("a1", "a2")), ppick(26, span="a3")],
     {"a1": "The radio needs a battery.", "a2": "Crackle...", "a3": "A bulb fell out of the back."})
page(4, "Tin box (item 1)", "#3d2610",
     [("a1", 1), ("a2", STEP), ("a3", 1), ("a4", STEP), ("a5", 1), ("a6", 1), ("a7", STEP), ("a8", 1)],
     [part("hitMc", hit("pin hole / gear axle"), 150, 180, ("a1", "a5")), part("doorMc", lid, 130, 60, "a3"),
      part("doorMc1", lid, 130, 60, "a6"), ppick(28, span="a8")],
     {"a1": "A tin box with a pin hole.", "a2": "Pushing the pin...", "a3": "The outer lid is loose. Tap it.",
      "a4": "Opening...", "a5": "An axle without its gear.", "a6": "The gear turns: tap the inner lid.",
      "a7": "Opening...", "a8": "A small key."})
page(5, "Purse (item 14)", "#20124d", [("a1", 1), ("a2", 1), ("a3", STEP), ("a4", 1)],
     [part("hitMc", hit("tiny lock"), 150, 100, "a1"), part("doorMc", lid, 130, 100, "a2"), ppick(29, span="a4")],
     {"a1": "A locked purse: use the small key.", "a2": "Unlocked. Tap to open.", "a3": "Opening...",
      "a4": "A plug."})
page(6, "Wooden box (item 10)", "#783f04", [("a1", 1), ("a2", 1)],
     [part("doorMc", lid, 130, 100, "a1"), ppick(30, span="a2")],
     {"a1": "A wooden box. Tap its lid.", "a2": "A map piece."})
page(7, "Jar (item 13)", "#0c343d", [("a1", 1), ("a2", 1)],
     [part("hitMc", hit("blurry label"), 150, 100, "a1"), ppick(27, span="a2")],
     {"a1": "The label is too small to read: use the lens.", "a2": "A magnet was stuck to the jar."})

sym("window.json", "Level1_InWind", frames=8, labels=[["a%d" % i, i] for i in range(1, 8)] + [["empty", 8]],
    children=[child("in_%d" % i, "Level1_in_%d" % i, PAGE_X, PAGE_Y, frames=i) for i in range(1, 8)])

# ------------------------------------------------------------------ the scene clip

scene_children += [
    child("InWind", "Level1_InWind", 0, 0),
    child("RightBtn", "Level1_RightBtn", 620, 200),
    child("LeftBtn", "Level1_LeftBtn", 20, 200),
    child("UpBtn", "Level1_UpBtn", 320, 10),
    child("DownBtn", "Level1_DownBtn", 10, 365),
    child("CloseBtn", "Level1_CloseBtn", PAGE_X + PAGE_W - 50, PAGE_Y + 6),
]
sym("scene.json", "LevelMClip1", frames=6, labels=["a1", "a2", "a3", "a4", "a5", "a6"], children=scene_children)

# ------------------------------------------------------------------ write

HEADERS = {
    "scene.json": "Level 1's scene clip LevelMClip1: six views, the view buttons and the inspection window.",
    "hotspots.json": "Level 1's hotspots m1 to m30 and their room looks.",
    "closeups.json": "Level 1's close-ups m1_1 to m30_1, one label per state.",
    "window.json": "Level 1's inspection window InWind and its pages in_1 to in_7.",
    "parts.json": "Parts shared by level 1's close-ups: doors, drop areas, markers, dials, puzzle pieces.",
    "items.json": "Level 1's 32 items: pickup pictures and the flying picture's frame set Called1 (child called1).",
    "inventory.json": "Level 1's inventory page Content1 (child content1): slot markers nn0 to nn31 and icons md1 to md32.",
    "exit.json": "Level 1's thank-you clip.",
}

os.makedirs(OUT, exist_ok=True)
for f, syms in SYMBOLS.items():
    with open(os.path.join(OUT, f), "w") as fh:
        fh.write("// %s\n// Written by tools/level1_assets.py: change that script and run it again.\n" % HEADERS[f])
        json.dump({"symbols": syms}, fh, indent=1)
        fh.write("\n")
print("wrote", ", ".join(sorted(SYMBOLS)))
