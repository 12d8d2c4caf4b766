#!/usr/bin/env python3
"""Stages what the browser build packages: the game's data files from content/ (not the
sources, tools and notes beside them) and the fonts, cut to the characters the game's texts
use (the Latin ones keep all of Latin-1, Latin Extended-A and the general punctuation too):
a phone on a slow line then fetches about 90 KB of fonts before the first frame instead of
1.5 MB. Files are rewritten only when they changed, and the stamp file is
touched only then, so the program is linked again only for new data.

usage: web_data.py SOURCE_DIR STAGE_DIR FONTS_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

NOT_DATA = {".cpp", ".h", ".py", ".md", ".in"}
LATIN_RANGES = "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2122,U+FFFD"
FONTS = {
    "DejaVuSans.ttf": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", LATIN_RANGES),
    "DejaVuSans-Bold.ttf": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", LATIN_RANGES),
    "VL-Gothic-Regular.ttf": ("/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", "U+FFFD"),
}


def data_files(content):
    for folder, dirs, files in os.walk(content):
        dirs[:] = sorted(d for d in dirs if d not in ("tools", "__pycache__"))
        for name in sorted(files):
            if name == "CMakeLists.txt" or os.path.splitext(name)[1] in NOT_DATA:
                continue
            yield os.path.join(folder, name)


def put(data, target):
    """Writes data to target unless it holds it already; True when written."""
    if os.path.exists(target):
        with open(target, "rb") as f:
            if f.read() == data:
                return False
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(data)
    return True


def texts_characters(source):
    """Every character the game's own texts (data and builders) hold, plus printable ASCII."""
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for folder in ("content", "game"):
        for root, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                if os.path.splitext(name)[1] in (".json", ".cpp", ".h", ".txt", ".recipe"):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(f.read())
    return "".join(sorted(c for c in chars if c.isprintable()))


def subset_font(source_font, characters, unicodes):
    with tempfile.TemporaryDirectory() as tmp:
        text = os.path.join(tmp, "chars.txt")
        out = os.path.join(tmp, "font.ttf")
        with open(text, "w", encoding="utf-8") as f:
            f.write(characters)
        subprocess.run(["pyftsubset", source_font, "--text-file=" + text, "--unicodes=" + unicodes,
                        "--output-file=" + out,
                        "--layout-features=*", "--notdef-outline", "--drop-tables+=FFTM"], check=True)
        with open(out, "rb") as f:
            return f.read()


def main():
    source, stage, fonts = sys.argv[1:4]
    content = os.path.join(source, "content")
    changed = False
    wanted = set()
    for path in data_files(content):
        target = os.path.join(stage, "content", os.path.relpath(path, content))
        wanted.add(os.path.normpath(target))
        with open(path, "rb") as f:
            changed |= put(f.read(), target)
    for root, _, files in os.walk(os.path.join(stage, "content")):
        for name in files:
            path = os.path.normpath(os.path.join(root, name))
            if path not in wanted:
                os.remove(path)
                changed = True
    characters = texts_characters(source)
    for name, (path, unicodes) in FONTS.items():
        put(subset_font(path, characters, unicodes), os.path.join(fonts, name))
    stamp = os.path.join(stage, "stamp")
    if changed or not os.path.exists(stamp):
        with open(stamp, "w") as f:
            f.write("data changed\n")


if __name__ == "__main__":
    main()
