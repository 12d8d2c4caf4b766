#!/usr/bin/env python3
"""Writes the turtle's puppet, content/art/game_turtle.puppet.json: the turtle itself
("game_turtle_01") and its arrival ("game_turtle_add") share it, with a clip for every state of
both graphs. Run by hand after a change and commit the output.

    python3 content/art/tools/make_turtle.py

A leaf-green shell with a darker pattern and a pale rim, olive skin, facing right toward the
dog, standing on the floor in front of the mat with its feet on y = -0.45 below the node. Its
exercise: the head and legs come out of the shell, it gets up on its hind legs, throws its arms
open with a grin, and pulls everything back into the shell again. The arrival drops it in from
above with a bounce.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from puppet import Puppet, hidden, vgrad  # noqa: E402
from shapes import ellipse, star, union  # noqa: E402

SHELL_TOP, SHELL_BOTTOM = "#8CC46E", "#4F8E45"
PATTERN = "#3F7A3A"
RIM = "#D9C07A"
SKIN = "#C7D27E"
SKIN_DARK = "#9BAA55"
DARK = "#3B2F2A"


def build():
    p = Puppet()
    p.part("shadow", {"ellipse": {"centre": [0, -0.48], "radius": [0.85, 0.1]}}, "#00000022", z=-2)
    # Everything but the shadow hangs from the root, which the arrival moves.
    p.part("root", {"ellipse": {"centre": [0, -0.45], "radius": 0.01}}, "#00000000", pivot=(0, -0.45), z=-1)
    p.part("shell", {"path": "M -0.8 -0.25 C -0.8 0.45 -0.35 0.75 0.05 0.75 C 0.5 0.75 0.85 0.45 0.85 -0.25 Z"},
           vgrad(SHELL_TOP, SHELL_BOTTOM, 0.75, -0.25), parent="root", pivot=(-0.6, -0.3), z=1)
    p.part("pattern", {"path": union(
        "M -0.35 0.15 L -0.15 0.42 L 0.2 0.42 L 0.4 0.15 L 0.2 -0.08 L -0.15 -0.08 Z",
        ellipse((-0.6, 0.05), 0.1, 0.14), ellipse((0.63, 0.05), 0.1, 0.14), ellipse((0.03, 0.62), 0.14, 0.07))},
        PATTERN, parent="shell", z=1.1)
    p.part("rim", {"roundedRect": {"rect": [-0.88, -0.34, 1.8, 0.16], "radius": 0.08}}, RIM, parent="shell",
           pivot=(0, -0.34), z=1.2)
    p.part("leg_back", {"ellipse": {"centre": [-0.55, -0.38], "radius": [0.14, 0.12]}}, SKIN_DARK, parent="shell",
           pivot=(-0.55, -0.3), z=0.5)
    p.part("leg_front", {"ellipse": {"centre": [0.55, -0.38], "radius": [0.14, 0.12]}}, SKIN_DARK, parent="shell",
           pivot=(0.55, -0.3), z=0.5)
    p.part("arm", {"ellipse": {"centre": [0.72, -0.12], "radius": [0.22, 0.09]}}, SKIN, parent="shell",
           pivot=(0.6, -0.12), z=1.5)
    p.part("tail", {"path": "M -0.82 -0.2 L -1.05 -0.3 L -0.8 -0.32 Z"}, SKIN_DARK, parent="shell", z=0.4)
    p.part("neck", {"roundedRect": {"rect": [0.7, -0.2, 0.35, 0.2], "radius": 0.1}}, SKIN, parent="shell",
           pivot=(0.75, -0.1), z=0.6)
    p.part("head", {"ellipse": {"centre": [1.15, 0.02], "radius": [0.27, 0.23]}}, vgrad(SKIN, SKIN_DARK, 0.25, -0.2),
           parent="neck", pivot=(0.95, -0.05), z=0.7)
    p.part("eye", {"ellipse": {"centre": [1.22, 0.1], "radius": [0.05, 0.065]}}, DARK, parent="head", z=0.8)
    p.part("eye_shine", {"ellipse": {"centre": [1.21, 0.13], "radius": 0.018}}, "#FFFFFF", parent="eye", z=0.9)
    p.part("eye_happy", {"stroke": {"points": [[1.17, 0.09], [1.22, 0.14], [1.27, 0.09]], "width": 0.035}}, DARK,
           parent="head", z=0.8)
    p.part("mouth", {"stroke": {"points": [[1.26, -0.06], [1.33, -0.09], [1.4, -0.05]], "width": 0.03}}, DARK,
           parent="head", z=0.8)
    p.part("grin", {"path": "M 1.2 -0.05 Q 1.32 -0.2 1.42 -0.04 Z"}, "#8A3B3B", parent="head", z=0.8)
    p.part("zzz", {"path": union(star((1.0, 0.7), 0.07), star((1.15, 0.9), 0.05))}, "#FFFFFFCC", parent="root", z=2)
    p.part("sparkle", {"path": union(star((1.5, 0.6), 0.12), star((-0.9, 0.85), 0.09), star((0.2, 1.2), 0.1))},
           "#FFE07A", parent="root", z=2)

    out = ["neck", "leg_back", "leg_front", "arm", "tail"]
    fx = hidden("eye_happy", "grin", "sparkle", "zzz")
    # Tucked in: only the shell, breathing, and a sleepy sparkle of a snore.
    p.pose("rest", fx)
    p.pose("tucked", dict(hidden(*out), **hidden("eye_happy", "grin", "sparkle")), base="rest")
    p.pose("tucked_breath", {"shell": {"scale": [1.02, 0.97]}, "zzz": {"translate": [0.08, 0.12],
                                                                         "tint": "#FFFFFF55"}}, base="tucked")
    # Out of the shell, looking round.
    p.pose("out", {"neck": {"rotate": 10}}, base="rest")
    # Up on its hind legs, the shell upright.
    # Its pale belly plate faces the room as it stands.
    stand = {"shell": {"rotate": 62, "translate": [0.1, 0.15]}, "neck": {"rotate": -50}, "leg_front": {"rotate": -40},
             "arm": {"rotate": 20}, "rim": {"scale": [0.9, 3.2]}}
    p.pose("stand", stand, base="rest")
    # Arms thrown open with a grin.
    p.pose("open_a", {"arm": {"rotate": 110, "scale": [1.3, 1]}, "neck": {"rotate": -58}, "mouth": {"visible": False},
                      "grin": {"visible": True}, "eye": {"visible": False}, "eye_happy": {"visible": True},
                      "sparkle": {"visible": True}}, base="stand")
    p.pose("open_b", {"arm": {"rotate": 80, "scale": [1.3, 1]}, "shell": {"rotate": 58, "translate": [0.1, 0.2]},
                      "sparkle": {"visible": True, "scale": 1.2, "tint": "#FFFFFF99"}}, base="open_a")
    # Squeezing back in: the shell squashed, the head half hidden.
    p.pose("closing", {"neck": {"scale": [0.4, 0.6]}, "arm": {"scale": 0.4}, "shell": {"scale": [1.05, 0.9]}},
           base="rest")
    # The arrival: high above, turning, then the landing squash.
    p.pose("falling", {"root": {"translate": [0, 7.5], "rotate": 40}, "shadow": {"scale": 0.3}}, base="tucked")
    p.pose("landed", {"root": {"scale": [1.2, 0.8]}, "zzz": {"visible": False}}, base="tucked")
    p.pose("bounce", {"root": {"translate": [0, 0.45], "scale": [0.92, 1.08]}, "zzz": {"visible": False}},
           base="tucked")

    p.clip("tucked", [(0, "tucked", "InOutSine"), (0.5, "tucked_breath", "InOutSine"), (1, "tucked")], loop=True)
    p.clip("come_out", [(0, "tucked", "OutBack"), (0.6, "out", "InOutSine"), (1, "out")], loop=False)
    p.clip("stand_up", [(0, "out", "OutBack"), (1, "stand")], loop=False)
    p.clip("open", [(0, "open_a", "InOutSine"), (0.5, "open_b", "InOutSine"), (1, "open_a")], loop=True)
    p.clip("close", [(0, "stand", "InQuad"), (1, "closing")], loop=False)
    p.clip("close_end", [(0, "closing", "OutBack"), (1, "tucked")], loop=False)
    p.clip("auto_open", [(0, "tucked", "OutBack"), (0.15, "out", "InOutSine"), (0.3, "stand", "OutBack"),
                         (0.45, "open_a", "InOutSine"), (0.75, "open_b", "InOutSine"), (1, "open_a")], loop=False)
    p.clip("drop", [(0, "falling", "InQuad"), (0.55, "landed", "OutQuad"), (0.75, "bounce", "InQuad"),
                    (0.9, "landed", "OutBack"), (1, "tucked")], loop=False)

    for state, clip in [("game_turtle_01", "tucked"), ("game_turtle_02", "come_out"), ("game_turtle_02_1", "stand_up"),
                        ("game_turtle_02_2", "open"), ("game_turtle_03", "close"), ("game_turtle_03_end", "close_end"),
                        ("turtle_auto_stay", "tucked"), ("turtle_auto_02_2", "auto_open"), ("turtle_auto_03", "close"),
                        ("game_turtle_add_01", "drop"), ("game_turtle_add_02", "tucked")]:
        p.state(state, clip)
    return p


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    build().write(os.path.join(out, "game_turtle.puppet.json"))


if __name__ == "__main__":
    main()
