from dataclasses import dataclass
from pathlib import Path

from ..errors import ContentError
from . import rasteriser


@dataclass
class Sprite:
    """One picture to be packed. `drawing` is the path of its plain SVG in the cache, named by its content."""

    addresses: list
    place: str
    atlas: str
    drawing: str
    size: list
    pixels: list
    border: list
    pivot: list
    library: str
    category: str
    lossy: bool

    def rasterise(self, cache):
        """The path of the picture as a PNG."""
        return cache.get(["png", Path(self.drawing).name], self._run_rasteriser)

    def catalog_entry(self, file, rect):
        optional = {"border": self.border, "pivot": self.pivot}
        return {"file": file, "rect": rect, "size": self.size, **{k: v for k, v in optional.items() if v}}

    def _run_rasteriser(self):
        picture = rasteriser.to_png(Path(self.drawing).read_bytes(), *self.pixels)
        if picture is None:
            raise ContentError(f"{self.place}: cannot be drawn; `rsvg-convert {self.drawing}` says why")
        return picture
