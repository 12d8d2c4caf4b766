#!/usr/bin/env python3
"""Writes the seal's puppet, content/art/game_ashika.puppet.json: one seal for both of its
nodes (the sliding seal and the main seal), with a clip for every state of both graphs.
Run by hand after a change and commit the output: the game loads the JSON, never this script.

    python3 content/art/tools/make_ashika.py

The seal faces left (it comes in from the right), its belly on y = -0.55 below the node, so
at its place (2.17, 0.066) it lies on the floor just behind the mat, right of the dog's head.
Slate blue with a pale belly and a coral beach ball, the seal's signature: it slides on its
belly with speed lines and splashes, swims with paddling flippers, and in place rears up with
the ball on its nose whenever the dog reaches the top.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from puppet import Puppet, hidden, vgrad  # noqa: E402
from shapes import drop, ellipse, union  # noqa: E402

SKIN_TOP, SKIN_BOTTOM = "#8FA6BC", "#5E7790"
BELLY = "#D5DFE8"
DARK = "#3B2F2A"
BALL = "#F08A6C"
BALL_STRIPE = "#FFF4E6"
SPLASH = "#9AD3EE"


def build():
    p = Puppet()
    p.part("shadow", {"ellipse": {"centre": [0.15, -0.58], "radius": [1.3, 0.12]}}, "#00000022", z=-1)
    p.part("body", {"path": (
        "M -0.55 0.25 C -0.2 0.55 0.6 0.4 1.05 0.05 C 1.35 -0.2 1.55 -0.45 1.75 -0.5 "
        "C 1.5 -0.6 0.9 -0.58 0.2 -0.58 C -0.4 -0.58 -0.75 -0.45 -0.8 -0.15 C -0.82 0.05 -0.7 0.18 -0.55 0.25 Z")},
        vgrad(SKIN_TOP, SKIN_BOTTOM, 0.45, -0.6), pivot=(1.2, -0.5))
    p.part("belly", {"path": "M -0.7 -0.25 C -0.5 -0.5 0.3 -0.56 0.9 -0.5 C 0.4 -0.42 -0.3 -0.35 -0.7 -0.25 Z"},
           BELLY, parent="body", z=0.1)
    p.part("tail", {"path": union(ellipse((1.95, -0.38), 0.32, 0.12, 35), ellipse((1.95, -0.62), 0.32, 0.12, -25))},
           SKIN_BOTTOM, parent="body", pivot=(1.7, -0.5), z=-0.1)
    p.part("flipper_far", {"path": ellipse((0.05, -0.45), 0.3, 0.11, -20)}, SKIN_BOTTOM, parent="body",
           pivot=(-0.2, -0.3), z=-0.2)
    p.part("head", {"ellipse": {"centre": [-0.75, 0.55], "radius": [0.5, 0.45]}},
           vgrad(SKIN_TOP, SKIN_BOTTOM, 1.0, 0.1), parent="body", pivot=(-0.5, 0.15), z=0.3)
    p.part("snout", {"ellipse": {"centre": [-1.18, 0.42], "radius": [0.26, 0.19]}}, BELLY, parent="head", z=0.4)
    p.part("nose", {"ellipse": {"centre": [-1.38, 0.5], "radius": [0.09, 0.07]}}, DARK, parent="head", z=0.5)
    p.part("whiskers", {"stroke": {"points": [[-1.2, 0.38], [-1.5, 0.3]], "width": 0.025}}, DARK, parent="head", z=0.5)
    p.part("whiskers2", {"stroke": {"points": [[-1.2, 0.44], [-1.52, 0.46]], "width": 0.025}}, DARK, parent="head",
           z=0.5)
    p.part("eye", {"ellipse": {"centre": [-0.86, 0.7], "radius": [0.085, 0.1]}}, DARK, parent="head", z=0.5)
    p.part("eye_shine", {"ellipse": {"centre": [-0.88, 0.74], "radius": 0.03}}, "#FFFFFF", parent="eye", z=0.6)
    p.part("eye_happy", {"stroke": {"points": [[-0.96, 0.68], [-0.86, 0.76], [-0.76, 0.68]], "width": 0.05}}, DARK,
           parent="head", z=0.5)
    p.part("blush", {"ellipse": {"centre": [-0.72, 0.45], "radius": [0.11, 0.06]}}, "#F4A08A99", parent="head", z=0.5)
    p.part("flipper", {"path": ellipse((-0.1, -0.4), 0.34, 0.12, -25)}, SKIN_BOTTOM, parent="body",
           pivot=(-0.35, -0.28), z=0.6)
    p.part("ball", {"ellipse": {"centre": [-1.38, 0.98], "radius": 0.3}}, BALL, parent="head", pivot=(-1.38, 0.68),
           z=0.7)
    p.part("ball_stripe", {"path": "M -1.38 1.28 C -1.5 1.1 -1.5 0.86 -1.38 0.68 C -1.3 0.86 -1.3 1.1 -1.38 1.28 Z"},
           BALL_STRIPE, parent="ball", z=0.8)
    p.part("speed_lines", {"stroke": {"points": [[1.2, 0.45], [2.6, 0.45]], "width": 0.06}}, "#FFFFFFAA", z=-0.5)
    p.part("speed_lines2", {"stroke": {"points": [[1.9, 0.1], [3.0, 0.1]], "width": 0.06}}, "#FFFFFFAA", z=-0.5)
    p.part("splash", {"path": union(drop((-1.2, -0.25), 0.12, 40), drop((-1.0, -0.15), 0.09, 10),
                                    drop((1.9, -0.2), 0.1, -30))}, SPLASH, z=0.9)

    fx = hidden("ball", "speed_lines", "speed_lines2", "splash", "eye_happy")
    calm = dict(fx)
    p.pose("rest", calm)
    p.pose("wait_a", {"head": {"rotate": -6}, "tail": {"rotate": 12}, "flipper": {"rotate": -10}}, base="rest")
    p.pose("wait_b", {"head": {"rotate": 8, "translate": [0, 0.04]}, "tail": {"rotate": -8},
                      "flipper": {"rotate": 18}}, base="rest")
    # Setting off: a crouch with the head down, about to push.
    p.pose("push", {"body": {"scale": [1.06, 0.9]}, "head": {"rotate": 14, "translate": [0.05, -0.08]},
                    "flipper": {"rotate": 35}, "flipper_far": {"rotate": 30}, "tail": {"rotate": 20}}, base="rest")
    # Belly sliding: stretched flat, chin up, flippers tucked back, speed lines and splashes.
    slide = {"body": {"scale": [1.12, 0.88]}, "head": {"rotate": -12, "translate": [-0.08, 0.02]},
             "flipper": {"rotate": 70}, "flipper_far": {"rotate": 65}, "tail": {"rotate": -10},
             "speed_lines": {"visible": True}, "speed_lines2": {"visible": True}, "splash": {"visible": True},
             "eye": {"visible": False}, "eye_happy": {"visible": True}}
    p.pose("slide_a", slide, base="rest")
    p.pose("slide_b", {"splash": {"translate": [0.12, 0.06], "scale": 1.15}, "speed_lines": {"translate": [0.3, 0]},
                       "speed_lines2": {"translate": [-0.2, 0]}, "tail": {"rotate": 6}}, base="slide_a")
    # Swimming over the floor: the body rolls, the flippers paddle.
    p.pose("swim_a", {"body": {"rotate": -4}, "flipper": {"rotate": -18}, "flipper_far": {"rotate": 15},
                      "tail": {"rotate": 18}, "head": {"rotate": -6}, "splash": {"visible": True}}, base="rest")
    p.pose("swim_b", {"body": {"rotate": 3}, "flipper": {"rotate": 20}, "flipper_far": {"rotate": -15},
                      "tail": {"rotate": -14}, "head": {"rotate": 4}, "splash": {"visible": False}}, base="rest")
    # In place: a proud seal, the ball at its side.
    p.pose("stay_a", {"head": {"rotate": -10}, "flipper": {"rotate": -20}}, base="rest")
    p.pose("stay_b", {"head": {"rotate": -4, "translate": [0, 0.03]}, "flipper": {"rotate": 5}}, base="rest")
    # Its own exercise: rearing up with the ball balanced on its nose, flipper waving.
    p.pose("rear", {"body": {"rotate": -28, "scale": [0.95, 1.08]}, "head": {"rotate": 20},
                    "flipper": {"rotate": -75}, "tail": {"rotate": 25}, "ball": {"visible": True},
                    "eye": {"visible": False}, "eye_happy": {"visible": True}}, base="rest")
    p.pose("rear_half", {"body": {"rotate": -14}, "head": {"rotate": 8}, "flipper": {"rotate": -40},
                         "ball": {"visible": True, "translate": [0.05, 0.25]}}, base="rest")

    p.clip("slide_wait", [(0, "wait_a", "InOutSine"), (0.5, "wait_b", "InOutSine"), (1, "wait_a")], loop=True)
    p.clip("slide_push", [(0, "push", "InQuad"), (0.25, "push", "OutQuad"), (1, "slide_a")], loop=False)
    p.clip("slide", [(0, "slide_a", "InOutSine"), (0.5, "slide_b", "InOutSine"), (1, "slide_a")], loop=True)
    p.clip("swim_wait", [(0, "wait_a", "InOutSine"), (0.5, "wait_b", "InOutSine"), (1, "wait_a")], loop=True)
    p.clip("swim_push", [(0, "push", "InQuad"), (0.25, "push", "OutQuad"), (1, "swim_a")], loop=False)
    p.clip("swim", [(0, "swim_a", "InOutSine"), (0.5, "swim_b", "InOutSine"), (1, "swim_a")], loop=True)
    p.clip("stay", [(0, "stay_a", "InOutSine"), (0.5, "stay_b", "InOutSine"), (1, "stay_a")], loop=True)
    p.clip("exercise", [(0, "stay_a", "OutQuad"), (0.5, "rear_half", "OutBack"), (1, "rear")], loop=False)

    for state, clip in [("game_ashika_add_1_00", "slide_wait"), ("game_ashika_add_1_01", "slide_push"),
                        ("game_ashika_add_1_02", "slide"), ("game_ashika_add_2_00", "swim_wait"),
                        ("game_ashika_add_2_01", "swim_push"), ("game_ashika_add_2_02", "swim"),
                        ("game_ashika 1", "stay"), ("game_ashika 2", "exercise")]:
        p.state(state, clip)
    return p


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    build().write(os.path.join(out, "game_ashika.puppet.json"))


if __name__ == "__main__":
    main()
