#!/usr/bin/env python3
"""Writes the otter's puppets: content/art/game_otter.puppet.json (the otter on the stage,
slapped and then pulled out of its hole) and content/art/game_otter_closeup.puppet.json (the
close-up that fills the screen after the film at 200). Run by hand after a change and commit
the outputs: the game loads the JSON files, never this script.

    python3 content/art/tools/make_otter.py

The otter on the stage stands with its feet at the node's origin; the node sits in front of
the mat's right end (its place is the scene's, VisitorPlaces.h). Its signature colour is a
sea-teal scarf. The close-up is drawn about the screen's centre and covers the whole 19.2 x
10.8 stage and the widest picture beside it.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfile import write  # noqa: E402
from shapes import ellipse, star, union  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FUR, FUR_DARK, CREAM = "#A8744A", "#7E5233", "#F3DDBD"
TEAL, TEAL_DARK = "#3FA7B5", "#2B7F8C"
INK, BLUSH, SLAP = "#3B2A22", "#F29C9C", "#F06A5E"


def grad(light, dark, top, bottom):
    return {"gradient": {"from": light, "to": dark, "start": [0, top], "end": [0, bottom]}}


class Puppet:
    def __init__(self):
        self.parts, self.poses, self.clips, self.states = [], {}, {}, {}

    def part(self, name, z, shape, fill, parent=None, pivot=None):
        p = {"name": name}
        if parent:
            p["parent"] = parent
        if pivot:
            p["pivot"] = list(pivot)
        p["z"] = z
        p.update(shape)
        p.update(fill)
        self.parts.append(p)

    def pose(self, name, **parts):
        self.poses[name] = parts

    def clip(self, name, keys, loop=None):
        c = {"keys": [dict(time=t, pose=p, **({"ease": e} if e else {})) for t, p, e in keys]}
        if loop is not None:
            c["loop"] = loop
        self.clips[name] = c

    def data(self):
        return {"parts": self.parts, "poses": self.poses, "clips": self.clips, "states": self.states}


def path(d):
    return {"path": d}


# ---- the otter on the stage ------------------------------------------------------------------

# Expression and effect parts hidden unless a pose shows them.
HIDDEN = {n: {"visible": False} for n in ("eyes_shut", "slap_mark_l", "slap_mark_r", "steam", "sparkles", "hole_front")}


def stage_otter():
    o = Puppet()
    o.part("rig", 0, path(ellipse((0, 0), 0.01, 0.01)), {"color": "#00000000"}, pivot=(0, 0))
    o.part("hole", 0.1, path(ellipse((0, 0.05), 1.2, 0.28)), {"color": "#5A4636"}, parent="rig")
    o.part("body", 1, path(ellipse((0, 0.95), 0.72, 0.98)), grad(FUR, FUR_DARK, 1.9, 0), parent="rig", pivot=(0, -0.03))
    o.part("tail", 0.9, path("M 0.45 0.35 C 1.3 0.2 1.6 0.7 1.35 1.05 C 1.2 0.8 0.9 0.6 0.5 0.7 Z"),
           {"color": FUR_DARK}, parent="body")
    o.part("belly", 1.1, path(ellipse((0, 0.85), 0.46, 0.7)), {"color": CREAM}, parent="body")
    o.part("paw_l", 1.3, path(ellipse((-0.62, 1.05), 0.2, 0.28, 20)), {"color": FUR_DARK}, parent="body", pivot=(-0.5, 1.25))
    o.part("paw_r", 1.3, path(ellipse((0.62, 1.05), 0.2, 0.28, -20)), {"color": FUR_DARK}, parent="body", pivot=(0.5, 1.25))
    o.part("scarf", 1.4, {"roundedRect": {"rect": [-0.6, 1.52, 1.2, 0.22], "radius": 0.11}}, {"color": TEAL}, parent="body")
    o.part("scarf_tail", 1.35, path("M 0.3 1.56 L 0.72 1.12 L 0.5 1.05 L 0.12 1.5 Z"), {"color": TEAL_DARK}, parent="body")
    o.part("head", 2, path(ellipse((0, 2.12), 0.7, 0.48)), grad(FUR, FUR_DARK, 2.6, 1.65), parent="body", pivot=(0, 1.65))
    o.part("ears", 1.9, path(union(ellipse((-0.64, 2.3), 0.12, 0.1), ellipse((0.64, 2.3), 0.12, 0.1))),
           {"color": FUR_DARK}, parent="head")
    o.part("muzzle", 2.1, path(union(ellipse((-0.14, 1.98), 0.2, 0.15), ellipse((0.14, 1.98), 0.2, 0.15))),
           {"color": CREAM}, parent="head")
    o.part("nose", 2.2, path(ellipse((0, 2.12), 0.12, 0.08)), {"color": INK}, parent="head")
    o.part("whiskers", 2.2, {"stroke": {"points": [[-0.25, 2.0], [-0.7, 2.08]], "width": 0.025}}, {"color": INK}, parent="head")
    o.part("whiskers_r", 2.2, {"stroke": {"points": [[0.25, 2.0], [0.7, 2.08]], "width": 0.025}}, {"color": INK}, parent="head")
    o.part("eyes_open", 2.2, path(union(ellipse((-0.24, 2.32), 0.08, 0.1), ellipse((0.24, 2.32), 0.08, 0.1))),
           {"color": INK}, parent="head")
    o.part("eyes_shut", 2.2, {"stroke": {"points": [[-0.34, 2.36], [-0.2, 2.3], [-0.34, 2.24]], "width": 0.04}},
           {"color": INK}, parent="head")
    o.part("cheeks", 2.15, path(union(ellipse((-0.4, 2.02), 0.12, 0.08), ellipse((0.4, 2.02), 0.12, 0.08))),
           {"color": BLUSH}, parent="head")
    o.part("slap_mark_l", 2.3, path(star((-0.45, 2.05), 0.2)), {"color": SLAP}, parent="head")
    o.part("slap_mark_r", 2.3, path(star((0.45, 2.05), 0.2)), {"color": SLAP}, parent="head")
    o.part("steam", 2.4, path(union(ellipse((-0.35, 3.0), 0.16, 0.13), ellipse((0.05, 3.2), 0.2, 0.16),
                                    ellipse((0.4, 3.0), 0.15, 0.12))), {"color": "#FFFFFFC0"}, parent="head")
    o.part("sparkles", 2.5, path(union(star((-0.9, 2.6), 0.22), star((0.95, 2.9), 0.18), star((0.2, 3.3), 0.15))),
           {"color": "#FFE27A"}, parent="rig")
    # The rim of the hole in front of a stuck otter.
    o.part("hole_front", 3, path("M -1.3 0.05 C -1.25 -0.5 1.25 -0.5 1.3 0.05 C 0.8 -0.08 -0.8 -0.08 -1.3 0.05 Z"),
           {"color": "#7A604A"}, parent="rig")

    shown = dict(HIDDEN)
    o.pose("rest", **shown)
    o.pose("hidden", rig={"visible": False})
    o.pose("far", **shown, rig={"translate": [4.5, 0]})
    o.pose("hop", **shown, rig={"translate": [1.5, 0.4]}, body={"scale": [0.92, 1.08]})
    o.pose("sit", **shown, hole={"visible": False})
    o.pose("sit_breathe", **shown, hole={"visible": False}, body={"scale": [1.03, 0.97]})
    slapped = dict(shown, eyes_open={"visible": False}, eyes_shut={"visible": True}, hole={"visible": False})
    o.pose("slap_l", **dict(slapped, slap_mark_r={"visible": True}), head={"rotate": 22, "translate": [-0.12, 0]},
           body={"scale": [1.08, 0.94]})
    o.pose("slap_r", **dict(slapped, slap_mark_l={"visible": True}), head={"rotate": -22, "translate": [0.12, 0]},
           body={"scale": [1.08, 0.94]})
    o.pose("reel_l", **dict(shown, slap_mark_r={"visible": True}, hole={"visible": False}), head={"rotate": 8})
    o.pose("reel_r", **dict(shown, slap_mark_l={"visible": True}, hole={"visible": False}), head={"rotate": -8})
    stuck = dict(shown, hole_front={"visible": True})
    o.pose("sunk", **stuck, body={"translate": [0, -0.5]}, paw_l={"rotate": -60}, paw_r={"rotate": 60})
    o.pose("stuck", **stuck, body={"translate": [0, -0.35]}, paw_l={"rotate": -150}, paw_r={"rotate": 150})
    strain = dict(stuck, eyes_open={"visible": False}, eyes_shut={"visible": True})
    o.pose("stretched", **strain, body={"translate": [0, -0.3], "scale": [0.82, 1.45]},
           paw_l={"rotate": -165}, paw_r={"rotate": 165})
    o.pose("boil", **dict(strain, steam={"visible": True}), body={"translate": [0, -0.3], "scale": [0.8, 1.5],
                                                                  "tint": "#FF9A8A"},
           paw_l={"rotate": -170}, paw_r={"rotate": 170})
    o.pose("boil_shake", **dict(strain, steam={"visible": True}), body={"translate": [0.05, -0.3], "scale": [0.79, 1.52],
                                                                        "tint": "#FF8A7A"},
           paw_l={"rotate": -172}, paw_r={"rotate": 168})
    o.pose("popped", **dict(shown, sparkles={"visible": True}), rig={"translate": [0, 3.2]}, body={"rotate": 25})
    o.pose("landed", **dict(shown, sparkles={"visible": True}, hole={"visible": True}), rig={"translate": [-1.2, 0]})

    o.clip("hidden", [(0, "hidden", None)])
    o.clip("arrive", [(0, "far", "OutBack"), (1, "hop", None)])
    o.clip("scurry", [(0, "hop", "InOutSine"), (1, "sit", None)])
    o.clip("wait", [(0, "sit", "InOutSine"), (0.5, "sit_breathe", "InOutSine"), (1, "sit", None)], loop=True)
    o.clip("slap_l", [(0, "slap_l", "OutBack"), (1, "reel_l", None)], loop=False)
    o.clip("reel_l", [(0, "reel_l", "InOutSine"), (0.5, "sit", "InOutSine"), (1, "reel_l", None)], loop=True)
    o.clip("slap_r", [(0, "slap_r", "OutBack"), (1, "reel_r", None)], loop=False)
    o.clip("grab", [(0, "sit", "InBack"), (1, "sunk", None)], loop=False)
    o.clip("stuck", [(0, "sunk", "InOutSine"), (0.5, "stuck", "InOutSine"), (1, "sunk", None)], loop=True)
    # The tug's normalized time is the tension: from stuck to fully stretched.
    o.clip("tug", [(0, "stuck", "Linear"), (1, "stretched", None)], loop=False)
    o.clip("boil", [(0, "boil", "Linear"), (0.5, "boil_shake", "Linear"), (1, "boil", None)], loop=True)
    o.clip("out", [(0, "boil", "OutQuad"), (0.35, "popped", "InOutSine"), (1, "landed", None)], loop=False)
    o.states = {
        "game_otter_00": "hidden", "game_otter_01": "arrive", "game_otter_02": "scurry", "game_otter_03_00": "wait",
        "game_otter_04_00": "slap_l", "game_otter_04": "reel_l", "game_otter_05": "slap_r",
        "game_otter_06": "grab", "game_otter_06_first": "grab", "game_otter_06_first_b": "grab",
        "game_otter_06_00": "stuck", "game_otter_07": "tug", "game_otter_07_end_boil": "boil",
        "game_otter_06_00_2": "stuck", "game_otter_09": "tug", "game_otter_10": "boil", "game_otter_12": "out",
    }
    return o


# ---- the close-up -------------------------------------------------------------------------

def closeup():
    c = Puppet()
    # As wide as the widest picture shown without bars (2.2:1, 11.9 units either side at zoom
    # 1), so neither a wide window nor a wide phone sees the room beside the close-up.
    c.part("backdrop", 0, path("M -12.2 -5.7 L 12.2 -5.7 L 12.2 5.7 L -12.2 5.7 Z"), grad("#BFE8EC", "#7FC9D2", 5.7, -5.7))
    rays = union(*[f"M 0 -1 L {x} 5.7 L {x + 1.6} 5.7 Z" for x in (-13.4, -9.6, -5.8, -2.0, 1.8, 5.6, 9.4)])
    c.part("rays", 0.1, path(rays), {"color": "#FFFFFF40"})
    # An otter's flat, wide head: small ears low on its sides, a pale mask, round whisker pads.
    c.part("face", 1, path(ellipse((0, -1.6), 6.0, 4.0)), grad(FUR, FUR_DARK, 2.4, -5.6), pivot=(0, -5))
    c.part("ears", 0.9, path(union(ellipse((-5.2, 0.9), 0.75, 0.6), ellipse((5.2, 0.9), 0.75, 0.6))), {"color": FUR_DARK},
           parent="face")
    c.part("mask", 1.05, path(ellipse((0, -2.7), 4.6, 2.4)), {"color": "#E9CBA3"}, parent="face")
    c.part("muzzle", 1.1, path(union(ellipse((-1.05, -2.5), 1.35, 1.0), ellipse((1.05, -2.5), 1.35, 1.0))),
           {"color": CREAM}, parent="face")
    c.part("whiskers", 1.25, path(union(*[f"M {sx * 1.9} {-2.3 + dy} L {sx * 4.6} {-1.9 + 1.6 * dy} L {sx * 4.6} {-1.84 + 1.6 * dy} Z"
                                           for sx in (-1, 1) for dy in (-0.5, 0, 0.5)])), {"color": INK}, parent="face")
    c.part("nose", 1.2, path("M -0.95 -1.45 C -0.95 -0.95 0.95 -0.95 0.95 -1.45 C 0.7 -2.0 0.25 -2.2 0 -2.2 C -0.25 -2.2 -0.7 -2.0 -0.95 -1.45 Z"),
           {"color": INK}, parent="face")
    c.part("mouth", 1.2, {"stroke": {"points": [[-1.0, -3.1], [-0.5, -3.45], [0, -2.3], [0.5, -3.45], [1.0, -3.1]],
                                     "width": 0.16}}, {"color": INK}, parent="face")
    c.part("eyes_open", 1.2, path(union(ellipse((-2.1, 0.1), 0.5, 0.6), ellipse((2.1, 0.1), 0.5, 0.6))),
           {"color": INK}, parent="face")
    c.part("eye_shine", 1.3, path(union(ellipse((-1.95, 0.32), 0.16, 0.18), ellipse((2.25, 0.32), 0.16, 0.18))),
           {"color": "#FFFFFF"}, parent="face")
    c.part("eyes_shut", 1.2, path(union("M -2.8 0.5 L -1.5 0.0 L -2.8 -0.5 L -2.6 0.0 Z",
                                        "M 2.8 0.5 L 1.5 0.0 L 2.8 -0.5 L 2.6 0.0 Z")), {"color": INK}, parent="face")
    c.part("cheeks", 1.15, path(union(ellipse((-3.6, -1.5), 0.8, 0.5), ellipse((3.6, -1.5), 0.8, 0.5))),
           {"color": BLUSH}, parent="face")
    c.part("mark_l", 1.4, path(star((-3.4, -1.1), 1.1)), {"color": SLAP}, parent="face")
    c.part("mark_r", 1.4, path(star((3.4, -1.1), 1.1)), {"color": SLAP}, parent="face")
    c.part("scarf", 1.05, {"roundedRect": {"rect": [-5.4, -5.9, 10.8, 1.3], "radius": 0.65}}, {"color": TEAL})
    # The dog's paw that slaps, coming in from the side of the slap.
    paw = union(ellipse((0, 0), 1.4, 1.0), ellipse((-0.9, 0.75), 0.35, 0.3), ellipse((-0.2, 1.0), 0.35, 0.3),
                ellipse((0.6, 0.85), 0.35, 0.3))
    c.part("paw_l", 2, path(paw), {"color": "#C98A52"})
    c.part("paw_r", 2, path(paw), {"color": "#C98A52"})

    # The paws wait past the sides of the widest picture.
    off = {"eyes_shut": {"visible": False}, "mark_l": {"visible": False}, "mark_r": {"visible": False},
           "paw_l": {"translate": [-14, -1], "rotate": -30}, "paw_r": {"translate": [14, -1], "rotate": 30}}
    c.pose("below", **off, face={"translate": [0, -11]})
    c.pose("peek", **off, face={"translate": [0, -1], "scale": [1.05, 0.95]})
    c.pose("stay_l", **off, face={"rotate": 3})
    c.pose("stay_l2", **off, face={"rotate": 2, "scale": [1.02, 0.98]})
    c.pose("stay_r", **dict(off, mark_l={"visible": True}), face={"rotate": -3})
    c.pose("stay_r2", **dict(off, mark_l={"visible": True}), face={"rotate": -2, "scale": [1.02, 0.98]})
    hit = dict(off, eyes_open={"visible": False}, eye_shine={"visible": False}, eyes_shut={"visible": True})
    c.pose("slap_l", **dict(hit, mark_l={"visible": True}, paw_l={"translate": [-4.6, -1.3], "rotate": -10}),
           face={"rotate": -14, "translate": [0.8, 0], "scale": [1.08, 0.94]})
    c.pose("slap_r", **dict(hit, mark_r={"visible": True}, paw_r={"translate": [4.6, -1.3], "rotate": 10}),
           face={"rotate": 14, "translate": [-0.8, 0], "scale": [1.08, 0.94]})
    c.clip("closeup_in", [(0, "below", "OutBack"), (0.6, "peek", "InOutSine"), (1, "stay_l", None)], loop=False)
    c.clip("closeup_stay_l", [(0, "stay_l", "InOutSine"), (0.5, "stay_l2", "InOutSine"), (1, "stay_l", None)], loop=True)
    c.clip("closeup_stay_r", [(0, "stay_r", "InOutSine"), (0.5, "stay_r2", "InOutSine"), (1, "stay_r", None)], loop=True)
    c.clip("closeup_slap_l", [(0, "slap_l", "OutQuad"), (1, "stay_r", None)], loop=False)
    c.clip("closeup_slap_r", [(0, "slap_r", "OutQuad"), (1, "stay_l", None)], loop=False)
    c.states = {
        "game_otter_closeup_in": "closeup_in",
        "game_otter_closeup_stay_L": "closeup_stay_l", "game_otter_closeup_slap_L": "closeup_slap_l",
        "game_otter_closeup_stay_R": "closeup_stay_r", "game_otter_closeup_slap_R": "closeup_slap_r",
    }
    return c


if __name__ == "__main__":
    art = os.path.join(HERE, "..")
    write(os.path.join(art, "game_otter.puppet.json"), stage_otter().data())
    write(os.path.join(art, "game_otter_closeup.puppet.json"), closeup().data())
