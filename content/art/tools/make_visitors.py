#!/usr/bin/env python3
"""Writes the unlockable visitors' puppets into content/art: the mouse (game_mouse), the bird
and its droppings (game_bird, birdpoop1, birdpoop2), the dwarf (game_dwarf) and the elephant
(game_elephant). Run by hand after a change and commit the outputs: the game reads only the
JSON files.

    python3 content/art/tools/make_visitors.py

Each visitor is drawn in the same flat, round style as the dog, with one signature colour:
the mouse lavender grey with pink ears, the bird sky blue, the dwarf a red cap and a moss
coat, the elephant a soft lilac grey. Every animation state of a visitor's graph has a clip of
its own name (or a state-map entry naming one).

The dog's landmarks are taken from its puppet (content/art/tools/make_igaguri.py), scaled as
it scales them, so a visitor that sits on the dog sits where the dog is drawn.
"""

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


if __name__ == "__main__":
    mouse()
