"""Small building blocks for the visitors' puppets: parts, poses that start from a rest in
which every optional part (effects, second leg sets) is hidden, and clips of keyed poses.

A puppet is collected in a Rig and written by jsonfile.write; every part is drawn in the
puppet's own space (the node at (0, 0)), so a character is placed by its node alone.
"""

from entries import color, move, part_entry, path, vgrad  # noqa: F401 (the builder's own kit)
from shapes import ellipse


class Rig:
    def __init__(self):
        self.parts = []
        self.looks = {}
        self.poses = {}
        self.clips = {}
        self.states = {}
        self.optional = []  # parts hidden unless a pose shows them

    def part(self, name, z, shape, fill, parent=None, pivot=None, optional=False, looks=None):
        self.parts.append(part_entry(name, z, shape, fill, parent, pivot, looks))
        if optional:
            self.optional.append(name)
        return name

    def look(self, look, name, **override):
        self.looks.setdefault(look, {})[name] = override

    def pose(self, name, show=(), **moves):
        """`moves` maps a part to its offsets: a dict of translate, rotate, scale, tint."""
        p = {n: {"visible": False} for n in self.optional if n not in show}
        for n in show:
            p[n] = {"visible": True}
        for n, m in moves.items():
            p.setdefault(n, {}).update(m)
        self.poses[name] = p
        return name

    def clip(self, name, keys, loop=None):
        c = {"keys": [k for k in keys]}
        if loop is not None:
            c["loop"] = loop
        self.clips[name] = c

    def map_state(self, state, clip, look=None):
        self.states[state] = {"clip": clip, "look": look} if look else clip

    def data(self):
        out = {"parts": self.parts}
        if self.looks:
            out["looks"] = self.looks
        out["poses"] = self.poses
        out["clips"] = self.clips
        if self.states:
            out["states"] = self.states
        return out


def key(t, pose, ease=None):
    k = {"time": t, "pose": pose}
    if ease:
        k["ease"] = ease
    return k


def oval(centre, rx, ry, angle=0.0):
    return {"path": ellipse(centre, rx, ry, angle)}


def circle(centre, r):
    return {"ellipse": {"centre": [round(centre[0], 3), round(centre[1], 3)], "radius": r}}


def line(points, width, closed=False):
    return {"stroke": {"points": [[round(x, 3), round(y, 3)] for x, y in points], "width": width, "closed": closed}}
