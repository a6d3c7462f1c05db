"""Packs sprites into atlas pages, on shelves."""

import io
from dataclasses import dataclass, field
from pathlib import Path

from ..errors import ContentError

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
class Shelf:
    y: int
    height: int
    used: int = 0


@dataclass
class Page:
    file: str
    cells: list = field(default_factory=list)
    shelves: list = field(default_factory=list)

    def try_add(self, cell):
        shelf = next((s for s in self.shelves if cell.height <= s.height and s.used + cell.width <= PAGE_SIZE), None)
        if shelf is None:
            if self._height() + cell.height > PAGE_SIZE:
                return False
            shelf = Shelf(self._height(), cell.height)
            self.shelves.append(shelf)
        cell.x, cell.y = shelf.used, shelf.y
        shelf.used += cell.width
        self.cells.append(cell)
        return True

    def rects(self):
        for cell in self.cells:
            for sprite in cell.sprites:
                yield sprite, [cell.x + MARGIN, cell.y + MARGIN, *sprite.pixels]

    def key(self):
        return [Path(__file__), self._format(), *(Path(cell.sprites[0].drawing).name for cell in self.cells)]

    def compose(self, pictures):
        """The page's file, given the path of each drawing's picture."""
        import numpy
        from PIL import Image

        page = Image.new("RGBA", (max(shelf.used for shelf in self.shelves), self._height()))
        for cell in self.cells:
            with Image.open(pictures[cell.sprites[0].drawing]) as picture:
                pixels = numpy.asarray(picture.convert("RGBA"))
            padded = numpy.pad(pixels, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge")
            page.paste(Image.fromarray(padded), (cell.x, cell.y))
        result = io.BytesIO()
        page.save(result, self._format(), **ENCODINGS[self._format()])
        return result.getvalue()

    def _format(self):
        return Path(self.file).suffix[1:]

    def _height(self):
        return sum(shelf.height for shelf in self.shelves)


def pack(name, sprites):
    """The pages of the atlas `name`: as many as its sprites need."""
    alike = {}
    for sprite in sprites:
        alike.setdefault(sprite.drawing, []).append(sprite)
    extension = "webp" if all(sprite.lossy for sprite in sprites) else "png"
    pages = []
    for cell in sorted(map(Cell, alike.values()), key=lambda cell: -cell.height):
        if max(cell.width, cell.height) > PAGE_SIZE:
            raise ContentError(f"{cell.sprites[0].place}: too large for an atlas; lower its resolution")
        if not any(page.try_add(cell) for page in pages):
            pages.append(Page(f"atlases/{name}.{len(pages)}.{extension}"))
            pages[-1].try_add(cell)
    return pages
