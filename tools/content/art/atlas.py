"""Packs sprites into atlas pages."""

import io
import json
from dataclasses import dataclass, field
from pathlib import Path

from ..errors import ContentError
from . import placement

PAGE_SIZE = 2048
# Around each sprite, filled with its own edge pixels, so that filtering and mip-maps never see a neighbour.
MARGIN = 4
ENCODINGS = {"png": {"compress_level": 3}, "webp": {"quality": 90, "method": 1}}


@dataclass
class Cell:
    """The room for one picture and its margin. Sprites that look the same share a cell."""

    sprites: list
    x: int = 0
    y: int = 0

    def __post_init__(self):
        self.width, self.height = (-(-side // MARGIN) * MARGIN + 2 * MARGIN for side in self.sprites[0].pixels)


@dataclass
class Page:
    file: str
    cells: list = field(default_factory=list)

    def rects(self):
        for cell in self.cells:
            for sprite in cell.sprites:
                yield sprite, [cell.x + MARGIN, cell.y + MARGIN, *sprite.pixels]

    def key(self):
        cells = (f"{Path(cell.sprites[0].drawing).name}@{cell.x},{cell.y}" for cell in self.cells)
        return [Path(__file__), Path(placement.__file__), self._format(), *cells]

    def compose(self, pictures):
        """The page's file, given the path of each drawing's picture."""
        import numpy
        from PIL import Image

        page = Image.new("RGBA", self.size())
        for cell in self.cells:
            with Image.open(pictures[cell.sprites[0].drawing]) as picture:
                pixels = numpy.asarray(picture.convert("RGBA"))
            padded = numpy.pad(pixels, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge")
            page.paste(Image.fromarray(padded), (cell.x, cell.y))
        result = io.BytesIO()
        page.save(result, self._format(), **ENCODINGS[self._format()])
        return result.getvalue()

    def size(self):
        return placement.extent([(cell.width, cell.height) for cell in self.cells], [(c.x, c.y) for c in self.cells])

    def _format(self):
        return Path(self.file).suffix[1:]


def pack(name, sprites, cache=None):
    """The pages of the atlas `name`: as many as its sprites need. The places are kept in `cache`, if given, by the
    sizes of the cells."""
    alike = {}
    for sprite in sprites:
        alike.setdefault(sprite.drawing, []).append(sprite)
    lossy = all(sprite.lossy for sprite in sprites)
    cells = sorted(map(Cell, alike.values()), key=lambda cell: -cell.height)
    for cell in cells:
        if max(cell.width, cell.height) > PAGE_SIZE:
            raise ContentError(f"{cell.sprites[0].place}: too large for an atlas; lower its resolution")
    places = _places([(cell.width, cell.height) for cell in cells], lossy, cache)
    pages = []
    for cell, (number, cell.x, cell.y) in zip(cells, places):
        if number == len(pages):
            pages.append(Page(f"atlases/{name}.{number}.{'webp' if lossy else 'png'}"))
        pages[number].cells.append(cell)
    return pages


def _places(sizes, lossy, cache):
    if lossy:
        return placement.on_shelves(sizes, PAGE_SIZE)
    if cache is None:
        return placement.tight(sizes, PAGE_SIZE)
    # Placing the larger atlases takes a second or two, and their cells seldom change.
    key = [Path(placement.__file__), PAGE_SIZE, json.dumps(sizes)]
    path = cache.get(key, lambda: json.dumps(placement.tight(sizes, PAGE_SIZE)).encode())
    return [tuple(place) for place in json.loads(path.read_bytes())]
