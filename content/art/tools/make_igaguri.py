#!/usr/bin/env python3
"""Writes the dog's puppet, content/art/game_igaguri.puppet.json. Run by hand after a change
and commit the output: the game loads the JSON file, never this script.

    python3 content/art/tools/make_igaguri.py

The dog lies belly up on the mat (its back on y = -1.5, the node at the origin), knees bent,
head toward the right, and curls its torso about the hip toward its knees. One clip per clip
family of the dog's graph (content/anim/game_igaguri.clips.json); the looks base, ke1 and ke2
are the same rig with ever more fur, so every clip draws every look.

Poses are built from a few knobs (how far the torso is curled, which face, which effects show)
so that clips stay short lists of keys, and the long trembling holds are generated.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from entries import color, part_entry, path, vgrad  # noqa: E402
from jsonfile import write  # noqa: E402
from shapes import drop, ellipse, fluffy, pt, scale_entry, spikes, star, union  # noqa: E402

# Rig landmarks, puppet space.
MAT_Y = -1.5
HIP = (-0.5, -0.95)
NECK = (1.75, -0.85)
HEAD = (2.5, -0.7)         # centre of the face
KNEE = (-1.45, 0.2)
ANKLE = (-2.2, -1.28)
FAR = (0.32, 0.06)         # the far legs and arm sit this much behind and up
CURL_DEG = 108              # torso turn at the top
HEAD_COUNTER = 0.78         # share of the torso turn the head turns back, to keep the face up


def at(dx, dy, origin=HEAD):
    return (origin[0] + dx, origin[1] + dy)


def plus(p, d):
    return (p[0] + d[0], p[1] + d[1])


# Palettes per look: the coat gets lighter and warmer with more fur.
COAT = {
    "base": {"coat": "#BF7E48", "shade": "#9C6134", "dark": "#744626", "far": "#8E5A31", "cream": "#F5DFBE",
             "paw": "#EFCFA2"},
    "ke1": {"coat": "#E0AA6C", "shade": "#C0844A", "dark": "#9A6538", "far": "#B57C47", "cream": "#FCF0DC",
            "paw": "#F7E0BD", "fluff": "#F6DDB0"},
    "ke2": {"coat": "#DDA265", "shade": "#BE8045", "dark": "#946034", "far": "#AE7443", "cream": "#FCEFD8",
            "paw": "#F6DDB8", "fluff": "#F3CF98", "mane": "#F0B95E", "mane_dark": "#C47A30",
            "mane_light": "#F8D387"},
}
INK = "#3B2A24"        # eyes, nose, mouth: a dark warm brown, never black
TONGUE = "#F07C86"
BLUSH = "#F29A86AA"
SWEAT = "#A6DCF2"
WATER = "#8FCFEF"

parts = []
looks = {"ke1": {}, "ke2": {}}


def part(name, z, shape, fill, parent=None, pivot=None, only=None):
    parts.append(part_entry(name, z, shape, fill, parent, pivot, only))


def override(look, name, **entry):
    looks[look].setdefault(name, {}).update(entry)


# --- shapes -------------------------------------------------------------------------------

TORSO_C, TORSO_R = (0.55, -0.9), (1.42, 0.6)
THIGH_C = ((HIP[0] + KNEE[0]) / 2, (HIP[1] + KNEE[1]) / 2)
THIGH_ANGLE = math.degrees(math.atan2(KNEE[1] - HIP[1], KNEE[0] - HIP[0]))
THIGH_LEN = math.hypot(KNEE[0] - HIP[0], KNEE[1] - HIP[1]) / 2 + 0.22


def thigh(offset=(0, 0), grow=1.0, fur=0.0):
    c = plus(THIGH_C, offset)
    if fur:
        return fluffy(c, THIGH_LEN * grow, 0.43 * grow, 11, fur, THIGH_ANGLE)
    return ellipse(c, THIGH_LEN, 0.42, THIGH_ANGLE)


def shin(offset=(0, 0), width=0.36):
    return {"stroke": {"points": [list(plus(KNEE, offset)), list(plus(ANKLE, offset))], "width": width}}


def foot(offset=(0, 0)):
    return ellipse(plus((ANKLE[0] - 0.22, MAT_Y + 0.14), offset), 0.4, 0.17)


def arm(shoulder, elbow, paw):
    return {"stroke": {"points": [list(shoulder), list(elbow), list(paw)], "width": 0.3}}


def tail_shape(look):
    if look == "base":
        return {"stroke": {"points": [[-1.05, -1.25], [-1.45, -1.1], [-1.62, -0.72]], "width": 0.2}}
    if look == "ke1":
        return path(fluffy((-1.4, -0.98), 0.42, 0.2, 9, 0.12, 62))
    return path(fluffy((-1.45, -0.9), 0.6, 0.32, 11, 0.14, 62))


def build_parts():
    b = COAT["base"]
    # On the mat, under everything: a soft shadow, and the puddle the dog melts into.
    part("shadow", -10, {"ellipse": {"centre": [0.2, MAT_Y + 0.02], "radius": [3.1, 0.26]}}, color("#6B4A3030"),
         pivot=(0.2, MAT_Y))
    part("puddle", -9, path(union(fluffy((0.35, MAT_Y + 0.08), 3.4, 0.62, 9, 0.05),
                                  ellipse((-2.7, MAT_Y - 0.05), 0.8, 0.25), ellipse((3.3, MAT_Y - 0.02), 0.6, 0.2))),
         vgrad(b["coat"], b["shade"], MAT_Y + 0.45, MAT_Y - 0.4), pivot=(0.35, MAT_Y))
    for look in ("ke1", "ke2"):
        c = COAT[look]
        override(look, "puddle", gradient={"from": c["coat"], "to": c["shade"], "start": [0, MAT_Y + 0.45],
                                           "end": [0, MAT_Y - 0.4]})
    part("puddle_gloss", 9.6, path(union(ellipse((-1.2, MAT_Y + 0.42), 0.7, 0.07, 3),
                                         ellipse((0.6, MAT_Y + 0.48), 0.35, 0.05, -2))),
         color("#FFFFFF70"), parent="puddle", pivot=(0.35, MAT_Y))
    # Hold phase 3: a flickering ring of grim determination behind the curled dog.
    part("aura_outer", -8, path(spikes((-0.85, 0.7), (1.65, 1.95), (2.2, 2.6), 15, 0, 0.15)),
         color("#C8384066"), pivot=(-0.85, 0.7))
    part("aura_inner", -7.5, path(spikes((-0.85, 0.7), (1.4, 1.7), (1.85, 2.15), 13, 8, -0.2)),
         color("#F08A3C70"), pivot=(-0.85, 0.7))

    # The whole dog hangs from an invisible root on the mat, so squash and stretch keep the
    # back on the floor.
    part("rig", 0, {"polygon": [[0, MAT_Y], [0.01, MAT_Y], [0, MAT_Y + 0.01]]}, color("#00000000"),
         pivot=(0.3, MAT_Y))
    rig = "rig"
    part("leg_far", 1, path(thigh(FAR)), color(b["far"]), parent=rig, pivot=plus(HIP, FAR))
    part("shin_far", 0.9, shin(FAR), color(b["far"]), parent="leg_far", pivot=plus(KNEE, FAR))
    part("foot_far", 0.95, path(foot(FAR)), color(b["far"]), parent="shin_far", pivot=plus(ANKLE, FAR))
    part("tail", 1.5, tail_shape("base"), color(b["shade"]), parent=rig, pivot=(-1.05, -1.25))
    part("rump", 3, {"ellipse": {"centre": [-0.62, -1.0], "radius": [0.72, 0.5]}},
         vgrad(b["coat"], b["shade"], -0.5, -1.5), parent=rig, pivot=HIP)

    # Torso: turns about the hip; the chest, the arms and the head follow it.
    part("torso", 4, {"ellipse": {"centre": list(TORSO_C), "radius": list(TORSO_R)}},
         vgrad(b["coat"], b["shade"], -0.3, -1.5), parent=rig, pivot=HIP)
    part("arm_far", 3.8, arm((1.5, -0.55), (1.48, 0.02), (1.2, 0.17)), color(b["far"]), parent="torso",
         pivot=(1.5, -0.55))
    part("paw_far", 3.85, {"ellipse": {"centre": [1.18, 0.17], "radius": [0.17, 0.15]}}, color(b["far"]),
         parent="arm_far", pivot=(1.48, 0.02))
    part("belly", 4.2, {"ellipse": {"centre": [0.45, -0.6], "radius": [1.05, 0.3]}}, color(b["cream"]),
         parent="torso")
    part("chest_fluff", 4.4, path(fluffy((1.2, -0.45), 0.7, 0.34, 11, 0.16, 8)), color(COAT["ke1"]["fluff"]),
         parent="torso", only=["ke1", "ke2"])
    override("ke2", "chest_fluff", color=COAT["ke2"]["fluff"],
             path=fluffy((1.15, -0.42), 0.8, 0.4, 12, 0.18, 8))
    part("arm_near", 8.5, arm((1.25, -0.62), (1.1, -0.05), (0.8, 0.06)), color(b["coat"]), parent="torso",
         pivot=(1.25, -0.62))
    part("paw_near", 8.6, {"ellipse": {"centre": [0.78, 0.06], "radius": [0.19, 0.16]}}, color(b["paw"]),
         parent="arm_near", pivot=(1.1, -0.05))

    # Head: pivots at the neck; the face stays frontal and is turned back against the curl.
    part("head", 7, {"ellipse": {"centre": list(HEAD), "radius": [0.8, 0.74]}},
         vgrad(b["coat"], b["shade"], HEAD[1] + 0.74, HEAD[1] - 0.9), parent="torso", pivot=NECK)
    part("mane", 6.5, path(fluffy(at(-0.05, 0.02), 1.32, 1.26, 15, 0.09)),
         vgrad(COAT["ke2"]["mane"], COAT["ke2"]["mane_dark"], HEAD[1] + 1.3, HEAD[1] - 1.3),
         parent="head", pivot=HEAD, only=["ke2"])
    part("mane_inner", 6.6, path(fluffy(at(-0.02, 0.02), 1.06, 1.0, 13, 0.08, phase=0.2)),
         color(COAT["ke2"]["mane_light"]), parent="mane", pivot=HEAD, only=["ke2"])
    part("cheeks", 7.08, path(union(fluffy(at(-0.62, -0.3), 0.28, 0.22, 7, 0.18), fluffy(at(0.62, -0.3), 0.28, 0.22, 7, 0.18))),
         color(COAT["ke1"]["fluff"]), parent="head", only=["ke1", "ke2"])
    override("ke2", "cheeks", color=COAT["ke2"]["fluff"])
    part("tuft", 7.02, path(fluffy(at(0.0, 0.74), 0.42, 0.2, 7, 0.22)), color(COAT["ke1"]["fluff"]), parent="head",
         pivot=at(0, 0.62), only=["ke1", "ke2"])
    override("ke2", "tuft", color=COAT["ke2"]["mane_light"])
    ear = lambda s: ellipse(at(0.7 * s, 0.05), 0.2, 0.44, -18 * s)  # noqa: E731
    part("ear_left", 7.05, path(ear(-1)), color(b["dark"]), parent="head", pivot=at(-0.6, 0.42))
    part("ear_right", 7.05, path(ear(1)), color(b["dark"]), parent="head", pivot=at(0.6, 0.42))
    part("muzzle", 7.1, {"ellipse": {"centre": list(at(0, -0.26)), "radius": [0.42, 0.3]}}, color(b["cream"]),
         parent="head")
    # Faces: one part per expression, shown by the poses.
    eyes = union(ellipse(at(-0.3, 0.12), 0.1, 0.13), ellipse(at(0.3, 0.12), 0.1, 0.13))
    part("eyes_open", 7.3, path(eyes), color(INK), parent="head", pivot=at(0, 0.12))
    part("eye_shine", 7.35, path(union(ellipse(at(-0.27, 0.17), 0.035, 0.04), ellipse(at(0.33, 0.17), 0.035, 0.04))),
         color("#FFFFFF"), parent="eyes_open")
    squeeze = lambda s: [[0.4 * s, 0.22], [0.2 * s, 0.12], [0.4 * s, 0.02]]  # noqa: E731
    part("eyes_squeeze_l", 7.3, {"stroke": {"points": [list(at(*p)) for p in squeeze(-1)], "width": 0.06}},
         color(INK), parent="head")
    part("eyes_squeeze_r", 7.3, {"stroke": {"points": [list(at(*p)) for p in squeeze(1)], "width": 0.06}},
         color(INK), parent="head")
    happy = lambda s: [[0.4 * s, 0.07], [0.3 * s, 0.17], [0.2 * s, 0.07]]  # noqa: E731
    part("eyes_happy_l", 7.3, {"stroke": {"points": [list(at(*p)) for p in happy(-1)], "width": 0.055}},
         color(INK), parent="head")
    part("eyes_happy_r", 7.3, {"stroke": {"points": [list(at(*p)) for p in happy(1)], "width": 0.055}},
         color(INK), parent="head")
    part("eyes_wide", 7.3, path(union(ellipse(at(-0.3, 0.14), 0.19, 0.22), ellipse(at(0.3, 0.14), 0.19, 0.22))),
         color("#FFFDF7"), parent="head", pivot=at(0, 0.14))
    part("pupils", 7.32, path(union(ellipse(at(-0.27, 0.12), 0.065, 0.075), ellipse(at(0.27, 0.12), 0.065, 0.075))),
         color(INK), parent="eyes_wide", pivot=at(0, 0.12))
    lid = lambda s: f"M {pt(at(0.42 * s, 0.1))} Q {pt(at(0.3 * s, -0.04))} {pt(at(0.18 * s, 0.1))} Z"  # noqa: E731
    part("eyes_sleepy", 7.3, path(union(lid(-1), lid(1))), color(INK), parent="head")
    worry = lambda s: [[0.44 * s, 0.3], [0.18 * s, 0.4]]  # noqa: E731
    grim = lambda s: [[0.46 * s, 0.44], [0.16 * s, 0.31]]  # noqa: E731
    part("brows_worry_l", 7.4, {"stroke": {"points": [list(at(*p)) for p in worry(-1)], "width": 0.06}},
         color(INK), parent="head")
    part("brows_worry_r", 7.4, {"stroke": {"points": [list(at(*p)) for p in worry(1)], "width": 0.06}},
         color(INK), parent="head")
    part("brows_grim_l", 7.4, {"stroke": {"points": [list(at(*p)) for p in grim(-1)], "width": 0.08}},
         color(INK), parent="head")
    part("brows_grim_r", 7.4, {"stroke": {"points": [list(at(*p)) for p in grim(1)], "width": 0.08}},
         color(INK), parent="head")
    part("blush", 7.2, path(union(ellipse(at(-0.5, -0.1), 0.12, 0.07), ellipse(at(0.5, -0.1), 0.12, 0.07))),
         color(BLUSH), parent="head")
    part("nose", 7.5, {"ellipse": {"centre": list(at(0, -0.13)), "radius": [0.15, 0.1]}}, color(INK), parent="head",
         pivot=at(0, -0.13))
    part("mouth_w", 7.45, {"stroke": {"points": [list(at(x, y)) for x, y in
                                                 [(-0.18, -0.32), (-0.09, -0.39), (0, -0.3), (0.09, -0.39),
                                                  (0.18, -0.32)]], "width": 0.045}},
         color(INK), parent="head")
    part("mouth_open", 7.45, {"ellipse": {"centre": list(at(0, -0.4)), "radius": [0.15, 0.13]}}, color(INK),
         parent="head", pivot=at(0, -0.3))
    part("tongue", 7.47, path(ellipse(at(0.03, -0.55), 0.09, 0.15, 8)), color(TONGUE), parent="mouth_open",
         pivot=at(0.02, -0.42))
    part("mouth_grit", 7.45, {"roundedRect": {"rect": list(at(-0.2, -0.47)) + [0.4, 0.15], "radius": 0.06}},
         color(INK), parent="head")
    part("teeth", 7.46, {"roundedRect": {"rect": list(at(-0.16, -0.44)) + [0.32, 0.09], "radius": 0.035}},
         color("#FFFDF7"), parent="head")
    part("sweat", 7.6, path(union(drop(at(0.66, 0.68), 0.14, 12), drop(at(-0.74, 0.55), 0.12, -15))),
         color(SWEAT), parent="head", pivot=at(0, 0.5))
    part("sweat_fly", 7.6, path(union(drop(at(1.05, 0.3), 0.12, 50), drop(at(-1.08, 0.1), 0.1, -55),
                                      drop(at(0.9, 0.85), 0.09, 30))),
         color(SWEAT), parent="head", pivot=at(0, 0.3))
    lines = union(ellipse(at(1.05, -0.2), 0.2, 0.035, 8), ellipse(at(0.98, 0.1), 0.18, 0.035, 30),
                  ellipse(at(0.95, -0.48), 0.17, 0.035, -18))
    part("bark_lines", 7.6, path(lines), color("#7E5A46"), parent="head", pivot=at(0.8, -0.2))
    wet = union(drop(at(0.95, 0.1), 0.13, 20), drop(at(-0.95, 0.3), 0.12, -20), drop(at(0.5, 0.95), 0.11, 5),
                drop(at(-0.45, 1.0), 0.1, -8), drop(at(1.2, -0.4), 0.11, 40), drop(at(-1.15, -0.35), 0.1, -40))
    part("droplets", 7.65, path(wet), color(WATER), parent="head", pivot=HEAD)

    # The near hind leg, in front of the torso: the chest curls up behind the knee.
    part("leg_near", 9, path(thigh()), vgrad(b["coat"], b["shade"], KNEE[1] + 0.4, HIP[1] - 0.5), parent=rig,
         pivot=HIP)
    part("shin_near", 8.9, shin(), color(b["coat"]), parent="leg_near", pivot=KNEE)
    part("foot_near", 8.95, path(foot()), color(b["paw"]), parent="shin_near", pivot=ANKLE)

    # The change of coat: a puff of fur dust with sparkles, over everything.
    part("poof", 20, path(fluffy((0.1, -0.35), 3.5, 2.1, 14, 0.1)), color("#FFF7EAF2"), pivot=(0.1, -0.35))
    part("sparkles", 21, path(union(star((-2.6, 1.1), 0.35), star((2.8, 1.3), 0.28, 10), star((0.4, 2.0), 0.42),
                                    star((-1.2, -1.9), 0.25, 20), star((3.3, -1.0), 0.3))),
         color("#FFD65C"), pivot=(0.2, 0.2))

    # More fur: the same parts with tufted edges and warmer colours.
    for look in ("ke1", "ke2"):
        c = COAT[look]
        fur = 0.09 if look == "ke1" else 0.1
        grow = 1.0 if look == "ke1" else 1.06
        override(look, "torso", path=fluffy(TORSO_C, TORSO_R[0] * grow, TORSO_R[1] * grow, 18, fur),
                 gradient={"from": c["coat"], "to": c["shade"], "start": [0, -0.3], "end": [0, -1.5]})
        override(look, "rump", path=fluffy((-0.62, -1.0), 0.74 * grow, 0.52 * grow, 9, fur),
                 gradient={"from": c["coat"], "to": c["shade"], "start": [0, -0.5], "end": [0, -1.5]})
        override(look, "head", path=fluffy(HEAD, 0.82, 0.76, 16, fur * 0.8, phase=0.1),
                 gradient={"from": c["coat"], "to": c["shade"], "start": [0, HEAD[1] + 0.74],
                           "end": [0, HEAD[1] - 0.9]})
        override(look, "leg_near", path=thigh(grow=grow, fur=fur * 1.2),
                 gradient={"from": c["coat"], "to": c["shade"], "start": [0, KNEE[1] + 0.4],
                           "end": [0, HIP[1] - 0.5]})
        override(look, "leg_far", path=thigh(FAR, grow, fur * 1.2), color=c["far"])
        override(look, "tail", color=c["shade"], **tail_shape(look))
        for name in ("shin_far", "foot_far", "arm_far", "paw_far"):
            override(look, name, color=c["far"])
        override(look, "shin_near", color=c["coat"])
        override(look, "arm_near", color=c["coat"])
        override(look, "foot_near", color=c["paw"])
        override(look, "paw_near", color=c["paw"])
        override(look, "belly", color=c["cream"])
        override(look, "muzzle", color=c["cream"])
        override(look, "ear_left", color=c["dark"])
        override(look, "ear_right", color=c["dark"])
    # The mane frames the face: the ears hang inside it, longer and fluffier.
    for side, name in ((-1, "ear_left"), (1, "ear_right")):
        override("ke2", name, path=fluffy(at(0.72 * side, -0.02), 0.24, 0.5, 8, 0.1, -18 * side))


build_parts()

# --- poses ---------------------------------------------------------------------------------

FACE_PARTS = ["eyes_open", "eyes_squeeze_l", "eyes_squeeze_r", "eyes_happy_l", "eyes_happy_r", "eyes_wide",
              "eyes_sleepy", "brows_worry_l", "brows_worry_r", "brows_grim_l", "brows_grim_r", "blush",
              "mouth_w", "mouth_open", "mouth_grit", "teeth"]
EFFECTS = ["puddle", "puddle_gloss", "aura_outer", "aura_inner", "sweat", "sweat_fly", "bark_lines", "droplets", "poof",
           "sparkles"]
FACES = {
    "calm": ["eyes_open", "mouth_w"],
    "happy": ["eyes_happy_l", "eyes_happy_r", "mouth_w", "blush"],
    "effort": ["eyes_open", "brows_worry_l", "brows_worry_r", "mouth_w"],
    "strain": ["eyes_squeeze_l", "eyes_squeeze_r", "brows_worry_l", "brows_worry_r", "mouth_grit", "teeth",
               "blush"],
    "grim": ["eyes_open", "brows_grim_l", "brows_grim_r", "mouth_grit", "teeth"],
    "pant": ["eyes_happy_l", "eyes_happy_r", "mouth_open", "blush"],
    "relief": ["eyes_happy_l", "eyes_happy_r", "mouth_open"],
    "tired": ["eyes_sleepy", "mouth_open"],
    "sleepy": ["eyes_sleepy", "mouth_w"],
    "wide": ["eyes_wide", "brows_worry_l", "brows_worry_r", "mouth_open"],
    "bark": ["eyes_squeeze_l", "eyes_squeeze_r", "mouth_open"],
}
STRAIN_TINT = "#FFD9CC"
poses = {}


def tint_mix(amount):
    """White toward a flushed red, for the head as effort grows."""
    r, g, b = 255, int(255 - 60 * amount), int(255 - 80 * amount)
    return f"#{r:02X}{g:02X}{b:02X}"


def pose(name, curl=0.0, face="calm", show=(), flush=0.0, parts_=None):
    """A pose: `curl` 0 (flat) to 1 (the top), a face, effects shown, and per-part extras
    merged over what the knobs give."""
    p = {}

    def put(part_name, **kw):
        p.setdefault(part_name, {}).update(kw)

    if curl:
        put("torso", rotate=round(CURL_DEG * curl, 2))
        put("head", rotate=round(-CURL_DEG * HEAD_COUNTER * curl, 2))
        put("shadow", scale=[round(1 - 0.35 * curl, 3), 1])
    shown = set(FACES[face]) | set(show)
    for n in FACE_PARTS + EFFECTS:
        put(n, visible=n in shown)
    if "tongue" not in show:
        put("tongue", visible=face in ("pant", "tired"))
    if flush:
        put("head", tint=tint_mix(flush))
    if face == "grim":
        put("eyes_open", scale=[1.1, 0.55])
    for n, extra in (parts_ or {}).items():
        for k, v in extra.items():
            if k == "rotate" and "rotate" in p.get(n, {}):
                v = round(p[n]["rotate"] + v, 2)
            p.setdefault(n, {})[k] = v
    poses[name] = p
    return name


def key(t, pose_name, ease=None):
    k = {"time": round(t, 4), "pose": pose_name}
    if ease:
        k["ease"] = ease
    return k


clips = {}


def clip(name, keys, loop=None):
    c = {}
    if loop is not None:
        c["loop"] = loop
    c["keys"] = keys
    clips[name] = c


# Rest and breathing.
pose("flat")
pose("flat_happy", face="happy")
pose("breathe_in", parts_={"tail": {"rotate": 14}})
pose("breathe_out", parts_={"torso": {"scale": [1.0, 1.05]}, "belly": {"scale": [1.0, 1.12]},
                            "tail": {"rotate": -12}, "head": {"rotate": -2}})
clip("stay", [key(0, "breathe_in", "InOutSine"), key(0.5, "breathe_out", "InOutSine"), key(1, "breathe_in")], True)

pose("girl_in", face="happy", parts_={"tail": {"rotate": 20}, "head": {"rotate": 4}})
pose("girl_out", face="happy", parts_={"tail": {"rotate": -18}, "torso": {"scale": [1.0, 1.04]},
                                       "head": {"rotate": -4}})
clip("girl_stay", [key(0, "girl_in", "InOutSine"), key(0.5, "girl_out", "InOutSine"), key(1, "girl_in")], True)

# Panting: tongue out, the chest heaving hard and fast.
pose("pant_up", face="pant", show=["sweat"], parts_={"torso": {"scale": [1.0, 1.1]}, "belly": {"scale": [1, 1.2]},
                                                      "head": {"rotate": 5, "translate": [0, 0.04]},
                                                      "mouth_open": {"scale": [1, 1.15]}})
pose("pant_down", face="pant", show=["sweat"], parts_={"torso": {"scale": [1.0, 0.97]}, "head": {"rotate": -2},
                                                        "mouth_open": {"scale": [1, 0.85]}})
clip("pant_stay", [key(0, "pant_down", "OutSine"), key(0.5, "pant_up", "InSine"), key(1, "pant_down")], True)
pose("top_pant_up", curl=0.95, face="pant", show=["sweat"],
     parts_={"torso": {"scale": [1.0, 1.08]}, "head": {"translate": [0, 0.05]}})
pose("top_pant_down", curl=0.93, face="pant", show=["sweat"], parts_={"torso": {"scale": [1.0, 0.97]}})
clip("pant", [key(i / 6, "top_pant_up" if i % 2 else "top_pant_down", "InOutSine") for i in range(7)])

# The rise: strain grows with normalized time; past 0.2 (half of the way to the top, which the
# dog reaches at 0.4) the face scrunches. The torso stretches while it lifts.
pose("rise_10", curl=0.22, face="effort", flush=0.15, parts_={"torso": {"scale": [1.04, 0.97]}})
pose("rise_20", curl=0.47, face="strain", flush=0.45, parts_={"torso": {"scale": [1.06, 0.95]},
                                                              "head": {"scale": [1.05, 0.95]}})
pose("rise_30", curl=0.68, face="strain", flush=0.65, parts_={"torso": {"scale": [1.05, 0.96], "rotate": 1.5},
                                                              "head": {"scale": [1.06, 0.93]}})
pose("rise_40", curl=0.87, face="strain", flush=0.8, parts_={"torso": {"scale": [1.03, 0.98]},
                                                             "head": {"scale": [1.06, 0.93]}})
pose("rise_end", curl=1.0, face="strain", flush=0.9)
clip("rise", [key(0, "flat", "InSine"), key(0.1, "rise_10"), key(0.2, "rise_20"), key(0.3, "rise_30"),
              key(0.4, "rise_40", "OutSine"), key(1, "rise_end")])

# The heavy rise: slow to start, slipping back, wobbling, sweating; it ends where the rise
# takes over (its 0.4).
HEAVY = [(0.0, 0.0, 0, "effort"), (0.14, 0.03, -2.5, "strain"), (0.26, 0.1, 3.0, "strain"),
         (0.36, 0.05, -3.5, "strain"), (0.5, 0.2, 3.5, "strain"), (0.62, 0.3, -3.0, "strain"),
         (0.72, 0.25, 3.5, "strain"), (0.84, 0.5, -3.0, "strain"), (0.93, 0.66, 2.5, "strain")]
heavy_keys = []
for i, (t, curl, wobble, face) in enumerate(HEAVY):
    name = pose(f"heavy_{i}", curl=curl, face=face, show=["sweat"] + (["sweat_fly"] if i % 2 else []),
                flush=0.3 + 0.6 * t,
                parts_={"rig": {"rotate": wobble * 0.4, "scale": [1.02 + 0.02 * t, 0.97 - 0.03 * t]},
                        "torso": {"rotate": wobble}, "head": {"scale": [1.05, 0.94]}})
    heavy_keys.append(key(t, name, "InOutQuad" if i == 0 else "InOutSine"))
heavy_keys.append(key(1, "rise_40"))
clip("heavy_rise", heavy_keys)

# The top: arrival overshoots and squashes (the mane bounces), then the dog holds the curl.
pose("top_in", curl=0.9, face="strain", flush=0.8)
pose("top_squash", curl=1.04, face="happy", flush=0.4,
     parts_={"torso": {"scale": [0.93, 1.08]}, "mane": {"scale": [1.14, 0.9]}, "tuft": {"scale": [1.3, 0.8]},
             "ear_left": {"rotate": -25}, "ear_right": {"rotate": 25}})
pose("top_settle", curl=0.99, face="happy", flush=0.2, parts_={"mane": {"scale": [0.95, 1.06]},
                                                               "ear_left": {"rotate": 8}, "ear_right": {"rotate": -8}})
pose("top", curl=1.0, face="calm", flush=0.15)
clip("top", [key(0, "top_in", "OutBack"), key(0.28, "top_squash", "InOutSine"), key(0.55, "top_settle", "InOutSine"),
             key(1, "top")])

# The way down, with relief; the bump on the mat squashes the dog and bounces the mane.
pose("low_90", curl=0.1, face="relief")
clip("lowering", [key(0, "top", "InQuad"), key(1, "low_90")])
pose("bump", face="relief", parts_={"rig": {"scale": [1.05, 0.9]}, "mane": {"scale": [1.15, 0.88]},
                                    "tuft": {"scale": [1.3, 0.7]}, "ear_left": {"rotate": 30},
                                    "ear_right": {"rotate": -30}, "tail": {"rotate": 20}})
clip("lowering_end", [key(0, "low_90", "InQuad"), key(0.35, "bump", "OutBack"), key(1, "flat_happy")])

# Hold phases: the curl held with growing tremble (2), then grim determination and the aura (3).
def trembling(name, count, face, amplitude, show, aura=False, flush=(0.3, 0.9)):
    keys = []
    for i in range(count + 1):
        t = i / count
        side = 1 if i % 2 else -1
        a = amplitude[0] + (amplitude[1] - amplitude[0]) * t
        extra = {"torso": {"rotate": side * a}, "head": {"rotate": -side * a * 0.6, "scale": [1.05, 0.95]},
                 "rig": {"translate": [side * a * 0.006, 0]}}
        if aura:
            grow = 1.0 + 0.07 * math.sin(i * 1.7) + 0.05 * t
            extra["aura_outer"] = {"scale": [grow, grow], "rotate": side * 2}
            extra["aura_inner"] = {"scale": [2.05 - grow, 2.05 - grow]}
        sweat = list(show) + (["sweat"] if t > 0.3 or aura else []) + (["sweat_fly"] if t > 0.6 and i % 2 else [])
        pose(f"{name}_{i}", curl=1.0, face=face, show=sweat, flush=flush[0] + (flush[1] - flush[0]) * t,
             parts_=extra)
        keys.append(key(t, f"{name}_{i}"))
    clip(name, keys)


trembling("hold2", 40, "strain", (0.4, 3.0), [])
trembling("hold3", 32, "grim", (2.0, 4.5), ["aura_outer", "aura_inner"], aura=True, flush=(0.7, 1.0))

# Into the dog's eyes: they open wide as the picture zooms in.
pose("vision", curl=1.0, face="wide", flush=0.5, parts_={"head": {"scale": 1.12, "rotate": -12},
                                                         "eyes_wide": {"scale": 1.15}})
pose("vision_stare", curl=1.0, face="wide", flush=0.3, parts_={"head": {"scale": 1.18, "rotate": -14},
                                                               "eyes_wide": {"scale": 1.3},
                                                               "pupils": {"scale": 0.6}})
clip("go_vision", [key(0, "hold3_32", "OutBack"), key(0.3, "vision", "InOutSine"), key(1, "vision_stare")])

# Melting: the normalized time is how far the dog has melted into a puddle of its coat.
pose("melt_1", face="sleepy", show=["puddle", "puddle_gloss"], parts_={"torso": {"scale": [1.03, 0.9]}, "puddle": {"scale": 0.05},
                                                       "head": {"rotate": -6, "translate": [0.05, -0.05]},
                                                       "ear_left": {"rotate": 20}, "ear_right": {"rotate": -20}})
pose("melt_2", face="sleepy", show=["puddle", "puddle_gloss"], parts_={"rig": {"scale": [1.12, 0.68]}, "puddle": {"scale": [0.55, 0.6]},
                                                       "head": {"scale": [1.0, 1.25], "rotate": -8},
                                                       "ear_left": {"rotate": 35}, "ear_right": {"rotate": -35},
                                                       "leg_near": {"rotate": -18}, "leg_far": {"rotate": -14}})
pose("melt_3", face="tired", show=["puddle", "puddle_gloss"], parts_={"rig": {"scale": [1.25, 0.42]}, "puddle": {"scale": [0.85, 0.8]},
                                                      "head": {"scale": [1.0, 1.7], "rotate": -10},
                                                      "ear_left": {"rotate": 50}, "ear_right": {"rotate": -50},
                                                      "leg_near": {"rotate": -35}, "leg_far": {"rotate": -30}})
pose("melt_4", face="sleepy", show=["puddle", "puddle_gloss"], parts_={"rig": {"scale": [1.3, 0.2]}, "puddle": {"scale": [1.05, 1.0]},
                                                       "head": {"scale": [1.05, 3.6], "rotate": -12},
                                                       "ear_left": {"rotate": 70}, "ear_right": {"rotate": -70},
                                                       "leg_near": {"rotate": -50}, "leg_far": {"rotate": -45},
                                                       "shadow": {"scale": [1.25, 1]}})
clip("melt", [key(0, "flat", "InOutSine"), key(0.15, "melt_1", "InOutSine"), key(0.4, "melt_2", "InOutSine"),
              key(0.7, "melt_3", "InOutSine"), key(1, "melt_4")])

# Barking: the head lifts off the mat, twice.
pose("bark", face="bark", show=["bark_lines"], parts_={"head": {"rotate": 14, "translate": [0, 0.1], "scale": 1.05},
                                                      "torso": {"scale": [1.0, 1.05]}, "tail": {"rotate": 25},
                                                      "mouth_open": {"scale": [1.1, 1.3]},
                                                      "bark_lines": {"scale": 1.1}})
clip("bark", [key(0, "flat", "OutBack"), key(0.14, "bark", "InOutSine"), key(0.32, "flat_happy", "OutBack"),
              key(0.48, "bark", "InOutSine"), key(0.68, "flat_happy", "InOutSine"), key(1, "flat")])

# With the girl: the cheerful curl at the top.
pose("girl_top", curl=1.0, face="happy", flush=0.2, parts_={"tail": {"rotate": 15}})

# The joint phase with the girl, one clip per role, so each state shows its own moment: lying
# down beside her, rising together (cheerful effort, no scrunched face), arriving at the top
# with a bounce, swaying there while she exercises, lying back and bumping on the mat.
pose("girl_low", curl=0.45, face="happy")
pose("girl_rise_40", curl=0.87, face="effort", flush=0.3, parts_={"torso": {"scale": [1.03, 0.98]}})
pose("girl_arrive", curl=1.06, face="happy", flush=0.25, parts_={"rig": {"scale": [1.04, 0.94]},
                                                                  "tail": {"rotate": 25}})
pose("girl_sway_l", curl=0.98, face="happy", flush=0.15, parts_={"torso": {"rotate": 3}, "tail": {"rotate": 20}})
pose("girl_sway_r", curl=0.98, face="happy", flush=0.15, parts_={"torso": {"rotate": -3}, "tail": {"rotate": -15}})
pose("girl_bump", face="happy", parts_={"rig": {"scale": [1.05, 0.9]}, "mane": {"scale": [1.15, 0.88]}})
clip("girl_lie_down", [key(0, "girl_low", "InOutSine"), key(1, "flat_happy")])
clip("girl_rise", [key(0, "flat_happy", "InSine"), key(0.4, "girl_rise_40", "OutSine"), key(1, "girl_top")])
clip("girl_top", [key(0, "girl_rise_40", "OutBack"), key(0.4, "girl_arrive", "InOutSine"), key(1, "girl_top")])
clip("girl_hold", [key(0, "girl_sway_l", "InOutSine"), key(0.5, "girl_sway_r", "InOutSine")], True)
clip("girl_lie_back", [key(0, "girl_top", "InQuad"), key(1, "girl_low")])
clip("girl_floor", [key(0, "girl_low", "InQuad"), key(0.35, "girl_bump", "OutBack"), key(1, "flat_happy")])

# The bear: a start of surprise at the top, then trembling wide-eyed.
pose("bear_jump", curl=1.02, face="wide", show=["sweat_fly"],
     parts_={"rig": {"translate": [0, 0.28], "scale": [0.95, 1.08]}, "ear_left": {"rotate": -40},
             "ear_right": {"rotate": 40}, "tail": {"rotate": 30}})
bear_keys = [key(0, "top", "OutBack"), key(0.1, "bear_jump", "InOutSine")]
for i in range(12):
    side = 1 if i % 2 else -1
    pose(f"bear_{i}", curl=1.0, face="wide", show=["sweat"],
         parts_={"torso": {"rotate": 2.5 * side}, "head": {"rotate": -1.5 * side}})
    bear_keys.append(key(0.25 + 0.75 * i / 11, f"bear_{i}"))
clip("bear", bear_keys)
# Per role of the bear's phase: the start as it bursts in, the trembling while it flexes
# beside the dog, and the relief as it leaves.
clip("bear_surprise", [key(0, "top", "OutBack"), key(0.3, "bear_jump", "InOutSine"), key(1, "bear_0")])
clip("bear_tremble", [key(i / 11, f"bear_{i}") for i in range(12)])
pose("bear_relief", curl=0.96, face="relief", flush=0.1, parts_={"torso": {"scale": [1.0, 0.97]}})
clip("bear_leaves", [key(0, "bear_11", "InOutSine"), key(0.5, "bear_relief", "InOutSine"), key(1, "top")])

# The elephant: pushing its trunk away with both front paws, then being sucked and sprayed.
PUSH = {"arm_near": {"rotate": -75}, "arm_far": {"rotate": -70}}
pose("push_a", curl=0.66, face="strain", show=["sweat"], flush=0.7,
     parts_=dict(PUSH, torso={"scale": [1.04, 0.97]}))
pose("push_b", curl=0.6, face="strain", show=["sweat"], flush=0.8,
     parts_={"arm_near": {"rotate": -58}, "arm_far": {"rotate": -52}, "torso": {"rotate": -3}})
clip("elephant_push", [key(0, "push_a", "InOutSine"), key(0.5, "push_b", "InOutSine"), key(1, "push_a")])
pose("suck_pull", curl=0.55, face="wide", parts_=dict(PUSH, torso={"scale": [1.15, 0.9], "rotate": -4},
                                                      head={"rotate": -18, "translate": [0.15, 0]},
                                                      ear_left={"rotate": -70}, ear_right={"rotate": -60}))
pose("suck_stretch", curl=0.45, face="strain", parts_=dict(PUSH, torso={"scale": [1.22, 0.86], "rotate": -6},
                                                           head={"rotate": -22, "translate": [0.25, 0.02]},
                                                           ear_left={"rotate": -85}, ear_right={"rotate": -75}))
pose("suck_wet", curl=0.35, face="tired", show=["droplets"], parts_={"ear_left": {"rotate": 40},
                                                                     "ear_right": {"rotate": -40},
                                                                     "droplets": {"scale": 1.1}})
pose("suck_soaked", curl=0.25, face="sleepy", show=["droplets"], parts_={"ear_left": {"rotate": 50},
                                                                         "ear_right": {"rotate": -50},
                                                                         "rig": {"scale": [1.03, 0.95]}})
clip("elephant_suck", [key(0, "push_a", "InOutSine"), key(0.2, "suck_pull", "InOutSine"),
                       key(0.45, "suck_stretch", "InOutSine"), key(0.55, "suck_pull", "InOutSine"),
                       key(0.7, "suck_wet", "OutBack"), key(1, "suck_soaked")])

# The change of coat: a puff of fur dust hides the dog while the look changes under it.
pose("poof_small", face="wide", show=["poof", "sparkles"], parts_={"poof": {"scale": 0.2}, "sparkles": {"scale": 0.3}})
pose("poof_big", face="wide", show=["poof", "sparkles"], parts_={"poof": {"scale": 1.08},
                                                                 "sparkles": {"scale": 1.0, "rotate": 10}})
pose("poof_hold", face="happy", show=["poof", "sparkles"], parts_={"poof": {"scale": 0.95},
                                                                   "sparkles": {"scale": 1.15, "rotate": 20}})
pose("poof_gone", face="happy", show=["poof", "sparkles"], parts_={"poof": {"scale": 0.05},
                                                                   "sparkles": {"scale": 1.3, "rotate": 35}})
clip("look_change", [key(0, "poof_small", "OutBack"), key(0.25, "poof_big", "InOutSine"),
                     key(0.7, "poof_hold", "InQuad"), key(0.92, "poof_gone", "Hold"), key(1, "flat_happy")])

# Automatic mode: every automatic state draws one easy, cheerful sit-up.
pose("auto_top", curl=1.0, face="happy", flush=0.1)
clip("auto_situp", [key(0, "flat_happy", "InOutSine"), key(0.4, "auto_top", "InOutSine"),
                    key(0.55, "auto_top", "InOutSine"), key(1, "flat_happy")])

# Unused pose keys would be dead data; every pose must be used by some clip.
used = {k["pose"] for c in clips.values() for k in c["keys"]}
unused = sorted(set(poses) - used)
if unused:
    raise SystemExit(f"poses used by no clip: {unused}")

# The rig is drawn at a comfortable working size and scaled here as a whole about the mat,
# so that the curled dog's head stays below the count at the top of the screen.
SIZE = 0.88
for p in parts:
    scale_entry(p, SIZE, (0.3, MAT_Y))
for overrides in looks.values():
    for entry in overrides.values():
        scale_entry(entry, SIZE, (0.3, MAT_Y))
for p in poses.values():
    for entry in p.values():
        if "translate" in entry:
            entry["translate"] = [round(v * SIZE, 4) for v in entry["translate"]]

puppet = {"parts": parts, "looks": looks, "poses": poses, "clips": clips}


def main():
    out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "game_igaguri.puppet.json")
    write(out, puppet)
    print(f"{len(parts)} parts, {len(poses)} poses, {len(clips)} clips -> {out}")


if __name__ == "__main__":
    main()
