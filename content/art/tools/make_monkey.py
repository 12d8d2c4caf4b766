#!/usr/bin/env python3
"""Writes the monkeys' puppets: content/art/game_monkey.puppet.json (the arriving monkey, the
staying monkey with the long nose and the monkey that follows the dog's sit-ups share it) and
content/art/game_monkey_nose.puppet.json (the long nose, drawn on a node of its own so the
game can stretch it). Run by hand after a change and commit the outputs.

    python3 content/art/tools/make_monkey.py

Dusty lilac fur, a peach face and a big pink nose, the monkeys' signature; they face left
toward the dog, their feet on y = 0 at the node. The nose node sits at NOSE_BASE below the
node and grows to the left; in the states where the game stretches it, the puppet's own nose
is hidden.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from puppet import Puppet, hidden, vgrad  # noqa: E402
from shapes import ellipse, fluffy, union  # noqa: E402

FUR_TOP, FUR_BOTTOM = "#B297BD", "#7E6390"
FACE = "#F6D2B4"
NOSE_TOP, NOSE_BOTTOM = "#F3A0A0", "#D86C78"
DARK = "#3B2F2A"
NOSE_BASE = (-0.5, 1.12)  # where the game's nose node sits, in puppet space


def monkey():
    p = Puppet()
    p.part("shadow", {"ellipse": {"centre": [0, -0.03], "radius": [0.6, 0.08]}}, "#00000022", z=-2)
    p.part("root", {"ellipse": {"centre": [0, 0], "radius": 0.01}}, "#00000000", pivot=(0, 0), z=-1)
    p.part("tail", {"stroke": {"points": [[0.35, 0.45], [0.8, 0.55], [0.95, 0.95], [0.7, 1.15], [0.6, 0.95]],
                               "width": 0.09}}, FUR_BOTTOM, parent="root", pivot=(0.35, 0.45), z=-0.5)
    p.part("leg_back", {"roundedRect": {"rect": [0.05, 0, 0.2, 0.5], "radius": 0.09}}, FUR_BOTTOM, parent="root",
           pivot=(0.15, 0.45), z=0)
    p.part("leg_front", {"roundedRect": {"rect": [-0.25, 0, 0.2, 0.5], "radius": 0.09}}, FUR_BOTTOM, parent="root",
           pivot=(-0.15, 0.45), z=0.2)
    p.part("body", {"path": fluffy((0, 0.7), 0.4, 0.38, 10, 0.05)}, vgrad(FUR_TOP, FUR_BOTTOM, 1.1, 0.3),
           parent="root", pivot=(0, 0.4), z=0.5)
    p.part("belly", {"ellipse": {"centre": [-0.08, 0.65], "radius": [0.24, 0.25]}}, FACE, parent="body", z=0.6)
    p.part("arm_back", {"roundedRect": {"rect": [0.15, 0.35, 0.16, 0.5], "radius": 0.08}}, FUR_BOTTOM, parent="body",
           pivot=(0.23, 0.82), z=0.4)
    p.part("head", {"path": fluffy((-0.1, 1.25), 0.38, 0.36, 12, 0.04)}, vgrad(FUR_TOP, FUR_BOTTOM, 1.6, 0.9),
           parent="body", pivot=(-0.05, 0.95), z=1)
    p.part("ear", {"ellipse": {"centre": [0.25, 1.32], "radius": [0.13, 0.15]}}, FACE, parent="head", z=0.9)
    p.part("face", {"path": union(ellipse((-0.25, 1.27), 0.2, 0.18), ellipse((-0.2, 1.1), 0.26, 0.16))}, FACE,
           parent="head", z=1.1)
    p.part("eye", {"ellipse": {"centre": [-0.33, 1.3], "radius": [0.05, 0.065]}}, DARK, parent="head", z=1.2)
    p.part("eye_shine", {"ellipse": {"centre": [-0.34, 1.33], "radius": 0.018}}, "#FFFFFF", parent="eye", z=1.3)
    p.part("eye_squeeze", {"stroke": {"points": [[-0.4, 1.33], [-0.32, 1.28], [-0.4, 1.24]], "width": 0.035}}, DARK,
           parent="head", z=1.2)
    p.part("mouth", {"stroke": {"points": [[-0.35, 1.0], [-0.25, 0.96], [-0.15, 1.0]], "width": 0.03}}, DARK,
           parent="head", z=1.2)
    p.part("nose", {"ellipse": {"centre": [NOSE_BASE[0] - 0.12, NOSE_BASE[1]], "radius": [0.17, 0.11]}},
           vgrad(NOSE_TOP, NOSE_BOTTOM, NOSE_BASE[1] + 0.11, NOSE_BASE[1] - 0.11), parent="head", z=1.4)
    p.part("arm", {"roundedRect": {"rect": [-0.32, 0.35, 0.16, 0.5], "radius": 0.08}}, FUR_BOTTOM, parent="body",
           pivot=(-0.24, 0.82), z=1.5)
    p.part("hand", {"ellipse": {"centre": [-0.24, 0.37], "radius": 0.09}}, FACE, parent="arm", z=1.6)

    p.pose("rest", hidden("eye_squeeze"))
    p.pose("stretch_nose", {"nose": {"visible": False}}, base="rest")
    p.pose("stand_a", {"arm": {"rotate": -8}, "tail": {"rotate": 6}}, base="stretch_nose")
    p.pose("stand_b", {"arm": {"rotate": 6}, "tail": {"rotate": -8}, "body": {"scale": [1.02, 0.98]},
                       "head": {"rotate": 3}}, base="stretch_nose")
    p.pose("shuffle", {"leg_front": {"rotate": -25}, "root": {"translate": [-0.04, 0.08]}}, base="stand_a")
    walk = {"root": {"translate": [0, 0.1]}, "leg_front": {"rotate": -30}, "leg_back": {"rotate": 25},
            "arm": {"rotate": 35}, "arm_back": {"rotate": -30}, "tail": {"rotate": 12}}
    p.pose("walk_a", walk, base="rest")
    p.pose("walk_b", {"root": {"translate": [0, 0]}, "leg_front": {"rotate": 25}, "leg_back": {"rotate": -25},
                      "arm": {"rotate": -30}, "arm_back": {"rotate": 30}, "tail": {"rotate": -6}}, base="rest")
    # Walking in from the right edge of the stage.
    for i, x in enumerate([4.0, 3.0, 2.0, 1.0, 0.0]):
        p.pose(f"walk_in_{i}", {"root": {"translate": [x, 0.1 if i % 2 else 0]}},
               base="walk_a" if i % 2 else "walk_b")
    # The follower: a hop up at the dog's top, arms high.
    p.pose("hop", {"root": {"translate": [0, 0.35], "scale": [0.95, 1.08]}, "arm": {"rotate": -150},
                   "arm_back": {"rotate": 150}, "leg_front": {"rotate": 20}, "leg_back": {"rotate": -20},
                   "eye": {"visible": False}, "eye_squeeze": {"visible": True}}, base="rest")
    p.pose("crouch", {"root": {"scale": [1.08, 0.9]}, "arm": {"rotate": 20}}, base="rest")

    p.clip("walk_in", [(0, "walk_in_0", "Linear"), (0.25, "walk_in_1", "Linear"), (0.5, "walk_in_2", "Linear"),
                       (0.75, "walk_in_3", "Linear"), (1, "walk_in_4")], loop=False)
    p.clip("stand", [(0, "stand_a", "InOutSine"), (0.5, "stand_b", "InOutSine"), (1, "stand_a")], loop=True)
    p.clip("stay", [(0, "stand_a", "InOutSine"), (0.3, "stand_b", "InOutSine"), (0.48, "shuffle", "InOutSine"),
                    (0.58, "stand_a", "InOutSine"), (0.8, "stand_b", "InOutSine"), (1, "stand_a")], loop=True)
    p.clip("follow_wait", [(0, "rest", "InOutSine"), (0.5, "crouch", "InOutSine"), (1, "rest")], loop=True)
    p.clip("follow_in", [(0, "crouch", "OutBack"), (0.4, "hop", "InOutSine"), (1, "hop")], loop=False)
    p.clip("follow_out", [(0, "hop", "InQuad"), (0.5, "crouch", "OutBack"), (1, "rest")], loop=False)

    for state, clip in [("game_monkey_new_enter_00", "walk_in"), ("game_monkey_new_enter_01", "stand"),
                        ("game_monkey_new_A_stay", "stay"), ("game_monkey_B_walk", "walk_in"),
                        ("game_monkey_B_out", "follow_out"), ("game_monkey_B_in", "follow_in")]:
        p.state(state, clip)
    return p


def nose():
    p = Puppet()
    p.part("nose", {"ellipse": {"centre": [-0.15, 0], "radius": [0.17, 0.11]}},
           vgrad(NOSE_TOP, NOSE_BOTTOM, 0.11, -0.11))
    p.part("shine", {"ellipse": {"centre": [-0.17, 0.05], "radius": [0.08, 0.025]}}, "#FFFFFF88", parent="nose", z=1)
    return p


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    monkey().write(os.path.join(out, "game_monkey.puppet.json"))
    nose().write(os.path.join(out, "game_monkey_nose.puppet.json"))


if __name__ == "__main__":
    main()
