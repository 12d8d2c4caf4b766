#!/usr/bin/env python3
"""Writes content/art/film_props.puppet.json: what the films show besides the dog and the room
(confetti, the banners at 100 and 200, the otter's grand arrival, light rays, a spotlight, the
sun of the melt, the night sky of the end film). Run by hand after a change and commit the
output: the game loads the JSON file, never this script.

    python3 content/art/tools/make_film_props.py

Each prop is a look of its own (the base look draws nothing), so a film script places the
puppet once per prop and picks it by look; each prop's motion is a clip.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfile import write  # noqa: E402
from shapes import ellipse, spikes, star, union  # noqa: E402

CONFETTI_COLOURS = ["#F6AE94", "#92D2BA", "#FFD36E", "#9CC7F0", "#E9A6D8", "#FFF4E0"]
FALL = 24.0  # a confetti piece falls this far in one turn of its clip: from above to below the picture


def rect(x, y, w, h):
    return f"M {x} {y} L {x + w} {y} L {x + w} {y + h} L {x} {y + h} Z"


# Digits as stroked polylines in a 1 x 1.6 cell, lower left at the origin.
DIGITS = {
    "0": [[(0.5, 0), (0.05, 0.25), (0.05, 1.35), (0.5, 1.6), (0.95, 1.35), (0.95, 0.25), (0.5, 0)]],
    "1": [[(0.2, 1.25), (0.55, 1.6), (0.55, 0)], [(0.2, 0), (0.9, 0)]],
    "2": [[(0.08, 1.25), (0.4, 1.6), (0.8, 1.55), (0.95, 1.2), (0.8, 0.85), (0.05, 0), (0.95, 0)]],
}


class Props:
    def __init__(self):
        self.parts = []
        self.poses = {"rest": {}}
        self.clips = {"rest": {"keys": [{"time": 0, "pose": "rest"}]}}

    def add(self, look, name, z, shape, fill, parent=None, pivot=None):
        p = {"name": name, "z": z, "looks": [look]}
        if parent:
            p["parent"] = parent
        if pivot:
            p["pivot"] = [round(pivot[0], 3), round(pivot[1], 3)]
        p.update(shape)
        p.update(fill)
        self.parts.append(p)

    def pose(self, name, part, **change):
        self.poses.setdefault(name, {})[part] = change

    def data(self):
        looks = sorted({p["looks"][0] for p in self.parts})
        return {"parts": self.parts, "looks": {look: {} for look in looks}, "poses": self.poses, "clips": self.clips}


def number(props, look, text, centre, height, colour, z):
    cell = height / 1.6
    gap = 0.25 * cell
    width = len(text) * cell + (len(text) - 1) * gap
    x0, y0 = centre[0] - width / 2, centre[1] - height / 2
    for i, ch in enumerate(text):
        for k, line in enumerate(DIGITS[ch]):
            pts = [[round(x0 + i * (cell + gap) + x * cell, 3), round(y0 + y * cell, 3)] for x, y in line]
            props.add(look, f"{look}_digit{i}_{k}", z, {"stroke": {"points": pts, "width": 0.3 * cell, "closed": False}},
                      {"color": colour})


def confetti(props):
    rng = random.Random(100)
    names = []
    for i in range(44):
        x, y = rng.uniform(-10.5, 10.5), rng.uniform(6.0, 6.0 + FALL / 2)
        w, h = rng.uniform(0.14, 0.26), rng.uniform(0.08, 0.14)
        name = f"confetti_{i}"
        shape = {"polygon": [[round(x - w, 3), round(y - h, 3)], [round(x + w, 3), round(y - h, 3)],
                             [round(x + w, 3), round(y + h, 3)], [round(x - w, 3), round(y + h, 3)]]}
        if i % 3 == 0:
            shape = {"ellipse": {"centre": [round(x, 3), round(y, 3)], "radius": round(h * 1.3, 3)}}
        props.add("confetti", name, 1 + i * 0.01, shape, {"color": rng.choice(CONFETTI_COLOURS)}, pivot=(x, y))
        props.pose("confetti_fallen", name, translate=[round(rng.uniform(-2.5, 2.5), 2), -FALL],
                   rotate=rng.choice([-1, 1]) * rng.randint(2, 5) * 180)
        names.append(name)
    props.clips["fall"] = {"loop": True, "keys": [{"time": 0, "pose": "rest"}, {"time": 1, "pose": "confetti_fallen"}]}


def banner(props, look, text, colour):
    props.add(look, f"{look}_tail_l", 0, {"polygon": [[-3.6, -0.55], [-2.6, -0.7], [-2.6, 0.5], [-3.6, 0.35], [-3.2, -0.1]]},
              {"color": "#D9795A"})
    props.add(look, f"{look}_tail_r", 0, {"polygon": [[3.6, -0.55], [2.6, -0.7], [2.6, 0.5], [3.6, 0.35], [3.2, -0.1]]},
              {"color": "#D9795A"})
    props.add(look, f"{look}_ribbon", 1, {"roundedRect": {"rect": [-2.8, -0.9, 5.6, 1.8], "radius": 0.35}},
              {"gradient": {"from": colour, "to": "#EE8F76", "start": [0, 0.9], "end": [0, -0.9]}})
    props.add(look, f"{look}_shine", 1.5, {"roundedRect": {"rect": [-2.5, 0.35, 5.0, 0.3], "radius": 0.15}},
              {"color": "#FFFFFF40"})
    number(props, look, text, (0, 0), 1.15, "#FFF8EC", 2)
    for i, (x, y) in enumerate([(-3.3, 1.0), (3.2, 1.1), (-2.2, -1.25), (2.5, -1.2)]):
        props.add(look, f"{look}_sparkle{i}", 3, {"path": star((x, y), 0.28)}, {"color": "#FFE9A0"}, pivot=(x, y))
        props.pose(f"{look}_glint", f"{look}_sparkle{i}", scale=0.4 if i % 2 else 1.5, rotate=45)
    props.clips[f"{look}_glint"] = {"loop": True, "keys": [{"time": 0, "pose": "rest", "ease": "InOutSine"},
                                                          {"time": 0.5, "pose": f"{look}_glint", "ease": "InOutSine"}]}


def otter(props):
    brown, dark, belly = "#9A6A45", "#7C5234", "#EBCFA8"
    props.add("otter", "otter_tail", 0, {"path": ellipse((-0.9, 0.35), 0.85, 0.22, 25)}, {"color": dark})
    props.add("otter", "otter_body", 1, {"path": ellipse((0, 1.25), 0.95, 1.3)},
              {"gradient": {"from": brown, "to": dark, "start": [0, 2.5], "end": [0, 0]}}, pivot=(0, 0))
    props.add("otter", "otter_belly", 2, {"path": ellipse((0.1, 1.1), 0.6, 0.95)}, {"color": belly}, parent="otter_body")
    props.add("otter", "otter_feet", 2.5, {"path": union(ellipse((-0.45, 0.08), 0.32, 0.13), ellipse((0.5, 0.08), 0.32, 0.13))},
              {"color": dark}, parent="otter_body")
    props.add("otter", "otter_head", 3, {"path": ellipse((0.05, 2.75), 0.72, 0.62)}, {"color": brown}, parent="otter_body",
              pivot=(0.05, 2.3))
    props.add("otter", "otter_ears", 2.9, {"path": union(ellipse((-0.55, 3.2), 0.16, 0.14), ellipse((0.62, 3.2), 0.16, 0.14))},
              {"color": dark}, parent="otter_head")
    props.add("otter", "otter_face", 3.1, {"path": ellipse((0.08, 2.55), 0.48, 0.34)}, {"color": belly}, parent="otter_head")
    props.add("otter", "otter_eyes", 3.2, {"path": union(ellipse((-0.22, 2.85), 0.09, 0.11), ellipse((0.38, 2.85), 0.09, 0.11))},
              {"color": "#2E2320"}, parent="otter_head")
    props.add("otter", "otter_nose", 3.3, {"path": ellipse((0.08, 2.62), 0.14, 0.09)}, {"color": "#3A2A24"}, parent="otter_head")
    props.add("otter", "otter_whiskers", 3.4, {"stroke": {"points": [[0.35, 2.55], [0.85, 2.62]], "width": 0.03, "closed": False}},
              {"color": "#5A4034"}, parent="otter_head")
    props.add("otter", "otter_whiskers2", 3.4, {"stroke": {"points": [[-0.2, 2.55], [-0.7, 2.62]], "width": 0.03, "closed": False}},
              {"color": "#5A4034"}, parent="otter_head")
    props.add("otter", "otter_blush", 3.15, {"path": union(ellipse((-0.35, 2.5), 0.12, 0.06), ellipse((0.55, 2.5), 0.12, 0.06))},
              {"color": "#F2A09080"}, parent="otter_head")
    props.add("otter", "otter_arm", 4, {"path": ellipse((0.95, 1.9), 0.2, 0.55, -30)}, {"color": brown}, parent="otter_body",
              pivot=(0.7, 1.5))
    props.add("otter", "otter_arm2", 0.5, {"path": ellipse((-0.85, 1.5), 0.2, 0.5, 20)}, {"color": dark}, parent="otter_body")
    props.pose("otter_wave_up", "otter_arm", rotate=55)
    props.pose("otter_wave_up", "otter_head", rotate=-6)
    props.pose("otter_wave_down", "otter_arm", rotate=15)
    props.pose("otter_wave_down", "otter_head", rotate=4)
    props.clips["wave"] = {"loop": True, "keys": [{"time": 0, "pose": "otter_wave_down", "ease": "InOutSine"},
                                                 {"time": 0.5, "pose": "otter_wave_up", "ease": "InOutSine"}]}
    props.pose("otter_bow", "otter_body", rotate=-12, scale=[1.04, 0.96])
    props.pose("otter_bow", "otter_head", rotate=-14)
    props.clips["bow"] = {"loop": False, "keys": [{"time": 0, "pose": "rest", "ease": "OutBack"},
                                                 {"time": 0.5, "pose": "otter_bow", "ease": "InOutSine"},
                                                 {"time": 1, "pose": "rest"}]}


def rays(props):
    props.add("rays", "rays_fan", 0, {"path": spikes((0, 0), (0.2, 0.2), (14, 14), 12)}, {"color": "#FFE9A060"}, pivot=(0, 0))
    props.pose("rays_turned", "rays_fan", rotate=-30)
    props.clips["spin"] = {"loop": True, "keys": [{"time": 0, "pose": "rest"}, {"time": 1, "pose": "rays_turned"}]}


def spotlight(props):
    props.add("spotlight", "spot_cone", 0, {"polygon": [[-0.6, 6.5], [0.6, 6.5], [2.4, 0], [-2.4, 0]]}, {"color": "#FFF6C040"})
    props.add("spotlight", "spot_pool", 1, {"ellipse": {"centre": [0, 0], "radius": [2.5, 0.45]}}, {"color": "#FFF6C060"})


def sun(props):
    props.add("sun", "sun_flames", 0, {"path": spikes((0, 0), (1.25, 1.25), (1.9, 1.9), 14, curl=0.15)}, {"color": "#FFB45A"},
              pivot=(0, 0))
    props.add("sun", "sun_disc", 1, {"ellipse": {"centre": [0, 0], "radius": 1.25}},
              {"gradient": {"from": "#FFE37A", "to": "#FFB347", "start": [0, 1.25], "end": [0, -1.25]}}, pivot=(0, 0))
    props.add("sun", "sun_eyes", 2, {"path": union(ellipse((-0.42, 0.2), 0.1, 0.16), ellipse((0.42, 0.2), 0.1, 0.16))},
              {"color": "#A0522D"}, parent="sun_disc")
    props.add("sun", "sun_mouth", 2, {"stroke": {"points": [[-0.45, -0.35], [-0.15, -0.55], [0.15, -0.55], [0.45, -0.35]],
                                                 "width": 0.09, "closed": False}}, {"color": "#A0522D"}, parent="sun_disc")
    props.pose("sun_blaze", "sun_flames", rotate=-26, scale=1.12)
    props.pose("sun_blaze", "sun_disc", scale=1.05)
    props.clips["blaze"] = {"loop": True, "keys": [{"time": 0, "pose": "rest", "ease": "InOutSine"},
                                                  {"time": 0.5, "pose": "sun_blaze", "ease": "InOutSine"}]}


def night(props):
    rng = random.Random(7)
    for i in range(30):
        x, y, r = rng.uniform(-10, 10), rng.uniform(0.2, 5.6), rng.uniform(0.06, 0.16)
        name = f"star_{i}"
        props.add("stars", name, 1, {"path": star((x, y), r * 1.8)}, {"color": "#FFF3C4"}, pivot=(x, y))
        props.pose("twinkle_a" if i % 2 else "twinkle_b", name, scale=0.35)
    props.clips["twinkle"] = {"loop": True, "keys": [{"time": 0, "pose": "twinkle_a", "ease": "InOutSine"},
                                                    {"time": 0.5, "pose": "twinkle_b", "ease": "InOutSine"}]}
    props.add("moon", "moon_glow", 0, {"ellipse": {"centre": [0, 0], "radius": 1.6}}, {"color": "#FFF3C422"})
    props.add("moon", "moon_disc", 1, {"ellipse": {"centre": [0, 0], "radius": 0.95}}, {"color": "#FFF0B8"})
    props.add("moon", "moon_shade", 2, {"ellipse": {"centre": [0.45, 0.3], "radius": 0.8}}, {"color": "#1C2648"})
    heart = ("M 0 -0.9 C -0.4 -0.5 -1.0 -0.1 -1.0 0.35 C -1.0 0.85 -0.35 1.05 0 0.55 "
             "C 0.35 1.05 1.0 0.85 1.0 0.35 C 1.0 -0.1 0.4 -0.5 0 -0.9 Z")
    props.add("heart", "heart_shape", 0, {"path": heart}, {"color": "#F6AE94"}, pivot=(0, 0))
    props.pose("heart_beat", "heart_shape", scale=1.15)
    props.clips["beat"] = {"loop": True, "keys": [{"time": 0, "pose": "rest", "ease": "OutQuad"},
                                                 {"time": 0.2, "pose": "heart_beat", "ease": "InQuad"},
                                                 {"time": 0.45, "pose": "rest"}]}


def ufo(props):
    props.add("ufo", "ufo_beam", 0, {"polygon": [[-0.5, 0], [0.5, 0], [1.6, -3.2], [-1.6, -3.2]]}, {"color": "#D8F5E860"},
              pivot=(0, 0))
    props.add("ufo", "ufo_dome", 1, {"path": ellipse((0, 0.35), 0.75, 0.6)}, {"color": "#BFE4F0C0"}, pivot=(0, 0))
    props.add("ufo", "ufo_alien", 1.1, {"path": union(ellipse((0, 0.45), 0.28, 0.3), ellipse((-0.2, 0.82), 0.06, 0.12, 20),
                                                       ellipse((0.2, 0.82), 0.06, 0.12, -20))}, {"color": "#92D2BA"},
              parent="ufo_dome")
    props.add("ufo", "ufo_alien_eyes", 1.2, {"path": union(ellipse((-0.1, 0.5), 0.05, 0.07), ellipse((0.1, 0.5), 0.05, 0.07))},
              {"color": "#2E2320"}, parent="ufo_dome")
    props.add("ufo", "ufo_saucer", 2, {"path": ellipse((0, 0.05), 1.7, 0.42)},
              {"gradient": {"from": "#D9D4E0", "to": "#8E88A0", "start": [0, 0.45], "end": [0, -0.35]}}, pivot=(0, 0))
    lights = union(*[ellipse((x, -0.05), 0.11, 0.08) for x in (-1.1, -0.55, 0, 0.55, 1.1)])
    props.add("ufo", "ufo_lights", 3, {"path": lights}, {"color": "#FFE37A"}, parent="ufo_saucer")
    props.pose("ufo_high", "ufo_saucer", translate=[0, 0.18], rotate=3)
    props.pose("ufo_high", "ufo_dome", translate=[0, 0.18], rotate=3)
    props.pose("ufo_high", "ufo_beam", scale=[1.1, 1.0])
    props.clips["hover"] = {"loop": True, "keys": [{"time": 0, "pose": "rest", "ease": "InOutSine"},
                                                  {"time": 0.5, "pose": "ufo_high", "ease": "InOutSine"}]}


def hotoke(props):
    gold, shade = "#F2C65A", "#D9A441"
    props.add("hotoke", "hotoke_halo", 0, {"ellipse": {"centre": [0, 1.45], "radius": 0.95}}, {"color": "#FFE9A070"},
              pivot=(0, 1.45))
    props.add("hotoke", "hotoke_lotus", 1, {"path": spikes((0, 0.05), (0.9, 0.2), (1.25, 0.42), 9)}, {"color": "#F6AE94"})
    props.add("hotoke", "hotoke_body", 2, {"path": ellipse((0, 0.6), 0.85, 0.6)},
              {"gradient": {"from": gold, "to": shade, "start": [0, 1.2], "end": [0, 0]}})
    props.add("hotoke", "hotoke_hands", 2.5, {"path": ellipse((0, 0.45), 0.3, 0.14)}, {"color": shade})
    props.add("hotoke", "hotoke_head", 3, {"path": ellipse((0, 1.5), 0.48, 0.46)}, {"color": gold})
    curls = union(*[ellipse((x, y), 0.09, 0.09) for x, y in
                    [(-0.3, 1.8), (-0.15, 1.88), (0, 1.9), (0.15, 1.88), (0.3, 1.8), (0, 2.05)]])
    props.add("hotoke", "hotoke_curls", 3.1, {"path": curls}, {"color": shade})
    props.add("hotoke", "hotoke_eyes", 3.2, {"stroke": {"points": [[-0.25, 1.52], [-0.1, 1.48]], "width": 0.05, "closed": False}},
              {"color": "#7A5230"})
    props.add("hotoke", "hotoke_eyes2", 3.2, {"stroke": {"points": [[0.1, 1.48], [0.25, 1.52]], "width": 0.05, "closed": False}},
              {"color": "#7A5230"})
    props.add("hotoke", "hotoke_smile", 3.2, {"stroke": {"points": [[-0.1, 1.3], [0, 1.26], [0.1, 1.3]], "width": 0.04,
                                                         "closed": False}}, {"color": "#7A5230"})
    props.pose("hotoke_glow", "hotoke_halo", scale=1.15)
    props.clips["glow"] = {"loop": True, "keys": [{"time": 0, "pose": "rest", "ease": "InOutSine"},
                                                 {"time": 0.5, "pose": "hotoke_glow", "ease": "InOutSine"}]}


def main():
    props = Props()
    confetti(props)
    banner(props, "banner100", "100", "#F6AE94")
    banner(props, "banner200", "200", "#9CC7F0")
    otter(props)
    rays(props)
    spotlight(props)
    sun(props)
    night(props)
    ufo(props)
    hotoke(props)
    out = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(os.path.join(out, "film_props.puppet.json"), props.data())


if __name__ == "__main__":
    main()
