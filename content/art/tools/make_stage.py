#!/usr/bin/env python3
"""Writes the stage's puppets: content/art/stage_room.puppet.json (wall, floor, window,
picture, plant) and content/art/stage_mat.puppet.json (the exercise mat). Run by hand after a
change and commit the outputs: the game loads the JSON files, never this script.

    python3 content/art/tools/make_stage.py

A side view of a small room in world units: the stage is x -9.6..9.6, y -5.4..5.4; the wall
meets the floor at y = -0.5 and the mat lies across the centre with its top face around
y = -1.5, where the dog's back rests. The left of the mat (sheep B at (-5.3, -1.39)), the
space above the dog's head (the seal at (2.17, 0.07)) and the top centre (the count) stay
clear of furniture. Neither puppet moves: they are drawn in their rest pose.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfile import write  # noqa: E402
from shapes import ellipse, fluffy, union  # noqa: E402

FLOOR_Y = -0.5
# Wall and floor reach past the stage on both sides as far as the widest picture shown without
# bars (2.2:1, 11.9 units either side at zoom 1) and a phone's camera looking aside, so neither
# shows the room's edge; the furniture stays on the stage. STRIPE_X0 keeps the stripes and board
# ends where they were when the room ended at the stage's edge.
W, H = 12.6, 5.7
STRIPE_X0 = -9.9


def rect(x, y, w, h):
    return f"M {x} {y} L {x + w} {y} L {x + w} {y + h} L {x} {y + h} Z"


def rrect(x, y, w, h, r):
    return {"roundedRect": {"rect": [x, y, w, h], "radius": r}}


def vgrad(top, bottom, y_top, y_bottom):
    return {"gradient": {"from": top, "to": bottom, "start": [0, y_top], "end": [0, y_bottom]}}


class Puppet:
    def __init__(self):
        self.parts = []

    def add(self, name, z, shape, fill):
        p = {"name": name, "z": z}
        p.update(shape)
        p.update(fill)
        self.parts.append(p)

    def data(self):
        return {"parts": self.parts, "poses": {"rest": {}}, "clips": {"rest": {"keys": [{"time": 0, "pose": "rest"}]}}}


def room():
    r = Puppet()
    r.add("wall", 0, {"path": rect(-W, FLOOR_Y, 2 * W, H - FLOOR_Y)}, vgrad("#FBF3E4", "#F2E2C6", H, FLOOR_Y))
    stripes = union(*[rect(STRIPE_X0 + 0.45 + 1.3 * i, FLOOR_Y + 1.1, 0.42, H - FLOOR_Y - 1.1) for i in range(-2, 19)])
    r.add("wall_stripes", 0.1, {"path": stripes}, {"color": "#F4E6CC80"})
    r.add("wainscot", 0.2, {"path": rect(-W, FLOOR_Y, 2 * W, 1.1)}, {"color": "#EFDDBE"})
    r.add("chair_rail", 0.3, {"path": rect(-W, FLOOR_Y + 1.05, 2 * W, 0.12)}, {"color": "#E2C9A2"})
    r.add("baseboard", 0.3, {"path": rect(-W, FLOOR_Y - 0.02, 2 * W, 0.22)}, {"color": "#E6CFAA"})

    # Floor boards, seen from a little above: joints closer together toward the wall.
    r.add("floor", 0.4, {"path": rect(-W, -H, 2 * W, H + FLOOR_Y)}, vgrad("#EBD3AC", "#DDBB8C", FLOOR_Y, -H))
    ys = [-0.85, -1.3, -1.95, -2.75, -3.7, -4.85]
    joints = union(*[rect(-W, y, 2 * W, 0.045) for y in ys])
    r.add("floor_joints", 0.5, {"path": joints}, {"color": "#D3AE7E"})
    ends = []
    for row, (y0, y1) in enumerate(zip([FLOOR_Y] + ys, ys)):
        step = 3.4 + 0.9 * row
        x = STRIPE_X0 + (row % 2) * step / 2 + 0.7
        while x - step > -W:
            x -= step
        while x < W:
            ends.append(rect(x, y1, 0.05, y0 - y1))
            x += step
    r.add("board_ends", 0.5, {"path": union(*ends)}, {"color": "#D8B585"})
    # Light from the window, lying on the floor.
    r.add("sunlight", 0.6, {"polygon": [[-7.6, FLOOR_Y], [-3.7, FLOOR_Y], [-2.2, -3.6], [-6.6, -3.6]]},
          {"color": "#FFF9EC50"})

    # Window, upper left, with coral curtains.
    wx, wy, ww, wh = -7.2, 1.25, 3.2, 3.0
    r.add("window_frame", 1, rrect(wx - 0.18, wy - 0.18, ww + 0.36, wh + 0.36, 0.18), {"color": "#FFFDF8"})
    r.add("window_sky", 1.1, rrect(wx, wy, ww, wh, 0.08), vgrad("#BFE4F0", "#E8F6F1", wy + wh, wy))
    clouds = union(fluffy((wx + 0.9, wy + 2.1), 0.55, 0.22, 7, 0.12), fluffy((wx + 2.3, wy + 1.3), 0.45, 0.18, 6, 0.12))
    r.add("window_clouds", 1.2, {"path": clouds}, {"color": "#FFFFFFD8"})
    r.add("window_bars", 1.3, {"path": union(rect(wx + ww / 2 - 0.06, wy, 0.12, wh), rect(wx, wy + wh / 2 - 0.06, ww, 0.12))},
          {"color": "#FFFDF8"})
    r.add("window_sill", 1.4, rrect(wx - 0.4, wy - 0.35, ww + 0.8, 0.22, 0.08), {"color": "#EAD4B0"})
    curtain = lambda x0, x1, x2: (f"M {x0} {wy + wh + 0.35} L {x1} {wy + wh + 0.35} "  # noqa: E731
                                  f"Q {x1 + (x2 - x1) * 0.2} {wy + 1.4} {x2} {wy - 0.1} "
                                  f"Q {(x0 + x2) / 2} {wy - 0.25} {x0} {wy - 0.1} Z")
    r.add("curtains", 1.5, {"path": union(curtain(wx - 0.55, wx + 0.35, wx + 0.15), curtain(wx + ww + 0.55, wx + ww - 0.35,
                                                                                        wx + ww - 0.15))},
          vgrad("#F6AE94", "#EE8F76", wy + wh, wy))
    r.add("curtain_rod", 1.6, rrect(wx - 0.8, wy + wh + 0.3, ww + 1.6, 0.12, 0.06), {"color": "#C99A66"})

    # A framed picture of a bone, right of centre and above the seal's place.
    px, py = 4.6, 2.3
    r.add("picture_frame", 1, rrect(px - 0.9, py - 0.75, 1.8, 1.5, 0.12), {"color": "#C99A66"})
    r.add("picture_paper", 1.1, rrect(px - 0.72, py - 0.57, 1.44, 1.14, 0.06), {"color": "#FFF4E2"})
    bone = union(rect(px - 0.4, py - 0.08, 0.8, 0.16),
                 ellipse((px - 0.42, py + 0.1), 0.13, 0.13), ellipse((px - 0.42, py - 0.1), 0.13, 0.13),
                 ellipse((px + 0.42, py + 0.1), 0.13, 0.13), ellipse((px + 0.42, py - 0.1), 0.13, 0.13))
    r.add("picture_bone", 1.2, {"path": bone}, {"color": "#E8C9A0"})

    # A potted plant in the right corner, standing on the floor in front of the wall.
    cx = 7.7
    leaves = union(ellipse((cx - 0.55, 0.55), 0.3, 0.85, 28), ellipse((cx + 0.55, 0.5), 0.3, 0.8, -30),
                   ellipse((cx, 0.95), 0.32, 0.95, 0), ellipse((cx - 0.95, 0.05), 0.25, 0.6, 55),
                   ellipse((cx + 0.95, 0.05), 0.25, 0.6, -55))
    r.add("plant_leaves", 2, {"path": leaves}, vgrad("#9ED3A4", "#6FAF84", 1.9, -0.3))
    veins = union(ellipse((cx, 0.9), 0.03, 0.7), ellipse((cx - 0.5, 0.5), 0.025, 0.6, 28),
                  ellipse((cx + 0.5, 0.45), 0.025, 0.55, -30))
    r.add("plant_veins", 2.1, {"path": veins}, {"color": "#5E9C74"})
    pot = f"M {cx - 0.65} -0.25 L {cx + 0.65} -0.25 L {cx + 0.48} -1.55 L {cx - 0.48} -1.55 Z"
    r.add("pot_shadow", 1.9, {"ellipse": {"centre": [cx, -1.55], "radius": [0.75, 0.13]}}, {"color": "#8A5A3A30"})
    r.add("pot", 2.2, {"path": pot}, vgrad("#EE9A72", "#D9795A", -0.25, -1.55))
    r.add("pot_rim", 2.3, rrect(cx - 0.75, -0.38, 1.5, 0.3, 0.1), {"color": "#F2AC86"})
    return r.data()


def mat():
    m = Puppet()
    x0, x1 = -4.7, 4.7
    m.add("mat_shadow", 0, {"ellipse": {"centre": [0, -2.2], "radius": [5.0, 0.22]}}, {"color": "#8A5A3A28"})
    m.add("mat_edge", 1, rrect(x0, -2.2, x1 - x0, 0.45, 0.2), {"color": "#72B9A0"})
    m.add("mat_top", 2, rrect(x0, -1.98, x1 - x0, 0.62, 0.24), vgrad("#B4E4D0", "#92D2BA", -1.36, -1.98))
    stripes = union(rect(x0 + 0.45, -1.9, 0.16, 0.47), rect(x0 + 0.75, -1.9, 0.16, 0.47),
                    rect(x1 - 0.61, -1.9, 0.16, 0.47), rect(x1 - 0.91, -1.9, 0.16, 0.47))
    m.add("mat_stripes", 3, {"path": stripes}, {"color": "#DDF3E9"})
    return m.data()


def main():
    out = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(os.path.join(out, "stage_room.puppet.json"), room())
    write(os.path.join(out, "stage_mat.puppet.json"), mat())


if __name__ == "__main__":
    main()
