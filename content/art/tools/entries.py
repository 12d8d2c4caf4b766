"""The JSON entries a puppet file is made of, shared by every puppet builder so a part, a fill
or a key is written one way wherever it comes from."""


def part_entry(name, z, shape, fill, parent=None, pivot=None, looks=None):
    """A part: `shape` one shape entry ({"path": ...}, {"ellipse": ...}, ...), `fill` a colour
    or gradient entry; `looks` names the looks that show it."""
    entry = {"name": name}
    if parent:
        entry["parent"] = parent
    if pivot:
        entry["pivot"] = [round(pivot[0], 3), round(pivot[1], 3)]
    entry["z"] = z
    entry.update(shape)
    entry.update(fill)
    if looks:
        entry["looks"] = looks
    return entry


def path(d):
    return {"path": d}


def color(c):
    return {"color": c}


def vgrad(top, bottom, y_top, y_bottom, x=0.0):
    """A vertical two-colour gradient (the light side above, the shadow side below)."""
    return {"gradient": {"from": top, "to": bottom, "start": [x, y_top], "end": [x, y_bottom]}}


def move(translate=None, rotate=None, scale=None, tint=None, visible=None):
    """A pose's change of one part: moved, turned, scaled (one factor or x and y), tinted, shown or hidden."""
    m = {}
    if translate is not None:
        m["translate"] = [round(translate[0], 3), round(translate[1], 3)]
    if rotate is not None:
        m["rotate"] = round(rotate, 2)
    if scale is not None:
        m["scale"] = scale if not isinstance(scale, (list, tuple)) else [round(scale[0], 3), round(scale[1], 3)]
    if tint is not None:
        m["tint"] = tint
    if visible is not None:
        m["visible"] = visible
    return m
