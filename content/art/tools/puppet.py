"""A small builder for the visitors' puppet files: parts in drawing order, poses by name,
clips as lists of (time, pose, ease) keys, and the states map, written by jsonfile.write."""

import entries
from jsonfile import write


def vgrad(top, bottom, y_top, y_bottom, x=0.0):
    """A vertical two-colour gradient as a part's fill (this builder takes the bare gradient)."""
    return entries.vgrad(top, bottom, y_top, y_bottom, x)["gradient"]


class Puppet:
    def __init__(self):
        self.parts = []
        self.poses = {"rest": {}}
        self.clips = {}
        self.states = {}
        self.looks = {}
        self._names = set()

    def part(self, name, shape, fill, parent=None, pivot=None, z=0.0, looks=None):
        """`shape` is one shape entry ({"path": ...}, {"ellipse": ...}, ...); `fill` a colour
        string or a gradient dict."""
        assert name not in self._names, name
        self._names.add(name)
        entry = {"name": name}
        if parent:
            entry["parent"] = parent
        if pivot:
            entry["pivot"] = [round(pivot[0], 4), round(pivot[1], 4)]
        entry["z"] = z
        if looks:
            entry["looks"] = list(looks)
            for look in looks:
                self.looks.setdefault(look, {})
        entry.update(shape)
        if isinstance(fill, dict):
            entry["gradient"] = fill
        else:
            entry["color"] = fill
        self.parts.append(entry)
        return name

    def pose(self, name, parts, base=None):
        """A pose from part overrides; `base` names a pose it starts from."""
        merged = {k: dict(v) for k, v in self.poses.get(base, {}).items()} if base else {}
        for part, change in parts.items():
            assert part in self._names, part
            merged.setdefault(part, {}).update(change)
        self.poses[name] = merged
        return name

    def clip(self, name, keys, loop=None):
        """`keys`: (time, pose) or (time, pose, ease)."""
        out = []
        for k in keys:
            assert k[1] in self.poses, k[1]
            key = {"time": k[0], "pose": k[1]}
            if len(k) > 2:
                key["ease"] = k[2]
            out.append(key)
        clip = {"keys": out}
        if loop is not None:
            clip["loop"] = loop
        self.clips[name] = clip
        return name

    def state(self, state, clip):
        assert clip in self.clips, clip
        self.states[state] = clip

    def write(self, path):
        data = {"parts": self.parts}
        if self.looks:
            data["looks"] = self.looks
        data.update({"poses": self.poses, "clips": self.clips, "states": self.states})
        write(path, data)


def hidden(*names):
    """Pose entries that hide the parts named (effects shown only by some poses)."""
    return {n: {"visible": False} for n in names}
