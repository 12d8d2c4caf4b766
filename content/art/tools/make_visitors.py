#!/usr/bin/env python3
"""Writes the visitors' puppets into content/art/: the girl, the bear, the sheep (sheep A and
B are one rig in two looks), the new dogs and their puppy, the flower, the buddha (also drawn
small beside the dog once it is found), the halo "goko" and the glow of the auras. Run by
hand after a change and commit the outputs:

    python3 content/art/tools/make_visitors.py

Each puppet's clips carry the names of its graph's states (content/anim/tools/
make_visitors.py), so a state draws the clip of its own name; where several states share a
clip, the puppet's "states" map says so. Signature colours: the girl sunflower yellow, the
bear a red headband, sheep A a lavender scarf and sheep B a mint sweatband, the new dogs sky
blue sweatbands, the puppy a red collar, the buddha gold on a pink lotus.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfile import write  # noqa: E402
from rig import Rig, circle, color, key, line, move, oval, path, vgrad  # noqa: E402
from shapes import ellipse, fluffy, spikes, star, union  # noqa: E402

INK = "#3B2A24"
BLUSH = "#F29A86AA"
CLEAR = "#00000000"
SKIN = "#F6D2B5"
GOLD = "#F2C14E"
GOLD_DARK = "#C99024"


def face(rig, parent, centre, r, z, happy=True, name=""):
    """Two eyes and a smile on a round face; `happy` eyes are closed arcs."""
    cx, cy = centre
    e = r * 0.32
    rig.part(name + "eye_l", z, circle((cx - e, cy + r * 0.1), r * 0.09), color(INK), parent=parent)
    rig.part(name + "eye_r", z, circle((cx + e, cy + r * 0.1), r * 0.09), color(INK), parent=parent)
    rig.part(name + "smile", z, line([(cx - r * 0.2, cy - r * 0.25), (cx, cy - r * 0.36), (cx + r * 0.2, cy - r * 0.25)],
                                     r * 0.07), color(INK), parent=parent)
    cheeks = union(ellipse((cx - r * 0.55, cy - r * 0.15), r * 0.16, r * 0.1),
                   ellipse((cx + r * 0.55, cy - r * 0.15), r * 0.16, r * 0.1))
    rig.part(name + "blush", z, path(cheeks), color(BLUSH), parent=parent)


# ---------------------------------------------------------------------------------------
# The girl: lying in front of the mat, knees bent to the left, head to the right, like the
# dog; her sit-up turns the torso about the hip. Sunflower-yellow top, navy leggings, a
# dark ponytail.
def girl():
    r = Rig()
    hip = (0.0, 0.0)
    r.part("root", 0, circle((0, 0), 0.01), color(CLEAR))
    r.part("shadow", 0.1, oval((0.1, -0.18), 1.7, 0.14), color("#00000022"), parent="root")
    r.part("leg_far", 1, line([(-0.05, 0.02), (-0.62, 0.62), (-1.1, -0.08)], 0.26), color("#323C66"), parent="root")
    r.part("leg_near", 3, line([(0.0, 0.0), (-0.52, 0.58), (-0.95, -0.1)], 0.3), color("#3E4A7A"), parent="root")
    r.part("shoe", 3.1, oval((-1.02, -0.1), 0.2, 0.1), color("#F07C6A"), parent="root")
    r.part("torso", 2, oval((0.55, 0.12), 0.62, 0.27), vgrad("#F8C85A", "#E6A22E", 0.4, -0.15), parent="root",
           pivot=hip)
    r.part("stripe", 2.1, line([(0.1, 0.05), (1.05, 0.05)], 0.06), color("#FFF3D6"), parent="torso")
    r.part("arm_far", 1.5, line([(1.0, 0.2), (1.25, 0.5), (1.5, 0.62)], 0.14), color("#E6A22E"), parent="torso",
           pivot=(1.0, 0.2))
    r.part("hand_far", 1.6, circle((1.5, 0.62), 0.09), color(SKIN), parent="arm_far")
    r.part("head", 2.5, circle((1.5, 0.2), 0.34), color(SKIN), parent="torso", pivot=(1.2, 0.15))
    r.part("ponytail", 2.4, path(union(ellipse((1.95, 0.42), 0.28, 0.12, 30))), color("#4A2F25"), parent="head",
           pivot=(1.75, 0.35))
    r.part("hair", 2.6, path("M 1.2 0.35 C 1.3 0.62 1.75 0.62 1.84 0.3 C 1.7 0.42 1.45 0.45 1.2 0.35 Z"),
           color("#5A3A2E"), parent="head")
    r.part("bow", 2.7, path(union(ellipse((1.83, 0.44), 0.09, 0.06, 30), ellipse((1.9, 0.32), 0.09, 0.06, -30))),
           color("#F07C6A"), parent="head")
    face(r, "head", (1.52, 0.15), 0.3, 2.8)
    r.part("arm_near", 3.5, line([(0.95, 0.25), (1.25, 0.55), (1.45, 0.68)], 0.15), color("#F8C85A"),
           parent="torso", pivot=(0.95, 0.25))
    r.part("hand_near", 3.6, circle((1.45, 0.68), 0.1), color(SKIN), parent="arm_near")
    # Effects: clap sparks, the rustle of rubbing hands, effort sweat.
    # The sparks of a clap and the rustle of rubbing, at her hands.
    r.part("clap_fx", 4, path(union(star((1.72, 0.9), 0.17), star((1.5, 1.02), 0.1), star((1.75, 0.6), 0.09))),
           color("#FFE27A"), parent="hand_near", optional=True)
    r.part("rub_fx", 4, line([(1.62, 0.62), (1.72, 0.72), (1.62, 0.82)], 0.05), color("#9A8070"), parent="hand_near",
           optional=True)
    r.part("sweat", 4, oval((1.9, 0.55), 0.06, 0.09), color("#A6DCF2"), parent="head", optional=True)

    up = 78
    arms_behind = dict(arm_near=move(rotate=0), arm_far=move(rotate=0))
    r.pose("lie", torso=move(rotate=0), head=move(rotate=0))
    r.pose("lie_breathe", torso=move(rotate=2, scale=[1.0, 1.04]), head=move(rotate=-2))
    r.pose("half", torso=move(rotate=up * 0.5), head=move(rotate=-up * 0.35), show=("sweat",))
    r.pose("up", torso=move(rotate=up), head=move(rotate=-up * 0.7), **arms_behind)
    # Sitting up, arms reaching forward toward her knees (the torso stands at `up`, so an arm
    # turned by about 80 degrees points ahead of her): hands apart, then together with a spark;
    # for the buddha, hands together raised before her face, rubbing (lower, a straight arm
    # puts them on her knees).
    sit = dict(torso=move(rotate=up), head=move(rotate=-up * 0.75))
    r.pose("clap_open", **sit, arm_near=move(rotate=55), arm_far=move(rotate=105))
    r.pose("clap_shut", show=("clap_fx",), **sit, arm_near=move(rotate=80), arm_far=move(rotate=82))
    r.pose("ready", **sit, arm_near=move(rotate=65), arm_far=move(rotate=95))
    kneel = dict(torso=move(rotate=up), head=move(rotate=-up * 0.6))
    r.pose("pray", **kneel, arm_near=move(rotate=58), arm_far=move(rotate=60))
    r.pose("rub_a", show=("rub_fx",), **kneel, arm_near=move(rotate=55, translate=[0.03, 0.02]),
           arm_far=move(rotate=63))
    r.pose("rub_b", show=("rub_fx",), **kneel, arm_near=move(rotate=63, translate=[-0.03, -0.02]),
           arm_far=move(rotate=55))

    r.clip("game_girl_01", [key(0, "lie", "InOutSine"), key(0.5, "lie_breathe", "InOutSine")], loop=True)
    r.clip("game_girl_01_up", [key(0, "lie", "InOutSine"), key(1, "half")])
    r.clip("game_girl_02", [key(0, "lie", "InOutSine"), key(0.45, "up", "InOutSine"), key(0.6, "up", "InOutSine"),
                            key(1, "lie")], loop=True)
    # The clips clap (and call `clap`) at 0 and, for the bark, at 0.5: the hands meet there.
    r.clip("game_girl_02_bark", [key(0, "clap_shut", "OutQuad"), key(0.25, "clap_open", "InQuad"),
                                 key(0.5, "clap_shut", "OutQuad"), key(0.75, "clap_open", "InOutSine"),
                                 key(1, "clap_open")], loop=False)
    r.clip("game_girl_add2_bear", [key(0, "clap_shut", "OutQuad"), key(0.5, "clap_open", "InQuad")], loop=True)
    r.clip("game_girl_add2_bear_idle", [key(0, "ready", "InOutSine"), key(0.5, "clap_open", "InOutSine")],
           loop=True)
    r.clip("game_girl_add2_hotoke_in", [key(0, "half", "OutBack"), key(1, "pray")])
    r.clip("game_girl_add2_hotoke_idle", [key(0, "pray", "InOutSine"), key(0.5, "ready", "InOutSine")], loop=True)
    r.clip("game_girl_add2_hotoke_do", [key(0, "rub_a", "InOutSine"), key(0.5, "rub_b", "InOutSine")], loop=True)
    r.clip("game_girl_add2_hotoke_out", [key(0, "pray", "InOutSine"), key(1, "lie")])
    r.map_state("game_girl_02_auto", "game_girl_02")
    return r.data()


# ---------------------------------------------------------------------------------------
# The bear: a big chocolate bear standing behind the mat, feet at (0, 0), with a red
# headband. It bursts in from the right, flexes beside the dog while the dog strains, and
# leaves; in automatic mode it sits behind the mat's left end (8.1 units left of where it
# stands, the right being full of visitors by then), a size smaller so it fits between sheep B
# and the dog's feet, and joins each sit-up.
def bear():
    r = Rig()
    fur, fur_dark, light = "#6B4331", "#4F2F22", "#C89A78"
    r.part("root", 0, circle((0, 0), 0.01), color(CLEAR))
    r.part("shadow", 0.1, oval((0, 0), 1.3, 0.16), color("#00000022"), parent="root")
    r.part("leg_l", 1, path(union(ellipse((-0.45, 0.35), 0.32, 0.42))), color(fur_dark), parent="root")
    r.part("leg_r", 1, path(union(ellipse((0.45, 0.35), 0.32, 0.42))), color(fur_dark), parent="root")
    r.part("body", 2, oval((0, 1.4), 1.0, 1.15), vgrad(fur, fur_dark, 2.4, 0.3), parent="root", pivot=(0, 0.5))
    r.part("belly", 2.1, oval((0, 1.25), 0.62, 0.75), color(light), parent="body")
    r.part("arm_l", 1.5, path(union(ellipse((-1.0, 1.55), 0.26, 0.62, -20))), color(fur_dark), parent="body",
           pivot=(-0.85, 2.0))
    r.part("arm_r", 3, path(union(ellipse((1.0, 1.55), 0.26, 0.62, 20))), color(fur), parent="body",
           pivot=(0.85, 2.0))
    r.part("head", 3, circle((0, 2.75), 0.72), color(fur), parent="body", pivot=(0, 2.2))
    r.part("ear_l", 2.9, circle((-0.55, 3.3), 0.25), color(fur_dark), parent="head")
    r.part("ear_r", 2.9, circle((0.55, 3.3), 0.25), color(fur_dark), parent="head")
    r.part("band", 3.2, path("M -0.7 3.05 C -0.3 3.25 0.3 3.25 0.7 3.05 L 0.68 2.9 C 0.3 3.08 -0.3 3.08 -0.68 2.9 Z"),
           color("#E0473C"), parent="head")
    r.part("band_tail", 3.1, path("M 0.62 3.0 L 1.05 3.2 L 0.98 2.92 Z"), color("#C4382F"), parent="head",
           pivot=(0.62, 3.0))
    r.part("muzzle", 3.3, oval((0, 2.52), 0.34, 0.25), color(light), parent="head")
    r.part("nose", 3.4, oval((0, 2.62), 0.11, 0.08), color(INK), parent="head")
    r.part("eye_l", 3.4, circle((-0.28, 2.88), 0.07), color(INK), parent="head")
    r.part("eye_r", 3.4, circle((0.28, 2.88), 0.07), color(INK), parent="head")
    r.part("mouth", 3.4, line([(-0.12, 2.42), (0, 2.38), (0.12, 2.42)], 0.05), color(INK), parent="head")
    r.part("roar", 3.5, oval((0, 2.36), 0.16, 0.12), color("#8E2F2A"), parent="head", optional=True)
    r.part("roar_fx", 4, line([(0.9, 2.9), (1.3, 3.1)], 0.07), color("#FFFFFFCC"), parent="head", optional=True)
    r.part("flex_fx", 4, path(union(star((-1.35, 2.5), 0.18), star((1.35, 2.5), 0.18))), color("#FFE27A"),
           parent="body", optional=True)

    # Away is past the edge of a 3:1 window too (the picture shows the floor beyond the room
    # there); a 16:9 screen loses the bear already at in_a, so its walk looks the same.
    r.pose("away", root=move(translate=[11, 0]))
    r.pose("stand", arm_l=move(rotate=0), arm_r=move(rotate=0))
    r.pose("step_a", body=move(rotate=-4), leg_l=move(translate=[0, 0.12]), root=move(translate=[0, 0.05]))
    r.pose("step_b", body=move(rotate=4), leg_r=move(translate=[0, 0.12]), root=move(translate=[0, 0.05]))
    r.pose("in_a", root=move(translate=[4.5, 0.05]), body=move(rotate=-4), leg_l=move(translate=[0, 0.12]))
    r.pose("in_b", root=move(translate=[2.2, 0.05]), body=move(rotate=4), leg_r=move(translate=[0, 0.12]))
    r.pose("out_a", root=move(translate=[2.5, 0.05]), body=move(rotate=4), leg_r=move(translate=[0, 0.12]))
    r.pose("out_b", root=move(translate=[5.5, 0.05]), body=move(rotate=-4), leg_l=move(translate=[0, 0.12]))
    r.pose("roar", show=("roar", "roar_fx"), arm_l=move(rotate=-120), arm_r=move(rotate=120),
           head=move(rotate=8, scale=1.05), body=move(scale=[1.05, 1.02]))
    r.pose("curl", show=("flex_fx",), body=move(rotate=18, scale=[1.0, 0.92]), arm_l=move(rotate=-60),
           arm_r=move(rotate=60), head=move(rotate=10))
    r.pose("curl_back", body=move(rotate=-6, scale=[1.0, 1.03]), arm_l=move(rotate=-150), arm_r=move(rotate=150))
    r.pose("sit_side", root=move(translate=[-8.1, -0.25], scale=0.75), body=move(rotate=8, scale=[1.0, 0.94]))
    r.pose("sit_curl", show=("flex_fx",), root=move(translate=[-8.1, -0.25], scale=0.75), body=move(rotate=24, scale=[1, 0.9]),
           arm_l=move(rotate=-70), arm_r=move(rotate=70))

    r.clip("game_bear_01", [key(0, "away")], loop=True)
    r.clip("game_bear_02", [key(0, "away", "Linear"), key(0.3, "in_a", "Linear"), key(0.6, "in_b", "OutBack"),
                            key(0.85, "roar", "InOutSine"), key(1, "stand")])
    r.clip("game_bear_03", [key(0, "curl_back", "InOutSine"), key(0.25, "curl", "InOutSine"),
                            key(0.5, "curl_back", "InOutSine"), key(0.75, "curl", "InOutSine"), key(1, "stand")])
    r.clip("game_bear_04", [key(0, "stand", "Linear"), key(0.3, "out_a", "Linear"), key(0.7, "out_b", "Linear"),
                            key(1, "away")])
    r.clip("game_bear_01_auto", [key(0, "sit_side", "InOutSine"), key(0.5, "sit_side")], loop=True)
    r.clip("game_bear_03_auto", [key(0, "sit_side", "InOutSine"), key(0.45, "sit_curl", "InOutSine"),
                                 key(1, "sit_side")])
    return r.data()


# ---------------------------------------------------------------------------------------
# The sheep: one woolly rig, its rump at (0, 0). Sitting, the body stands up from the rump and
# a sit-up is the body lying back (head to the left) and curling up again; walking, the body
# turns level on its four legs. Sheep A wears a lavender scarf, sheep B a mint sweatband.
def sheep():
    r = Rig()
    wool, wool_shade, face_c = "#FBF6EC", "#E4DCCB", "#4A3F3A"
    r.part("root", 0, circle((0, 0), 0.01), color(CLEAR))
    r.part("shadow", 0.1, oval((0.1, -0.05), 0.8, 0.1), color("#00000022"), parent="root")
    # Walking legs (hidden while sitting) and the sitting feet.
    for i, x in enumerate((-0.35, 0.45)):
        r.part(f"walk_far_{i}", 0.5, line([(x + 0.1, 0.45), (x + 0.1, 0.02)], 0.13), color("#3A302C"),
               parent="root", pivot=(x + 0.1, 0.45), optional=True)
        r.part(f"walk_near_{i}", 2.5, line([(x, 0.45), (x, 0.0)], 0.15), color(face_c), parent="root",
               pivot=(x, 0.45), optional=True)
    r.part("sit_feet", 2.5, line([(0.1, 0.1), (0.5, 0.35), (0.7, 0.05)], 0.15), color(face_c), parent="root",
           optional=True)
    r.part("body", 1, path(fluffy((0, 0.55), 0.5, 0.58, 11, 0.07)), vgrad(wool, wool_shade, 1.1, 0.0),
           parent="root", pivot=(0, 0.05))
    r.part("scarf", 1.5, path("M -0.34 0.95 C -0.1 0.82 0.2 0.82 0.42 0.95 L 0.38 1.08 C 0.15 0.98 -0.1 0.98 -0.3 1.08 Z"),
           color("#A99BE0"), parent="body")
    r.part("head", 2, oval((0.28, 1.2), 0.26, 0.3, -15), color(face_c), parent="body", pivot=(0.15, 0.95))
    r.part("ear", 1.9, oval((0.02, 1.3), 0.17, 0.07, 20), color("#3A302C"), parent="head", pivot=(0.1, 1.28))
    r.part("tuft", 2.1, path(fluffy((0.22, 1.46), 0.2, 0.11, 7, 0.12)), color(wool), parent="head")
    r.part("band", 2.2, line([(0.05, 1.37), (0.45, 1.4)], 0.08), color("#5FCFAE"), parent="head", looks=["sheepB"])
    r.part("eye", 2.3, circle((0.38, 1.22), 0.05), color("#FFFFFF"), parent="head")
    r.part("pupil", 2.4, circle((0.4, 1.21), 0.028), color(INK), parent="head")
    r.part("bleat", 2.4, oval((0.45, 1.03), 0.05, 0.04), color("#8E2F2A"), parent="head", optional=True)
    r.part("note", 3, path(union(star((0.85, 1.55), 0.1), star((1.05, 1.75), 0.07))), color("#FFE27A"),
           parent="head", optional=True)
    r.part("sweat", 3, oval((0.6, 1.45), 0.04, 0.07), color("#A6DCF2"), parent="head", optional=True)
    r.look("sheepB", "scarf", color="#00000000")

    walk_body = move(rotate=-90, translate=[-0.05, 0.42])
    sit = ("sit_feet",)
    legs = ("walk_far_0", "walk_far_1", "walk_near_0", "walk_near_1")
    r.pose("stand", show=legs, body=walk_body, head=move(rotate=80))
    r.pose("stand_breathe", show=legs, body=move(rotate=-90, translate=[-0.05, 0.44], scale=[1.03, 1]),
           head=move(rotate=84))
    r.pose("hop", show=legs + ("bleat", "note"), body=move(rotate=-84, translate=[-0.05, 0.75]),
           head=move(rotate=95), root=move(translate=[0, 0.1]))
    r.pose("step_a", show=legs, body=move(rotate=-88, translate=[-0.05, 0.47]), head=move(rotate=80),
           walk_near_0=move(rotate=22), walk_near_1=move(rotate=-22), walk_far_0=move(rotate=-22),
           walk_far_1=move(rotate=22))
    r.pose("step_b", show=legs, body=move(rotate=-92, translate=[-0.05, 0.42]), head=move(rotate=80),
           walk_near_0=move(rotate=-22), walk_near_1=move(rotate=22), walk_far_0=move(rotate=22),
           walk_far_1=move(rotate=-22))
    r.pose("sit", show=sit, body=move(rotate=0))
    r.pose("lie", show=sit, body=move(rotate=72), head=move(rotate=-20))
    r.pose("lie_breathe", show=sit, body=move(rotate=70, scale=[1.03, 1.0]), head=move(rotate=-22))
    r.pose("half", show=sit + ("sweat",), body=move(rotate=36), head=move(rotate=-10))
    r.pose("top", show=sit + ("note",), body=move(rotate=-12, scale=[1.0, 0.95]), head=move(rotate=6))
    r.pose("top_hold", show=sit, body=move(rotate=-8), head=move(rotate=4))
    r.pose("bump", show=sit, body=move(rotate=74, scale=[1.06, 0.92]), head=move(rotate=-22))

    r.clip("game_hitsuji_addA_00", [key(0, "stand", "InOutSine"), key(0.5, "stand_breathe", "InOutSine")], loop=True)
    r.clip("game_hitsuji_addA_01", [key(0, "stand", "OutBack"), key(1, "hop")])
    r.clip("game_hitsuji_addA_02", [key(0, "hop", "InOutSine"), key(0.5, "stand", "InOutSine")], loop=True)
    r.clip("walk", [key(0, "step_a", "InOutSine"), key(0.5, "step_b", "InOutSine")], loop=True)
    r.clip("game_hitsuji_addB_02", [key(0, "step_a", "InOutSine"), key(1, "stand")])
    r.clip("game_hitsuji_00", [key(0, "stand", "InOutSine"), key(0.5, "sit", "OutBack"), key(1, "lie")])
    r.clip("game_hitsuji_stay", [key(0, "lie", "InOutSine"), key(0.5, "lie_breathe", "InOutSine")], loop=True)
    r.clip("game_hitsuji_2-1", [key(0, "lie", "Linear"), key(0.2, "half", "Linear"), key(0.4, "top_hold", "Linear"),
                                key(1, "top")])
    r.clip("game_hitsuji_2-2", [key(0, "top", "OutBack"), key(1, "top_hold")])
    r.clip("game_hitsuji_off_2", [key(0, "top_hold", "InQuad"), key(1, "lie")])
    r.clip("game_hitsuji_off_2_end", [key(0, "bump", "OutBack"), key(1, "lie")])
    r.clip("sheep_situp", [key(0, "lie", "InOutSine"), key(0.4, "top", "InOutSine"), key(0.6, "top_hold", "InOutSine"),
                           key(1, "lie")])
    for s in ("game_hitsuji_addB_00",):
        r.map_state(s, "game_hitsuji_addA_00")
    r.map_state("game_hitsuji_addB_01", "walk")
    r.map_state("game_hitsuji_stay_2", "game_hitsuji_stay")
    r.map_state("game_hitsuji_stay_auto", "game_hitsuji_stay")
    r.map_state("game_hitsuji_auto_situp", "sheep_situp")
    return r.data()


# ---------------------------------------------------------------------------------------
# A small dog lying like the big one (hip at `at`, head to the right) for the new dogs'
# group and their puppy. Returns the names of its torso and head parts.
def small_dog(r, name, at, coat, shade, band, z, scale=1.0):
    x, y = at
    s = scale

    def p(dx, dy):
        return (x + dx * s, y + dy * s)

    r.part(f"{name}_legs", z, line([p(0, 0.02), p(-0.38, 0.42), p(-0.7, 0.0)], 0.17 * s), color(shade),
           parent="root")
    r.part(f"{name}_torso", z + 0.1, oval(p(0.45, 0.12), 0.52 * s, 0.24 * s), color(coat), parent="root",
           pivot=p(0, 0.05))
    r.part(f"{name}_belly", z + 0.15, oval(p(0.45, 0.22), 0.34 * s, 0.1 * s), color("#FBF1E2"),
           parent=f"{name}_torso")
    r.part(f"{name}_head", z + 0.2, circle(p(1.08, 0.2), 0.28 * s), color(coat), parent=f"{name}_torso",
           pivot=p(0.85, 0.15))
    r.part(f"{name}_ear", z + 0.25, oval(p(0.95, 0.42), 0.08 * s, 0.17 * s, 30), color(shade),
           parent=f"{name}_head")
    r.part(f"{name}_band", z + 0.3, line([p(0.88, 0.36), p(1.28, 0.4)], 0.08 * s), color(band),
           parent=f"{name}_head")
    r.part(f"{name}_eye", z + 0.3, circle(p(1.16, 0.24), 0.045 * s), color(INK), parent=f"{name}_head")
    r.part(f"{name}_nose", z + 0.3, circle(p(1.35, 0.15), 0.05 * s), color(INK), parent=f"{name}_head")
    r.part(f"{name}_arm", z + 0.35, line([p(0.7, 0.18), p(0.95, 0.4)], 0.1 * s), color(shade),
           parent=f"{name}_torso", pivot=p(0.7, 0.18))
    return f"{name}_torso", f"{name}_head"


def curled(dogs, amount):
    out = {}
    for torso, head in dogs:
        out[torso] = move(rotate=95 * amount)
        out[head] = move(rotate=-70 * amount)
    return out


def new_dogs():
    r = Rig()
    r.part("root", 0, circle((0, 0), 0.01), color(CLEAR))
    r.part("shadow", 0.1, oval((0.8, -0.05), 2.1, 0.12), color("#00000022"), parent="root")
    coats = [("#F3EEE6", "#B8AFA2"), ("#9FA6B0", "#6F7680"), ("#E8C79A", "#B8905E")]
    dogs = [small_dog(r, f"dog{i}", (i * 1.15, 0.0), c, s, "#6FB6F0", 1 + i) for i, (c, s) in enumerate(coats)]
    r.pose("rest", **curled(dogs, 0))
    r.pose("breathe", **{t: move(rotate=3) for t, _ in dogs})
    r.pose("half", **curled(dogs, 0.45))
    r.pose("top", **curled(dogs, 1.0))
    r.pose("top_squash", **{**curled(dogs, 0.96), **{t: move(rotate=91, scale=[1.0, 0.94]) for t, _ in dogs}})
    r.clip("game_newdogs_01", [key(0, "rest", "InOutSine"), key(0.5, "breathe", "InOutSine"), key(1, "rest")])
    r.clip("game_newdogs_02-1", [key(0, "rest", "InOutSine"), key(1, "top")])
    r.clip("game_newdogs_02-2", [key(0, "top", "InOutSine"), key(0.5, "top_squash", "InOutSine"), key(1, "top")])
    r.clip("game_newdogs_02-3", [key(0, "top", "InOutSine"), key(1, "rest")])
    return r.data()


def puppy():
    r = Rig()
    r.part("root", 0, circle((0, 0), 0.01), color(CLEAR))
    r.part("shadow", 0.1, oval((0.3, -0.05), 0.9, 0.1), color("#00000022"), parent="root")
    dog = small_dog(r, "pup", (0, 0), "#F6E3C4", "#D1A46E", "#E0473C", 1, scale=0.85)
    r.pose("rest", **curled([dog], 0))
    r.pose("breathe", **{dog[0]: move(rotate=3)})
    r.pose("up", **curled([dog], 0.42))
    r.pose("top", **curled([dog], 1.0))
    r.clip("stay_honban", [key(0, "rest", "InOutSine"), key(0.5, "breathe", "InOutSine")], loop=True)
    r.clip("hukkin_honban_2-1", [key(0, "rest", "Linear"), key(0.4, "up", "Linear"), key(1, "top")])
    r.clip("hukkin_honban_2-2", [key(0, "top", "OutBack"), key(1, "top")])
    r.clip("hukkin_off_honban_2", [key(0, "top", "InQuad"), key(1, "rest")])
    return r.data()


# ---------------------------------------------------------------------------------------
# A flower on a stem that grows from the floor (its base at (0, 0)) and sways once bloomed.
def flower():
    r = Rig()
    r.part("stem", 1, line([(0, 0), (0.05, 0.6), (0, 1.2)], 0.08), color("#5BA86A"), pivot=(0, 0))
    r.part("leaf_l", 1.1, oval((-0.22, 0.45), 0.22, 0.09, 25), color("#6FBF7C"), parent="stem")
    r.part("leaf_r", 1.1, oval((0.24, 0.7), 0.22, 0.09, -25), color("#6FBF7C"), parent="stem")
    petals = union(*[ellipse((0.0 + 0.26 * c, 1.25 + 0.26 * s), 0.2, 0.12, a)
                     for a, c, s in ((0, 1, 0), (60, 0.5, 0.866), (120, -0.5, 0.866), (180, -1, 0),
                                     (240, -0.5, -0.866), (300, 0.5, -0.866))])
    r.part("bloom", 2, path(petals), color("#F4A3C0"), parent="stem", pivot=(0, 1.25))
    r.part("heart", 2.1, circle((0, 1.25), 0.14), color("#FFD66B"), parent="bloom")
    r.part("sparkle", 3, path(union(star((0.4, 1.6), 0.1), star((-0.35, 1.5), 0.07))), color("#FFF3B0"),
           parent="stem", optional=True)
    r.pose("seed", stem=move(scale=[0.2, 0.05]), bloom=move(scale=0.1))
    r.pose("sprout", stem=move(scale=[0.8, 0.7]), bloom=move(scale=0.3))
    r.pose("open", show=("sparkle",), stem=move(scale=1), bloom=move(scale=1.15, rotate=20))
    r.pose("sway_l", stem=move(rotate=4), bloom=move(rotate=8))
    r.pose("sway_r", stem=move(rotate=-4), bloom=move(rotate=-8))
    r.clip("grow", [key(0, "seed", "OutQuad"), key(0.5, "sprout", "OutBack"), key(0.8, "open", "InOutSine"),
                    key(1, "sway_l")])
    r.clip("bloomed", [key(0, "sway_l", "InOutSine"), key(0.5, "sway_r", "InOutSine")], loop=True)
    for n in (1, 2, 3):
        r.map_state(f"game_flower_{n}_grow", "grow")
        r.map_state(f"game_flower_{n}_bloomed", "bloomed")
    return r.data()


# ---------------------------------------------------------------------------------------
# The buddha: a round golden figure sitting on a pink lotus, seat at (0, 0), with a halo.
# Its rest pose is the figure at peace, which is also how the small buddha beside the dog
# draws (no controller), so nothing in it needs a pose to hide.
def buddha():
    r = Rig()
    r.part("root", 0, circle((0, 0), 0.01), color(CLEAR))
    r.part("halo", 0.5, circle((0, 1.45), 0.78), color("#FFE9A8AA"), parent="root", pivot=(0, 1.45))
    r.part("halo_ring", 0.6, line([(0.62 * c, 1.45 + 0.62 * s) for c, s in
                                   ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                    (0.7, -0.7))], 0.05, closed=True), color("#F7D36A"), parent="halo")
    petals = union(*[ellipse((x, 0.05), 0.3, 0.16, a) for x, a in ((-0.6, 25), (-0.3, 10), (0, 0), (0.3, -10),
                                                                   (0.6, -25))])
    r.part("lotus", 1, path(petals), vgrad("#F9C1D3", "#E887A8", 0.2, -0.1), parent="root")
    r.part("legs", 2, oval((0, 0.3), 0.75, 0.25), vgrad(GOLD, GOLD_DARK, 0.5, 0.05), parent="root")
    r.part("robe", 2.5, path("M -0.55 0.35 C -0.6 0.9 -0.35 1.15 0 1.15 C 0.35 1.15 0.6 0.9 0.55 0.35 Z"),
           vgrad("#F6A35B", "#D9773A", 1.15, 0.35), parent="root", pivot=(0, 0.35))
    r.part("hands", 3, oval((0, 0.55), 0.2, 0.12), color(GOLD), parent="robe")
    r.part("arm_up", 3.1, line([(0.45, 0.85), (0.7, 1.05), (0.72, 1.3)], 0.12), color(GOLD), parent="robe",
           pivot=(0.45, 0.85))
    r.part("head", 4, circle((0, 1.45), 0.4), vgrad("#F8D77E", GOLD, 1.85, 1.1), parent="robe", pivot=(0, 1.15))
    r.part("curls", 4.1, path(union(*[ellipse((x, y), 0.08, 0.08) for x, y in
                                       ((-0.24, 1.72), (-0.08, 1.79), (0.08, 1.79), (0.24, 1.72), (0, 1.92))])),
           color(GOLD_DARK), parent="head")
    r.part("ear_l", 3.9, oval((-0.4, 1.38), 0.08, 0.18), color(GOLD_DARK), parent="head")
    r.part("ear_r", 3.9, oval((0.4, 1.38), 0.08, 0.18), color(GOLD_DARK), parent="head")
    r.part("eye_l", 4.2, line([(-0.22, 1.47), (-0.14, 1.43), (-0.06, 1.47)], 0.04), color(INK), parent="head")
    r.part("eye_r", 4.2, line([(0.06, 1.47), (0.14, 1.43), (0.22, 1.47)], 0.04), color(INK), parent="head")
    r.part("dot", 4.2, circle((0, 1.6), 0.035), color("#E0473C"), parent="head")
    r.part("smile", 4.2, line([(-0.08, 1.3), (0, 1.27), (0.08, 1.3)], 0.035), color(INK), parent="head")
    r.part("rays", 0.4, path(spikes((0, 1.1), (1.0, 1.0), (1.6, 1.6), 14)), color("#FFF1B8AA"), parent="root",
           pivot=(0, 1.1))

    r.pose("peace", arm_up=move(rotate=-150))
    r.pose("away", root=move(translate=[0, 7]), arm_up=move(rotate=-150), rays=move(scale=0.2))
    r.pose("float_a", root=move(translate=[0, 0.08]), arm_up=move(rotate=-150), halo=move(rotate=10))
    r.pose("float_b", root=move(translate=[0, -0.08]), arm_up=move(rotate=-150), halo=move(rotate=-10))
    r.pose("bless", root=move(translate=[0, 0.05]), arm_up=move(rotate=0), head=move(rotate=-5),
           rays=move(scale=1.1, rotate=10))
    r.pose("glow", root=move(translate=[0, 0.1]), arm_up=move(rotate=0), robe=move(tint="#FFF6D8"),
           rays=move(scale=1.3, rotate=25), halo=move(scale=1.15))
    r.pose("gone", root=move(translate=[0, 7]), arm_up=move(rotate=-150))
    r.clip("away", [key(0, "away")], loop=True)
    r.clip("descend", [key(0, "away", "OutBack"), key(0.85, "float_a", "InOutSine"), key(1, "float_b")])
    r.clip("hover", [key(0, "float_b", "InOutSine"), key(0.25, "float_a", "InOutSine"),
                     key(0.5, "float_b", "InOutSine"), key(0.75, "float_a", "InOutSine"), key(1, "float_b")])
    r.clip("bless", [key(0, "float_b", "OutBack"), key(0.5, "bless", "InOutSine"), key(1, "bless")])
    r.clip("glow", [key(0, "bless", "InOutSine"), key(0.5, "glow", "InOutSine"), key(1, "glow")])
    r.clip("fade", [key(0, "glow", "InOutSine"), key(1, "float_a")])
    r.clip("ascend", [key(0, "float_a", "InQuad"), key(1, "gone")])
    for state, c in (("game_hotoke_in_end", "away"), ("game_hotoke_0", "away"), ("game_hotoke_1", "descend"),
                     ("game_hotoke_in", "descend"), ("game_hotoke_2", "hover"), ("game_hotoke_2 0", "hover"),
                     ("game_hotoke_3", "bless"), ("game_hotoke_4", "glow"), ("game_hotoke_5", "fade"),
                     ("game_hotoke_6", "ascend")):
        r.map_state(state, c)
    return r.data()


# The halo called up by a synchronized release once the buddha is found: golden rays that
# burst open behind the dog and shrink away.
def goko():
    r = Rig()
    r.part("rays", 0, path(spikes((0, 0), (0.9, 0.9), (2.1, 2.1), 16)), color("#FFE08ACC"), pivot=(0, 0))
    r.part("inner", 0.1, path(spikes((0, 0), (0.5, 0.5), (1.3, 1.3), 12, curl=0.2)), color("#FFF4C2DD"),
           parent="rays", pivot=(0, 0))
    r.pose("hidden", rays=move(scale=0.01, tint="#FFFFFF00"), inner=move(tint="#FFFFFF00"))
    r.pose("burst", rays=move(scale=1.15, rotate=10))
    r.pose("full", rays=move(scale=1.0, rotate=20))
    r.pose("shrink", rays=move(scale=0.05, rotate=60, tint="#FFFFFF00"), inner=move(tint="#FFFFFF00"))
    r.clip("goko_idle", [key(0, "hidden")], loop=True)
    r.clip("goko_appear", [key(0, "hidden", "OutBack"), key(0.4, "burst", "InOutSine"), key(1, "full")])
    r.clip("goko_disappear", [key(0, "full", "InQuad"), key(1, "shrink")])
    return r.data()


# The soft glow of the auras (the dog's and the big buddha's), faded by their controllers.
def aura():
    r = Rig()
    r.part("glow_outer", 0, path(ellipse((0, 0), 2.6, 1.9)), color("#FFE7A040"))
    r.part("glow", 0.1, path(ellipse((0, 0), 2.0, 1.45)), color("#FFE7A060"))
    r.part("glow_inner", 0.2, path(ellipse((0, 0), 1.3, 0.95)), color("#FFF3C880"))
    return r.data()


PUPPETS = {
    "game_girl": girl,
    "game_bear_01": bear,
    "game_hitsuji": sheep,
    "game_newdogs": new_dogs,
    "game_newdogs_honban": puppy,
    "game_flower": flower,
    "game_hotoke": buddha,
    "goko": goko,
    "aura": aura,
}


def main():
    out = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, build in PUPPETS.items():
        write(os.path.join(out, name + ".puppet.json"), build())
    print(", ".join(PUPPETS))


if __name__ == "__main__":
    main()
