#!/usr/bin/python3
"""subset-fonts.py OUT_DIR SOURCE...: writes DejaVu Sans and DejaVu Sans Bold to OUT_DIR, cut
down to printable ASCII and every other character that a string literal in the given source
files holds, so a text the game can show always has its glyphs."""
import re
import sys
from pathlib import Path

from fontTools import subset

FONTS = Path("/usr/share/fonts/truetype/dejavu")
NAMES = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def characters(sources):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        for literal in LITERAL.findall(Path(source).read_text(encoding="utf-8")):
            found.update(ch for ch in literal if ord(ch) > 0x7F)
    return found


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    text = "".join(sorted(characters(sys.argv[2:])))
    options = subset.Options()
    options.layout_features = ["kern", "liga"]
    options.hinting = True
    options.name_IDs = ["*"]  # the copyright and licence names stay with the font
    options.drop_tables += ["FFTM"]  # FontForge's timestamps, which the subsetter cannot cut
    for name in NAMES:
        font = subset.load_font(str(FONTS / name), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out / name), options)


if __name__ == "__main__":
    main()
