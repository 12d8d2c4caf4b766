"""Shape helpers for the puppet generators: outlines as path strings in puppet space.

Every outline is built in a local frame (centre, radii, turn in degrees) and written as the
absolute path commands the puppet loader reads, so a generator can turn and place an ellipse
or a fluffy blob freely although the file format's own ellipse is axis-aligned.
"""

import math

KAPPA = 0.5522847498  # cubic control distance for a quarter circle


def fmt(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return f"{fmt(p[0])} {fmt(p[1])}"


def turn(p, deg, about=(0.0, 0.0)):
    a = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def _frame(centre, angle):
    def place(x, y):
        q = turn((x, y), angle)
        return (centre[0] + q[0], centre[1] + q[1])
    return place


def ellipse(centre, rx, ry, angle=0.0):
    """A turned ellipse as four cubic curves."""
    place = _frame(centre, angle)
    kx, ky = rx * KAPPA, ry * KAPPA
    pts = [(rx, 0), (0, ry), (-rx, 0), (0, -ry)]
    ctrl = [((rx, ky), (kx, ry)), ((-kx, ry), (-rx, ky)), ((-rx, -ky), (-kx, -ry)), ((kx, -ry), (rx, -ky))]
    out = [f"M {pt(place(*pts[0]))}"]
    for i in range(4):
        c1, c2 = ctrl[i]
        out.append(f"C {pt(place(*c1))} {pt(place(*c2))} {pt(place(*pts[(i + 1) % 4]))}")
    out.append("Z")
    return " ".join(out)


def fluffy(centre, rx, ry, bumps, depth, angle=0.0, phase=0.0, skip=None):
    """A blob whose edge is a ring of round tufts: `bumps` arcs bulging `depth` (a fraction of
    the radius) outward. `skip(theta)` true leaves a stretch of the edge smooth."""
    place = _frame(centre, angle)
    def at(theta, grow):
        return place(rx * grow * math.cos(theta), ry * grow * math.sin(theta))
    out = []
    for i in range(bumps + 1):
        theta = phase + 2 * math.pi * i / bumps
        if i == 0:
            out.append(f"M {pt(at(theta, 1))}")
            continue
        mid = theta - math.pi / bumps
        if skip and skip(mid):
            out.append(f"Q {pt(at(mid, 1.0))} {pt(at(theta, 1))}")
        else:
            out.append(f"Q {pt(at(mid, 1 + 2 * depth))} {pt(at(theta, 1))}")
    out.append("Z")
    return " ".join(out)


def spikes(centre, r_in, r_out, count, angle=0.0, curl=0.0):
    """A flame-like ring: `count` pointed tongues between an inner and an outer radius (each a
    pair rx, ry), leaning by `curl` of a tongue's width."""
    place = _frame(centre, angle)
    out = []
    step = 2 * math.pi / count
    for i in range(count):
        a0 = i * step
        tip = a0 + step * (0.5 + curl)
        p0 = place(r_in[0] * math.cos(a0), r_in[1] * math.sin(a0))
        p1 = place(r_out[0] * math.cos(tip), r_out[1] * math.sin(tip))
        p2 = place(r_in[0] * math.cos(a0 + step), r_in[1] * math.sin(a0 + step))
        c0 = place(r_in[0] * 1.12 * math.cos(a0 + step * 0.35), r_in[1] * 1.12 * math.sin(a0 + step * 0.35))
        c1 = place(r_in[0] * 1.12 * math.cos(a0 + step * 0.75), r_in[1] * 1.12 * math.sin(a0 + step * 0.75))
        if i == 0:
            out.append(f"M {pt(p0)}")
        out.append(f"Q {pt(c0)} {pt(p1)}")
        out.append(f"Q {pt(c1)} {pt(p2)}")
    out.append("Z")
    return " ".join(out)


def drop(tip, size, angle=0.0):
    """A tear drop hanging from `tip`."""
    place = _frame(tip, angle)
    r = size
    return (f"M {pt(place(0, 0))} C {pt(place(0.55 * r, -0.9 * r))} {pt(place(1.0 * r, -1.6 * r))} "
            f"{pt(place(0, -2.0 * r))} C {pt(place(-1.0 * r, -1.6 * r))} {pt(place(-0.55 * r, -0.9 * r))} "
            f"{pt(place(0, 0))} Z")


def star(centre, r, angle=0.0):
    """A four-pointed sparkle."""
    place = _frame(centre, angle)
    k = 0.18 * r
    return (f"M {pt(place(0, r))} Q {pt(place(k, k))} {pt(place(r, 0))} Q {pt(place(k, -k))} "
            f"{pt(place(0, -r))} Q {pt(place(-k, -k))} {pt(place(-r, 0))} Q {pt(place(-k, k))} {pt(place(0, r))} Z")


def union(*paths):
    return " ".join(paths)


def scale_entry(entry, factor, origin):
    """Scales a puppet part (or a look's override of one) about `origin`: every point, radius,
    width and gradient end, so a whole character can be resized in one place."""
    def f(p):
        return [round(origin[0] + (p[0] - origin[0]) * factor, 4), round(origin[1] + (p[1] - origin[1]) * factor, 4)]

    if "pivot" in entry:
        entry["pivot"] = f(entry["pivot"])
    if "ellipse" in entry:
        e = entry["ellipse"]
        e["centre"] = f(e["centre"])
        r = e["radius"]
        e["radius"] = [x * factor for x in r] if isinstance(r, list) else r * factor
    if "roundedRect" in entry:
        r = entry["roundedRect"]
        x, y, w, h = r["rect"]
        r["rect"] = f((x, y)) + [w * factor, h * factor]
        r["radius"] *= factor
    if "stroke" in entry:
        entry["stroke"]["points"] = [f(p) for p in entry["stroke"]["points"]]
        entry["stroke"]["width"] *= factor
    if "polygon" in entry:
        entry["polygon"] = [f(p) for p in entry["polygon"]]
    if "gradient" in entry:
        g = entry["gradient"]
        g["start"], g["end"] = f(g["start"]), f(g["end"])
    if "path" in entry:
        out, numbers = [], []
        for token in entry["path"].split():
            if token.isalpha():
                out.append(token)
                continue
            numbers.append(float(token))
            if len(numbers) == 2:
                out.append(pt(f(numbers)))
                numbers = []
        entry["path"] = " ".join(out)
