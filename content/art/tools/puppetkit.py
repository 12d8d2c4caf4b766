"""A small builder for the visitors' puppets: parts, poses made of per-part moves, clips of
keys, and a state map, written as one puppet file. Poses name only the parts they move; every
part a pose hides must be hidden in it by name (the format shows every part by default)."""

import os

from entries import color, move, part_entry, path, vgrad  # noqa: F401 (the builder's own kit)
from jsonfile import write


class Puppet:
    def __init__(self, name):
        self.name = name
        self.parts = []
        self.poses = {}
        self.clips = {}
        self.states = {}

    def part(self, name, z, shape, fill, parent=None, pivot=None):
        self.parts.append(part_entry(name, z, shape, fill, parent, pivot))
        return name

    def pose(self, name, **moves):
        """moves: part name -> dict of translate / rotate / scale / tint / visible."""
        self.poses[name] = {k: v for k, v in moves.items()}
        return name

    def clip(self, name, keys, loop=None):
        c = {}
        if loop is not None:
            c["loop"] = loop
        c["keys"] = [k if isinstance(k, dict) else key(*k) for k in keys]
        self.clips[name] = c
        return name

    def state(self, state, clip):
        self.states[state] = clip

    def write(self):
        used = {k["pose"] for c in self.clips.values() for k in c["keys"]}
        unused = sorted(set(self.poses) - used)
        if unused:
            raise SystemExit(f"{self.name}: poses used by no clip: {unused}")
        data = {"parts": self.parts, "poses": self.poses, "clips": self.clips}
        if self.states:
            data["states"] = self.states
        out = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), f"{self.name}.puppet.json")
        write(out, data)
        print(f"{self.name}: {len(self.parts)} parts, {len(self.poses)} poses, {len(self.clips)} clips -> {out}")


def key(t, pose, ease=None):
    k = {"time": round(t, 4), "pose": pose}
    if ease:
        k["ease"] = ease
    return k


def ell(centre, radius):
    return {"ellipse": {"centre": [round(centre[0], 3), round(centre[1], 3)],
                        "radius": [round(r, 3) for r in radius] if isinstance(radius, (list, tuple)) else radius}}


def stroke(points, width, closed=False):
    s = {"points": [[round(x, 3), round(y, 3)] for x, y in points], "width": width}
    if closed:
        s["closed"] = True
    return {"stroke": s}
