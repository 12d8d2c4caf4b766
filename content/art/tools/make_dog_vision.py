#!/usr/bin/env python3
"""Writes the dog vision's puppets: content/art/dogVision_room.puppet.json (the room seen from
the mat, behind everything), content/art/dogVision.puppet.json (in front of the figures: the
dog's own knees and paws, the edges of its eyelids, flying sweat; it follows the view's rise),
content/art/dogVision_figures.puppet.json (the figures in the view, one look each:
"girl", "sheep", "dog", "dogko", "gorilla") and content/art/dogVision_icon.puppet.json (the
blinking eye icon). Run by hand after a change and commit the outputs.

    python3 content/art/tools/make_dog_vision.py

The view is larger than the stage, so the tilt of 13.5 degrees and the trembling never show
an edge. Lying, the dog sees its knees low at the bottom and the room beyond them; at the top
of a rise the knees come up close, the eyelids narrow with effort and sweat flies.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from puppet import Puppet, hidden, vgrad  # noqa: E402
from shapes import drop, ellipse, fluffy, star, union  # noqa: E402

DARK = "#3B2F2A"
COAT_TOP, COAT_BOTTOM = "#C98A52", "#8E5A31"


def rect(x, y, w, h):
    return {"path": f"M {x} {y} L {x + w} {y} L {x + w} {y + h} L {x} {y + h} Z"}


def room():
    p = Puppet()
    p.part("wall", rect(-14, -2, 28, 12), vgrad("#FBF1DF", "#EEDCC0", 8, -2), z=0)
    p.part("stripes", {"path": union(*[rect(x, -2, 0.7, 12)["path"] for x in range(-14, 14, 2)])}, "#F3E3C866",
           z=0.1)
    p.part("window", {"roundedRect": {"rect": [-7.5, 0.8, 4.5, 3.6], "radius": 0.15}}, vgrad("#CFEAF4", "#EAF6F8", 4.4,
                                                                                           0.8), z=0.2)
    p.part("curtain", {"path": union(rect(-8.2, 0.3, 1.0, 4.5)["path"], rect(-3.3, 0.3, 1.0, 4.5)["path"])},
           vgrad("#F7B198", "#EE8B73", 4.8, 0.3), z=0.3)
    p.part("floor", rect(-14, -10, 28, 8), vgrad("#E9CFA5", "#D9B98A", -2, -10), z=0.5)
    p.part("boards", {"path": union(*[rect(-14, y, 28, 0.05)["path"] for y in (-2.6, -3.5, -4.8, -6.5)])}, "#C9A77A",
           z=0.6)
    p.part("mat", {"path": "M -6 -10 L -2.6 -3.2 L 2.6 -3.2 L 6 -10 Z"}, vgrad("#A8E0C8", "#78C2A4", -3.2, -10), z=0.7)
    return p


def view():
    p = Puppet()
    # The dog's own legs: knees up, paws resting on them.
    p.part("knees", {"path": union(ellipse((-1.7, -4.4), 1.5, 2.0, 12), ellipse((1.7, -4.4), 1.5, 2.0, -12))},
           vgrad(COAT_TOP, COAT_BOTTOM, -2.4, -6.5), pivot=(0, -7), z=3)
    p.part("paws", {"path": union(ellipse((-1.0, -3.0), 0.55, 0.4), ellipse((1.0, -3.0), 0.55, 0.4))}, "#F2D7B0",
           parent="knees", z=3.1)
    p.part("toes", {"path": union(*[ellipse((x, -2.72), 0.09, 0.07) for x in (-1.25, -1.0, -0.75, 0.75, 1.0, 1.25)])},
           "#D9B48A", parent="paws", z=3.2)
    p.part("sweat", {"path": union(drop((-3.6, -1.2), 0.22, 30), drop((3.8, -0.6), 0.2, -30), drop((2.9, -2.0), 0.15))},
           "#9AD3EE", z=3.5)
    # The eyelids: soft dark bands at the top and bottom of the view.
    p.part("lid_top", {"path": "M -14 10 L 14 10 L 14 6.2 C 6 4.6 -6 4.6 -14 6.2 Z"}, "#3B2F2AD0", pivot=(0, 10),
           z=4)
    p.part("lid_bottom", {"path": "M -14 -10 L 14 -10 L 14 -6.6 C 6 -5.2 -6 -5.2 -14 -6.6 Z"}, "#3B2F2AD0",
           pivot=(0, -10), z=4)

    p.pose("rest", hidden("sweat"))
    p.pose("lying_b", {"knees": {"translate": [0, 0.08]}, "lid_top": {"translate": [0, -0.1]}}, base="rest")
    # Up: the knees close, the eyes narrowed with effort.
    p.pose("up", {"knees": {"translate": [0, 1.6], "scale": 1.15}, "lid_top": {"translate": [0, -1.1]},
                  "lid_bottom": {"translate": [0, 1.0]}, "sweat": {"visible": True}}, base="rest")
    p.clip("lying", [(0, "rest", "InOutSine"), (0.5, "lying_b", "InOutSine"), (1, "rest")], loop=True)
    p.clip("rise", [(0, "rest", "InQuad"), (1, "up")], loop=False)
    p.state("dogVision_sheep_in_stay", "lying")
    p.state("dogVision_sheep_in_move", "rise")
    return p


def figures():
    p = Puppet()
    # The girl, waving from the left.
    g = ["girl"]
    p.part("girl_legs", rect(-0.35, -2.2, 0.7, 1.6), "#5A6FA8", looks=g, z=0)
    p.part("girl_body", {"roundedRect": {"rect": [-0.65, -0.8, 1.3, 1.9], "radius": 0.4}},
           vgrad("#FF9F8A", "#E97A68", 1.1, -0.8), looks=g, z=1)
    p.part("girl_arm", {"roundedRect": {"rect": [0.5, 0.4, 0.3, 1.3], "radius": 0.15}}, "#FF9F8A", pivot=(0.6, 0.5),
           looks=g, z=1.1)
    p.part("girl_hair", {"path": union(ellipse((0, 1.85), 0.8, 0.8), ellipse((-0.85, 1.7), 0.3, 0.55, 25))}, "#6B4030",
           looks=g, z=1.5)
    p.part("girl_face", {"ellipse": {"centre": [0.05, 1.7], "radius": [0.62, 0.6]}}, "#F8D5BC", looks=g, z=2)
    p.part("girl_fringe", {"path": "M -0.6 2.0 C -0.3 2.6 0.4 2.6 0.68 2.0 C 0.3 2.2 -0.2 2.2 -0.6 2.0 Z"}, "#6B4030",
           looks=g, z=2.1)
    p.part("girl_eyes", {"path": union(ellipse((-0.18, 1.72), 0.07, 0.09), ellipse((0.28, 1.72), 0.07, 0.09))}, DARK,
           looks=g, z=2.2)
    p.part("girl_smile", {"stroke": {"points": [[-0.1, 1.42], [0.05, 1.33], [0.2, 1.42]], "width": 0.05}}, DARK,
           looks=g, z=2.2)
    # Sheep B's figure, doing its sit-up beside the dog.
    s = ["sheep"]
    p.part("sheep_body", {"path": fluffy((0, 0), 1.1, 0.7, 14, 0.06)}, vgrad("#FFFFFF", "#E4E0D8", 0.7, -0.7),
           pivot=(0.8, -0.5), looks=s, z=1)
    p.part("sheep_head", {"ellipse": {"centre": [-1.05, 0.35], "radius": [0.42, 0.36]}}, "#4A3F3A", parent="sheep_body",
           pivot=(-0.7, 0.1), looks=s, z=1.2)
    p.part("sheep_eyes", {"path": union(ellipse((-1.2, 0.45), 0.06, 0.07), ellipse((-0.92, 0.45), 0.06, 0.07))},
           "#FFFFFF", parent="sheep_head", looks=s, z=1.3)
    p.part("sheep_ear", {"ellipse": {"centre": [-0.75, 0.55], "radius": [0.2, 0.09]}}, "#4A3F3A", parent="sheep_head",
           looks=s, z=1.1)
    p.part("sheep_legs", {"path": union(rect(0.2, -1.1, 0.18, 0.5)["path"], rect(0.6, -1.1, 0.18, 0.5)["path"])},
           "#4A3F3A", looks=s, z=0.5)
    # The other dog and the dogko, its puppy.
    d = ["dog"]
    p.part("dog_head", {"ellipse": {"centre": [0, 0], "radius": [0.9, 0.8]}}, vgrad("#E8C48A", "#C99A5E", 0.8, -0.8),
           looks=d, z=1)
    p.part("dog_ears", {"path": union(ellipse((-0.85, 0.1), 0.3, 0.6, -20), ellipse((0.85, 0.1), 0.3, 0.6, 20))},
           "#A0703E", looks=d, z=0.9)
    p.part("dog_face", {"path": union(ellipse((-0.3, 0.15), 0.09, 0.11), ellipse((0.3, 0.15), 0.09, 0.11),
                                      ellipse((0, -0.2), 0.16, 0.12))}, DARK, looks=d, z=1.2)
    k = ["dogko"]
    p.part("dogko_body", {"ellipse": {"centre": [0.2, -0.3], "radius": [0.5, 0.35]}}, "#F0D2A0", looks=k, z=0.9)
    p.part("dogko_head", {"ellipse": {"centre": [-0.3, 0.1], "radius": [0.4, 0.36]}}, "#F0D2A0",
           pivot=(-0.2, -0.1), looks=k, z=1)
    p.part("dogko_ear", {"ellipse": {"centre": [-0.05, 0.3], "radius": [0.14, 0.24]}}, "#C89A66",
           parent="dogko_head", looks=k, z=1.1)
    p.part("dogko_face", {"path": union(ellipse((-0.45, 0.15), 0.05, 0.06), ellipse((-0.66, 0.02), 0.07, 0.05))}, DARK,
           parent="dogko_head", looks=k, z=1.2)
    p.part("dogko_yap", {"path": union(star((-1.0, 0.4), 0.15), star((-1.15, 0.05), 0.1))}, "#FFE07A",
           parent="dogko_head", looks=k, z=1.3)
    # The gorilla, big and calm at the back.
    r = ["gorilla"]
    p.part("gorilla_body", {"path": fluffy((0, 0), 1.3, 1.5, 12, 0.03)}, vgrad("#5B5560", "#3E3942", 1.5, -1.5),
           looks=r, z=1)
    p.part("gorilla_face", {"ellipse": {"centre": [0, 0.8], "radius": [0.7, 0.6]}}, "#9B8F86", looks=r, z=1.1)
    p.part("gorilla_eyes", {"path": union(ellipse((-0.25, 0.95), 0.08, 0.09), ellipse((0.25, 0.95), 0.08, 0.09),
                                          ellipse((0, 0.6), 0.2, 0.08))}, DARK, looks=r, z=1.2)

    p.pose("rest", hidden("dogko_yap"))
    p.pose("sheep_up", {"sheep_body": {"rotate": -55}, "sheep_head": {"rotate": 40}}, base="rest")
    p.pose("yap", {"dogko_yap": {"visible": True}, "dogko_head": {"rotate": 12, "translate": [0, 0.08]}}, base="rest")
    p.clip("sheep_lying", [(0, "rest")], loop=True)
    p.clip("sheep_rise", [(0, "rest", "InOutSine"), (1, "sheep_up")], loop=False)
    p.clip("dogko", [(0, "rest", "Hold"), (0.3, "yap", "Hold"), (0.45, "rest")], loop=True)
    p.state("dogVision_sheep_in_stay", "sheep_lying")
    p.state("dogVision_sheep_in_move", "sheep_rise")
    p.state("dogVision_dogko", "dogko")
    return p


def icon():
    p = Puppet()
    p.part("ring", {"ellipse": {"centre": [0, 0], "radius": [0.62, 0.4]}}, "#FFFFFFE0")
    p.part("iris", {"ellipse": {"centre": [0, 0], "radius": 0.3}}, "#8E5A31", z=1)
    p.part("pupil", {"ellipse": {"centre": [0, 0], "radius": 0.14}}, DARK, z=2)
    p.part("shine", {"ellipse": {"centre": [0.1, 0.1], "radius": 0.06}}, "#FFFFFF", z=3)
    return p


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    room().write(os.path.join(out, "dogVision_room.puppet.json"))
    view().write(os.path.join(out, "dogVision.puppet.json"))
    figures().write(os.path.join(out, "dogVision_figures.puppet.json"))
    icon().write(os.path.join(out, "dogVision_icon.puppet.json"))


if __name__ == "__main__":
    main()
