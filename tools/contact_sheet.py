#!/usr/bin/python3
"""Lays built sprites out on one picture, each above its address."""

import argparse
import json
import os
import sys
from fnmatch import fnmatchcase
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from content import driver
from content.errors import ContentError
from content.fonts import FONTS

CONTENT = Path(os.path.relpath(Path(__file__).parent.parent / "content"))
GAP = 8
LABEL_HEIGHT = 16


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="addresses or atlas names, with * and ?")
    parser.add_argument("--out", type=Path, required=True, help="the PNG to write")
    parser.add_argument("--assets", type=Path, default=Path("build/dev/assets"), help="brought up to date first")
    parser.add_argument("--cell", type=int, default=120, help="the side of a cell in pixels")
    parser.add_argument("--columns", type=int, default=12)
    parser.add_argument("--background", default="#45309A")
    return parser.parse_args()


def select(sprites, patterns):
    """One address for each picture that matches."""
    pictures = {}
    for address, sprite in sprites.items():
        atlas = Path(sprite["file"]).name.split(".")[0]
        if any(fnmatchcase(name, pattern) for name in (address, atlas) for pattern in patterns):
            pictures.setdefault((sprite["file"], *sprite["rect"]), address)
    return {address: sprites[address] for address in pictures.values()}


def draw_sheet(sprites, arguments):
    open_page = lru_cache(maxsize=8)(lambda file: Image.open(arguments.assets / file))
    cell, columns = arguments.cell, arguments.columns
    step_x, step_y = cell + GAP, cell + GAP + LABEL_HEIGHT
    sheet = Image.new("RGBA", (columns * step_x, -(-len(sprites) // columns) * step_y), arguments.background)
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(FONTS["Font/Main"]), LABEL_HEIGHT - 4)
    for index, (address, sprite) in enumerate(sprites.items()):
        x, y, width, height = sprite["rect"]
        picture = open_page(sprite["file"]).crop((x, y, x + width, y + height))
        picture.thumbnail((cell, cell), Image.LANCZOS)
        centre, top = index % columns * step_x + step_x // 2, index // columns * step_y + GAP // 2
        sheet.alpha_composite(picture, (centre - picture.width // 2, top + (cell - picture.height) // 2))
        pen.text((centre, top + cell), address, font=font, anchor="ma")
    return sheet


def main():
    arguments = parse_arguments()
    try:
        driver.run(CONTENT, arguments.assets)
    except ContentError as error:
        sys.exit(f"error: {error}")
    sprites = select(json.loads((arguments.assets / "catalog.json").read_bytes())["sprites"], arguments.patterns)
    if not sprites:
        sys.exit("error: no sprite matches")
    draw_sheet(sprites, arguments).convert("RGB").save(arguments.out)


if __name__ == "__main__":
    main()
