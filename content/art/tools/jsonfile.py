"""Writes a generated data file with one entry a line, so a change shows as a readable diff.
Every generator, art and animation alike, writes through it; empty sections stay on one line."""

import json


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write(path, data):
    lines = ["{"]
    sections = list(data.items())
    for s, (section, value) in enumerate(sections):
        end = "," if s + 1 < len(sections) else ""
        if isinstance(value, list) and value:
            lines.append(f" {compact(section)}: [")
            lines += [f"  {compact(v)}" + ("," if i + 1 < len(value) else "") for i, v in enumerate(value)]
            lines.append(" ]" + end)
        elif isinstance(value, dict) and value:
            lines.append(f" {compact(section)}: {{")
            items = list(value.items())
            lines += [f"  {compact(n)}: {compact(v)}" + ("," if i + 1 < len(items) else "")
                      for i, (n, v) in enumerate(items)]
            lines.append(" }" + end)
        else:
            lines.append(f" {compact(section)}: {compact(value)}" + end)
    lines.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
