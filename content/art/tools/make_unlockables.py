#!/usr/bin/env python3
"""Writes the unlockable visitors' puppets into content/art: the mouse (game_mouse), the bird
and its droppings (game_bird, birdpoop1, birdpoop2), the dwarf (game_dwarf) and the elephant
(game_elephant). Run by hand after a change and commit the outputs: the game reads only the
JSON files.

    python3 content/art/tools/make_unlockables.py

Each visitor is drawn in the same flat, round style as the dog, with one signature colour:
the mouse lavender grey with pink ears, the bird sky blue, the dwarf a red cap and a moss
coat, the elephant a soft lilac grey. Every animation state of a visitor's graph has a clip of
its own name (or a state-map entry naming one).

The dog's landmarks are taken from its puppet (content/art/tools/make_igaguri.py), scaled as
it scales them, so a visitor that sits on the dog sits where the dog is drawn.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from puppetkit import Puppet, color, ell, key, move, path, stroke, vgrad  # noqa: E402,F401
from shapes import drop, ellipse, fluffy, scale_entry, star, union  # noqa: E402,F401

INK = "#3B2A24"
PINK = "#F2A0AE"
MAT_Y = -1.5
DOG_SIZE, DOG_ORIGIN = 0.88, (0.3, MAT_Y)


def dog_point(p):
    """A point of the dog's working rig as the dog is drawn (its puppet is scaled about the mat)."""
    return (DOG_ORIGIN[0] + (p[0] - DOG_ORIGIN[0]) * DOG_SIZE, DOG_ORIGIN[1] + (p[1] - DOG_ORIGIN[1]) * DOG_SIZE)


KNEE = dog_point((-1.45, 0.2))
HIP, NECK, CURL_DEG, HEAD_COUNTER = (-0.5, -0.95), (1.75, -0.85), 108, 0.78


def dog_face(curl, dx=0.0, dy=0.3):
    """Where a point of the dog's face (dx, dy from the head's centre) is drawn at `curl` (0 flat,
    1 the top): the head turns back against the torso, which turns about the hip."""
    def turn(p, deg, about):
        a = math.radians(deg)
        x, y = p[0] - about[0], p[1] - about[1]
        return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))
    p = turn((2.5 + dx, -0.7 + dy), -CURL_DEG * HEAD_COUNTER * curl, NECK)
    return dog_point(turn(p, CURL_DEG * curl, HIP))
HEAD_AT_TOP = dog_point((-1.67, 1.83))


def off(a, b):
    return (b[0] - a[0], b[1] - a[1])


# --- the mouse ---------------------------------------------------------------------------

def mouse():
    p = Puppet("game_mouse")
    sit = (KNEE[0] - 0.05, KNEE[1] + 0.3)  # its feet on the dog's knee
    x, y = sit

    def at(dx, dy):
        return (x + dx, y + dy)

    fur, shade, belly = "#B9B2C8", "#9790AC", "#E9E4F0"
    p.part("body", 0, path(ellipse(at(0, 0.2), 0.27, 0.21)), vgrad(fur, shade, y + 0.42, y), pivot=sit)
    p.part("tail", -0.5, stroke([at(-0.24, 0.1), at(-0.46, 0.02), at(-0.58, 0.2), at(-0.52, 0.32)], 0.045),
           color(PINK), parent="body", pivot=at(-0.24, 0.1))
    p.part("belly", 0.2, path(ellipse(at(0.06, 0.15), 0.16, 0.11)), color(belly), parent="body")
    p.part("feet", 0.3, path(union(ellipse(at(-0.1, 0.02), 0.08, 0.04), ellipse(at(0.12, 0.02), 0.08, 0.04))),
           color(PINK), parent="body")
    p.part("head", 1, path(ellipse(at(0.24, 0.38), 0.17, 0.15)), vgrad(fur, shade, y + 0.53, y + 0.23),
           parent="body", pivot=at(0.12, 0.3))
    for side, dx, z in (("ear_far", 0.12, 0.9), ("ear_near", 0.28, 1.2)):
        p.part(side, z, path(ellipse(at(dx, 0.58), 0.11, 0.12)), color(shade), parent="head", pivot=at(dx, 0.48))
        p.part(side + "_in", z + 0.05, path(ellipse(at(dx, 0.58), 0.065, 0.075)), color(PINK), parent=side)
    p.part("eye", 1.3, path(ellipse(at(0.3, 0.41), 0.032, 0.04)), color(INK), parent="head")
    p.part("nose", 1.3, path(ellipse(at(0.41, 0.35), 0.035, 0.03)), color("#E07C8C"), parent="head")
    p.part("whiskers", 1.35, stroke([at(0.36, 0.37), at(0.5, 0.41)], 0.012), color("#6E6580"), parent="head")
    p.part("blush", 1.32, path(ellipse(at(0.27, 0.32), 0.04, 0.025)), color("#F29A86AA"), parent="head")
    # Drawn at a working size, shown a little larger so it reads beside the dog.
    for part in p.parts:
        scale_entry(part, 1.3, sit)

    def flap(up):
        return {"ear_far": move(rotate=38 if up else -14), "ear_near": move(rotate=32 if up else -18)}

    def body(t=(0, 0), r=0, s=None, **more):
        d = {"body": move(translate=t, rotate=r, scale=s)}
        d.update(more)
        return d

    floor = (-3.4, MAT_Y + 0.05)
    shin = dog_point((-1.9, -0.6))
    hover = (0.1, 1.15)
    head_top = off(sit, (HEAD_AT_TOP[0] + 0.05, HEAD_AT_TOP[1] + 0.58))

    p.pose("sit")
    p.pose("sit_breathe", **body(s=[1.04, 0.96]))
    p.pose("on_floor", **body(off(sit, floor)))
    p.pose("on_shin", **body(off(sit, shin), r=55))
    p.pose("hop", **body((0, 0.45), s=1.08, **flap(True)))
    p.pose("lean", **body((0.05, 0.1), r=-18))
    p.pose("launch", **body((0.15, 0.8), r=25, **flap(True)))
    p.pose("hover_up", **body(hover, **flap(True)))
    p.pose("hover_down", **body((hover[0], hover[1] - 0.1), **flap(False)))
    p.pose("bob_up", **body((0, 0.12), s=[0.96, 1.06]))
    p.pose("bob_down", **body((0, -0.02), s=[1.06, 0.94]))
    p.pose("head_top_up", **body(head_top, r=-8, **flap(True)))
    p.pose("head_top_down", **body((head_top[0], head_top[1] - 0.05), r=6, **flap(False)))
    p.pose("crouch", **body((head_top[0], head_top[1] - 0.08), s=[1.15, 0.8]))
    p.pose("leap", **body((head_top[0] + 2.8, head_top[1] + 2.6), r=-35, s=0.85, **flap(True)))
    p.pose("slide", **body(off(sit, floor), r=70))
    p.pose("run_off", **body(off(sit, (-10.8, MAT_Y + 0.05))))
    p.pose("blown", **body((-8.5, 3.8), r=600, s=0.7, **flap(True)))
    p.pose("gone", body=move(visible=False))

    p.clip("game_mouse_0_enter", [(0, "on_floor", "InOutSine"), (0.45, "on_shin", "InOutSine"), (0.85, "hop", "OutBack"),
                                  (1, "sit")], loop=False)
    p.clip("game_mouse_1_loop", [(0, "sit", "InOutSine"), (0.5, "sit_breathe", "InOutSine")], loop=True)
    p.clip("game_mouse_1_bark", [(0, "sit", "OutQuad"), (0.35, "hop", "InQuad"), (1, "sit")], loop=False)
    p.clip("game_mouse_2_transition_1", [(0, "sit", "InOutSine"), (1, "lean")], loop=False)
    p.clip("game_mouse_2_transition_2", [(0, "lean", "OutQuad"), (0.6, "launch", "OutBack"), (1, "hover_up")], loop=False)
    p.clip("game_mouse_2_transition_2_hunhun", [(0, "sit", "OutQuad"), (1, "bob_up")], loop=False)
    p.clip("game_mouse_2_reverse", [(0, "hover_up", "InOutSine"), (0.9, "hover_down", "InQuad"), (1, "sit")], loop=False)
    p.clip("game_mouse_3_loop", [(0, "hover_up", "InOutSine"), (0.5, "hover_down", "InOutSine")], loop=True)
    p.clip("game_mouse_3_loop_hunhun", [(0, "bob_up", "InOutSine"), (0.5, "bob_down", "InOutSine")], loop=True)
    p.clip("game_mouse_3_loop_fromBark", [(0, "sit", "OutQuad"), (0.3, "hover_up", "InOutSine"),
                                          (0.6, "hover_down", "InQuad"), (1, "sit")], loop=False)
    p.clip("game_mouse_4_transition", [(0, "sit", "InOutSine"), (0.5, "launch", "InOutSine"), (1, "head_top_up")],
           loop=False)
    p.clip("game_mouse_5_loop", [(0, "head_top_up", "InOutSine"), (0.5, "head_top_down", "InOutSine")], loop=True)
    p.clip("game_mouse_6_exit", [(0, "head_top_down", "InOutSine"), (0.55, "crouch", "InQuad"), (1, "leap")], loop=False)
    p.clip("game_mouse_6_exit_f", [(0, "sit", "InQuad"), (0.35, "slide", "Linear"), (1, "run_off")], loop=False)
    for state in ("game_mouse_6_exit_f_mouse", "game_mouse_6_exit_f_mouse_auto"):
        p.clip(state, [(0, "hop", "OutQuad"), (1, "blown")], loop=False)
    p.clip("game_mouse_empty", [(0, "gone")], loop=False)
    p.write()


# --- the elephant -------------------------------------------------------------------------

def aim(pivot, end, target):
    """The turn (degrees) that points the segment pivot->end at target."""
    a = math.degrees(math.atan2(end[1] - pivot[1], end[0] - pivot[0]))
    b = math.degrees(math.atan2(target[1] - pivot[1], target[0] - pivot[0]))
    return (b - a + 540) % 360 - 180


def elephant():
    p = Puppet("game_elephant")
    skin, shade, dark, inner = "#B7AFCB", "#9890B2", "#7F7799", "#F3B7C2"
    floor = -1.75
    body_c = (6.0, 0.15)
    p.part("body", 0, path(ellipse(body_c, 1.95, 1.35)), vgrad(skin, shade, 1.5, -1.2), pivot=(6.0, floor))
    legs = (("leg_far_front", 4.75, 0, -0.3, dark), ("leg_far_back", 6.55, 0, -0.3, dark),
            ("leg_front", 5.25, 0.6, 0.4, shade), ("leg_back", 7.05, 0.6, 0.4, shade))
    for name, lx, z, dz, fill in legs:
        p.part(name, z + dz, {"roundedRect": {"rect": [lx - 0.32, floor, 0.64, 1.55], "radius": 0.26}}, color(fill),
               parent="body", pivot=(lx, -0.3))
        p.part(name + "_toes", z + dz + 0.05, path(union(ellipse((lx - 0.16, floor + 0.1), 0.07, 0.05),
                                                         ellipse((lx + 0.06, floor + 0.1), 0.07, 0.05))),
               color("#E9E3F2"), parent=name)
    p.part("tail", -0.5, stroke([(7.85, 0.45), (8.15, 0.0), (8.2, -0.35)], 0.09), color(dark), parent="body",
           pivot=(7.85, 0.45))
    head_c = (4.35, 0.85)
    p.part("head", 1, path(ellipse(head_c, 1.05, 0.95)), vgrad(skin, shade, 1.8, -0.1), parent="body",
           pivot=(5.0, 0.5))
    p.part("ear", 1.5, path(ellipse((5.0, 0.85), 0.72, 0.9, 8)), color(shade), parent="head", pivot=(4.95, 1.55))
    p.part("ear_in", 1.55, path(ellipse((5.02, 0.82), 0.5, 0.66, 8)), color(inner), parent="ear")
    p.part("eye", 1.6, path(ellipse((3.95, 1.1), 0.09, 0.12)), color(INK), parent="head")
    p.part("brow", 1.62, stroke([(3.8, 1.38), (4.12, 1.45)], 0.05), color(dark), parent="head")
    p.part("cheek", 1.58, path(ellipse((4.2, 0.55), 0.2, 0.12)), color("#F29A86AA"), parent="head")
    p.part("cheek_puff", 1.59, path(union(ellipse((4.05, 0.45), 0.45, 0.38), ellipse((3.7, 0.65), 0.3, 0.28))),
           color("#C9C1DC"), parent="head", pivot=(4.05, 0.45))
    root, bend, tip = (3.55, 0.5), (3.2, -0.5), (3.35, -1.38)
    p.part("trunk", 1.7, stroke([root, (3.32, 0.0), bend], 0.34), color(skin), parent="head", pivot=root)
    p.part("trunk_tip", 1.72, stroke([bend, (3.2, -1.0), tip, (3.55, -1.3)], 0.26), color(skin), parent="trunk",
           pivot=bend)
    # The spray fans out along the trunk tip's own direction.
    d = (tip[0] - bend[0], tip[1] - bend[1])
    n = math.hypot(*d)
    u = (d[0] / n, d[1] / n)
    w = (-u[1], u[0])
    far = 3.0
    fan = [tip, (tip[0] + u[0] * far + w[0] * 0.9, tip[1] + u[1] * far + w[1] * 0.9),
           (tip[0] + u[0] * (far + 0.3), tip[1] + u[1] * (far + 0.3)),
           (tip[0] + u[0] * far - w[0] * 0.9, tip[1] + u[1] * far - w[1] * 0.9)]
    p.part("spray", 1.8, {"polygon": [[round(a, 3), round(b, 3)] for a, b in fan]}, color("#8FCFEFB0"),
           parent="trunk_tip", pivot=tip)
    drops = [drop((tip[0] + u[0] * t + w[0] * o, tip[1] + u[1] * t + w[1] * o), 0.09) for t, o in
             ((1.2, 0.5), (2.0, -0.6), (2.6, 0.3), (3.2, -0.2), (1.7, 0.0))]
    p.part("spray_drops", 1.85, path(union(*drops)), color("#A6DCF2"), parent="trunk_tip", pivot=tip)
    p.part("dust", -1, path(union(ellipse((4.8, floor + 0.05), 0.5, 0.14), ellipse((7.3, floor + 0.05), 0.4, 0.12))),
           color("#D9C6A680"), pivot=(6.0, floor))

    effects = ("spray", "spray_drops", "cheek_puff", "dust")

    def pose(name, show=(), **moves):
        d = {e: move(visible=False) for e in effects if e not in show}
        for k, v in moves.items():
            d[k] = v
        p.pose(name, **d)

    lean = (-0.95, 0.05)
    paws = (1.25, 1.25)
    reach = aim((root[0] + lean[0], root[1] + lean[1]), (bend[0] + lean[0], bend[1] + lean[1]), paws)
    stamp = {"leg_front": move(translate=(0, 0.35), rotate=-10)}
    walk_a = {"leg_front": move(rotate=12), "leg_back": move(rotate=-12), "leg_far_front": move(rotate=-10),
              "leg_far_back": move(rotate=10)}
    walk_b = {"leg_front": move(rotate=-12), "leg_back": move(rotate=12), "leg_far_front": move(rotate=10),
              "leg_far_back": move(rotate=-10)}

    def at_x(dx, legs, dy=0.0, **more):
        d = {"body": move(translate=(dx, dy))}
        d.update(legs)
        d.update(more)
        return d

    pose("offstage", **at_x(7.5, {}))
    pose("walk_in_a", **at_x(5.0, walk_a, 0.08))
    pose("walk_in_b", **at_x(2.5, walk_b, 0.0))
    pose("walk_in_c", **at_x(0.8, walk_a, 0.08))
    pose("stand", ear=move(rotate=0), trunk=move(rotate=0))
    pose("stand_breathe", body=move(scale=[1.0, 1.03]), ear=move(rotate=-12), trunk=move(rotate=6),
         tail=move(rotate=15))
    pose("stamp", show=("dust",), **stamp, body=move(translate=(0, 0.05)), ear=move(rotate=-25),
         trunk=move(rotate=-20))
    pose("stamp_down", show=("dust",), body=move(scale=[1.02, 0.97]), ear=move(rotate=8))
    pose("press_a", body=move(translate=lean), trunk=move(rotate=reach), trunk_tip=move(rotate=-40),
         ear=move(rotate=-20), **stamp)
    pose("press_b", body=move(translate=(lean[0] + 0.18, lean[1])), trunk=move(rotate=reach - 4),
         trunk_tip=move(rotate=-34), ear=move(rotate=5))
    pose("suck_a", show=("cheek_puff",), body=move(translate=lean, scale=[1.05, 1.06]), trunk=move(rotate=reach),
         trunk_tip=move(rotate=-40), cheek_puff=move(scale=0.8), ear=move(rotate=-30))
    pose("suck_b", show=("cheek_puff",), body=move(translate=lean, scale=[1.1, 1.12]), trunk=move(rotate=reach + 3),
         trunk_tip=move(rotate=-20), cheek_puff=move(scale=1.1), ear=move(rotate=-35))
    pose("spray_a", show=("spray", "spray_drops"), body=move(translate=lean), trunk=move(rotate=reach - 8),
         trunk_tip=move(rotate=-25), ear=move(rotate=20), spray=move(rotate=28, scale=[1.0, 0.9]),
         spray_drops=move(rotate=28))
    pose("spray_b", show=("spray", "spray_drops"), body=move(translate=lean, scale=[0.98, 0.97]),
         trunk=move(rotate=reach - 4), trunk_tip=move(rotate=-30), ear=move(rotate=28),
         spray=move(rotate=22, scale=[1.08, 1.05]), spray_drops=move(rotate=22, translate=(-0.15, 0.1)))
    pose("pleased", body=move(translate=(lean[0] * 0.5, 0)), trunk=move(rotate=-150), trunk_tip=move(rotate=-60),
         ear=move(rotate=-15))
    pose("walk_out_a", **at_x(2.0, walk_a, 0.08))
    pose("walk_out_b", **at_x(5.0, walk_b))
    pose("gone", **at_x(8.5, walk_a))

    # It waits a step further right than it presses, so that standing by it leaves the seal's
    # place beside the dog's head free; the pressing, sucking and spraying poses step in.
    stand_off = 1.0
    stepping_in = {"press_a", "press_b", "suck_a", "suck_b", "spray_a", "spray_b"}
    for name, moves in p.poses.items():
        if name in stepping_in:
            continue
        body = moves.setdefault("body", {})
        shift = stand_off * (0.5 if name == "pleased" else 1.0)
        t = body.get("translate", [0, 0])
        body["translate"] = [round(t[0] + shift, 3), t[1]]

    enter = [(0, "offstage", "Linear"), (0.3, "walk_in_a", "Linear"), (0.6, "walk_in_b", "Linear"),
             (0.85, "walk_in_c", "OutQuad"), (0.93, "stamp", "InQuad"), (1, "stamp_down")]
    p.clip("enter", enter, loop=False)
    p.clip("elephant_1_stay", [(0, "stand", "InOutSine"), (0.5, "stand_breathe", "InOutSine")], loop=True)
    p.clip("elephant_1_loop", [(0, "press_a", "InOutSine"), (0.5, "press_b", "InOutSine")], loop=True)
    p.clip("elephant_1_sucking", [(0, "suck_a", "InOutSine"), (0.5, "suck_b", "InOutSine")], loop=True)
    p.clip("elephant_1_empty", [(0, "spray_a", "InOutSine"), (0.5, "spray_b", "InOutSine")], loop=True)
    p.clip("after_exhaling", [(0, "spray_b", "OutQuad"), (0.5, "pleased", "InOutSine"), (1, "stand")], loop=False)
    p.clip("elephant_2_exit", [(0, "stand", "InQuad"), (0.15, "stamp", "OutQuad"), (0.3, "stand", "Linear"),
                               (0.6, "walk_out_a", "Linear"), (0.85, "walk_out_b", "Linear"), (1, "gone")],
           loop=False)
    for state, clip_name in (("elephant_0_enter", "enter"), ("elephant_0_enter_auto", "enter"),
                             ("elephant_1_loop_auto", "elephant_1_stay"),
                             ("elephant_1_rest_auto", "elephant_1_stay"),
                             ("elephant_1_AfterExhaling", "after_exhaling"),
                             ("elephant_1_AfterExhaling_auto", "after_exhaling")):
        p.state(state, clip_name)
    p.write()


# --- the bird and its droppings ------------------------------------------------------------

DROPPING, DROPPING_SHADE = "#F7F4EE", "#CFC8BC"


def dropping_parts(p, centre, size=1.6):
    """A soft swirl of a dropping, a little cartoon heap with a highlight."""
    x, y = centre
    r = 0.16 * size
    p.part("heap", 0, path(union(ellipse((x, y), r * 1.5, r * 0.75), ellipse((x, y + r * 0.65), r * 1.05, r * 0.6),
                                 ellipse((x + r * 0.1, y + r * 1.2), r * 0.6, r * 0.45))),
           vgrad(DROPPING, DROPPING_SHADE, y + r * 1.6, y - r * 0.7), pivot=(x, y - r * 0.6))
    p.part("shine", 0.1, path(ellipse((x - r * 0.45, y + r * 0.8), r * 0.25, r * 0.14, 20)), color("#FFFFFFD0"),
           parent="heap")
    return "heap"


def bird():
    p = Puppet("game_bird")
    sky, sky_dark, belly = "#7EC4EE", "#4F9ED3", "#EAF6FD"
    hover = (KNEE[0] - 0.1, KNEE[1] + 1.9)
    x, y = hover
    p.part("body", 0, path(ellipse((x, y), 0.42, 0.34)), vgrad(sky, sky_dark, y + 0.34, y - 0.34), pivot=hover)
    p.part("belly", 0.1, path(ellipse((x + 0.06, y - 0.1), 0.26, 0.18)), color(belly), parent="body")
    p.part("tail", -0.2, {"polygon": [[x - 0.32, y], [x - 0.72, y + 0.18], [x - 0.66, y - 0.12]]}, color(sky_dark),
           parent="body", pivot=(x - 0.32, y))
    p.part("head", 0.3, path(ellipse((x + 0.36, y + 0.22), 0.24, 0.22)), color(sky), parent="body",
           pivot=(x + 0.3, y + 0.1))
    p.part("beak", 0.35, {"polygon": [[x + 0.56, y + 0.26], [x + 0.78, y + 0.2], [x + 0.56, y + 0.14]]},
           color("#F6B44A"), parent="head")
    p.part("eye", 0.4, path(ellipse((x + 0.44, y + 0.28), 0.045, 0.055)), color(INK), parent="head")
    p.part("wing", 0.5, path(ellipse((x - 0.06, y + 0.08), 0.3, 0.16, 20)), color(sky_dark), parent="body",
           pivot=(x + 0.1, y + 0.12))

    def at(dx, dy, wing, r=0, s=None, **more):
        d = {"body": move(translate=(dx, dy), rotate=r, scale=s), "wing": move(rotate=wing)}
        d.update(more)
        return d

    p.pose("far_left", **at(-7.5, 3.0, 40))
    p.pose("swoop_a", **at(-4.0, 1.2, -30))
    p.pose("swoop_b", **at(-1.2, 0.5, 45))
    p.pose("hover_up", **at(0, 0, 55))
    p.pose("hover_down", **at(0, -0.08, -35))
    p.pose("squat", **at(0, 0.05, 30, r=-10, s=[1.1, 0.9], tail=move(rotate=30)))
    p.pose("push", **at(0, 0.12, -20, r=8, s=[0.92, 1.1], tail=move(rotate=45), eye=move(scale=[1.0, 0.3])))
    p.pose("lift", **at(0.4, 0.6, 50))
    p.pose("away_a", **at(3.0, 1.8, -35, r=15))
    p.pose("away_b", **at(7.0, 3.2, 45, r=20))
    p.pose("gone", body=move(visible=False))
    p.clip("bird_0_enter", [(0, "far_left", "Linear"), (0.4, "swoop_a", "InOutSine"), (0.75, "swoop_b", "OutQuad"),
                            (1, "hover_up")], loop=False)
    p.clip("bird_1_loop", [(0, "hover_up", "InOutSine"), (0.5, "hover_down", "InOutSine")], loop=True)
    p.clip("bird_2_transition", [(0, "hover_up", "InOutSine"), (0.3, "squat", "InOutSine"), (0.5, "push", "OutBack"),
                                 (0.75, "squat", "InOutSine"), (1, "lift")], loop=False)
    p.clip("bird_3_exit", [(0, "lift", "InQuad"), (0.5, "away_a", "Linear"), (1, "away_b")], loop=False)
    p.clip("bird_4_nothing", [(0, "gone")], loop=False)
    p.write()
    return hover


def falling_dropping(name, start, landing):
    p = Puppet(name)
    dropping_parts(p, landing)
    lift = (start[0] - landing[0], start[1] - landing[1])
    p.pose("at_bird", heap=move(translate=lift, scale=0.6))
    p.pose("falling", heap=move(translate=(lift[0] * 0.3, lift[1] * 0.3), scale=[0.8, 1.25]))
    p.pose("splat", heap=move(scale=[1.4, 0.6]))
    p.pose("landed", heap=move(scale=1.0))
    p.pose("wobble", heap=move(scale=[1.12, 0.88]))
    p.clip("birdpoop1_0_transition", [(0, "at_bird", "InQuad"), (0.8, "falling", "InQuad"), (0.9, "splat", "OutBack"),
                                      (1, "landed")], loop=False)
    p.clip("birdpoop1_loop_blend", [(0, "landed", "InOutSine"), (0.5, "wobble", "InOutSine")], loop=True)
    p.write()


def sticking_dropping(name, place, rise_state, heavy):
    """`place(curl)` is where the dropping sits when the one it sticks to is curled that far."""
    p = Puppet(name)
    rest = place(0.0)
    dropping_parts(p, rest)

    def at(curl, scale=None):
        q = place(curl)
        return {"heap": move(translate=(q[0] - rest[0], q[1] - rest[1]), rotate=24 * curl, scale=scale)}

    p.pose("flat", **at(0))
    p.pose("flat_squash", **at(0, [1.08, 0.93]))
    p.pose("upright", **at(0.75))
    p.pose("curled", **at(1.0))
    p.pose("curled_squash", **at(1.0, [1.1, 0.9]))
    p.clip("birdpoop2_stay", [(0, "flat", "InOutSine"), (0.5, "flat_squash", "InOutSine")], loop=True)
    p.clip(rise_state, [(0, "flat", "InOutSine"), (0.4, "upright", "InOutSine"), (1, "curled")], loop=False)
    if heavy:
        p.clip("birdpoop2_2-1_omomi", [(0, "flat", "InOutSine"), (0.5, "flat_squash", "InOutSine"),
                                       (1, "upright")], loop=False)
    p.clip("birdpoop2_off_2", [(0, "curled", "InOutSine"), (1, "flat")], loop=False)
    p.clip("birdpoop2_2-1_auto", [(0, "flat", "InOutSine"), (1, "curled")], loop=False)
    p.clip("birdpoop2_2-2_auto", [(0, "curled", "OutBack"), (1, "curled_squash")], loop=False)
    p.clip("birdpoop2_auto_standby", [(0, "curled", "InOutSine"), (0.5, "curled_squash", "InOutSine")], loop=True)
    p.clip("birdpoop2_off_auto", [(0, "curled", "InOutSine"), (1, "flat")], loop=False)
    p.state("birdpoop2_stay_auto", "birdpoop2_stay")
    p.write()


# Sheep B's droppings sit on its back, in its own node's space (the sheep at its place on the
# left of the mat); its sit-up only lifts the dropping a little.
SHEEP_BACK = (0.1, 1.05)


def sheep_back(curl):
    return (SHEEP_BACK[0] + 0.25 * curl, SHEEP_BACK[1] + 0.35 * curl)


def bird_and_droppings():
    hover = bird()
    knee_top = (KNEE[0] - 0.05, KNEE[1] + 0.28)
    falling_dropping("game_birdpoop1", (hover[0] - 0.25, hover[1] - 0.25), knee_top)
    sticking_dropping("game_birdpoop2", lambda c: dog_face(c, 0.05, 0.45), "birdpoop2_2-1", True)
    falling_dropping("game_birdpoop1_hitsuji", (SHEEP_BACK[0] + 1.0, SHEEP_BACK[1] + 4.0), SHEEP_BACK)
    sticking_dropping("game_birdpoop2_hitsuji", sheep_back, "birdpoop2_2-1_hitsuji", False)


# --- the dwarf ----------------------------------------------------------------------------

def dwarf():
    p = Puppet("game_dwarf")
    feet = (-3.35, MAT_Y - 0.2)  # on the floor in front of the mat's left end
    x, y = feet
    cap, cap_dark, coat, coat_dark = "#E0524A", "#B53A35", "#7FA564", "#5E8449"
    skin, beard, boot = "#F4C9A8", "#F8F4EC", "#6B4A38"
    p.part("legs", 0, path(union(ellipse((x - 0.14, y + 0.22), 0.11, 0.22), ellipse((x + 0.14, y + 0.22), 0.11, 0.22))),
           color(coat_dark), pivot=feet)
    p.part("boots", 0.1, path(union(ellipse((x - 0.18, y + 0.05), 0.17, 0.08), ellipse((x + 0.2, y + 0.05), 0.17, 0.08))),
           color(boot), parent="legs")
    p.part("body", 1, path(ellipse((x, y + 0.72), 0.36, 0.42)), vgrad(coat, coat_dark, y + 1.1, y + 0.35),
           parent="legs", pivot=(x, y + 0.38))
    p.part("belt", 1.1, {"roundedRect": {"rect": [x - 0.34, y + 0.5, 0.68, 0.09], "radius": 0.04}}, color(boot),
           parent="body")
    for side, dx in (("arm_far", -0.32), ("arm_near", 0.32)):
        p.part(side, 0.9 if side == "arm_far" else 1.3,
               stroke([(x + dx, y + 0.95), (x + dx * 1.35, y + 0.6)], 0.13), color(coat_dark if side == "arm_far" else coat),
               parent="body", pivot=(x + dx, y + 0.95))
    p.part("head", 2, path(ellipse((x, y + 1.28), 0.25, 0.23)), color(skin), parent="body", pivot=(x, y + 1.08))
    p.part("beard", 2.2, path("M {} {} Q {} {} {} {} Q {} {} {} {} Z".format(
        x - 0.24, y + 1.24, x - 0.2, y + 0.78, x, y + 0.68, x + 0.2, y + 0.78, x + 0.24, y + 1.24)),
        color(beard), parent="head")
    p.part("nose", 2.3, path(ellipse((x + 0.02, y + 1.25), 0.08, 0.07)), color("#E89C86"), parent="head")
    p.part("eyes", 2.3, path(union(ellipse((x - 0.09, y + 1.34), 0.03, 0.04), ellipse((x + 0.11, y + 1.34), 0.03, 0.04))),
           color(INK), parent="head")
    p.part("cap", 2.4, path("M {} {} Q {} {} {} {} Q {} {} {} {} Z".format(
        x - 0.27, y + 1.38, x - 0.1, y + 2.2, x + 0.3, y + 2.05, x + 0.12, y + 1.7, x + 0.27, y + 1.38)),
        vgrad(cap, cap_dark, y + 2.1, y + 1.38), parent="head", pivot=(x, y + 1.4))
    p.part("pompom", 2.45, path(ellipse((x + 0.3, y + 2.05), 0.07, 0.07)), color(beard), parent="cap")

    p.pose("idle")
    p.pose("idle_sway", body=move(rotate=3), cap=move(rotate=-6))
    p.pose("bow_half", body=move(rotate=-25), head=move(rotate=-10), arm_near=move(rotate=40), arm_far=move(rotate=30),
           cap=move(rotate=-12))
    p.pose("bow", body=move(rotate=-50, scale=[1.0, 0.95]), head=move(rotate=-15), arm_near=move(rotate=80),
           arm_far=move(rotate=70), cap=move(rotate=-20))
    p.pose("swing_left", body=move(rotate=-40, translate=(-0.08, 0)), legs=move(rotate=6), cap=move(rotate=20),
           arm_near=move(rotate=90))
    p.pose("swing_right", body=move(rotate=-44, translate=(0.08, 0)), legs=move(rotate=-6), cap=move(rotate=-10),
           arm_near=move(rotate=60))
    p.pose("step_up", legs=move(translate=(0, 0.08), rotate=4), body=move(rotate=-10), cap=move(rotate=8))
    p.clip("dwarf_0_loop", [(0, "idle", "InOutSine"), (0.5, "idle_sway", "InOutSine")], loop=True)
    p.clip("dwarf_1_transition", [(0, "idle", "InOutSine"), (0.5, "bow_half", "InOutSine"), (1, "bow")], loop=False)
    p.clip("dwarf_2_loop", [(0, "swing_left", "InOutSine"), (0.5, "swing_right", "InOutSine")], loop=True)
    p.clip("dwarf_3_transition", [(0, "bow", "OutQuad"), (0.5, "step_up", "InOutSine"), (1, "idle")], loop=False)
    p.write()


if __name__ == "__main__":
    mouse()
    elephant()
    bird_and_droppings()
    dwarf()
