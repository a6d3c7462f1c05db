"""Finds the art sources and turns each into its sprites."""

import json
import re
from dataclasses import asdict
from pathlib import Path

from .. import markup
from ..cache import digest, write_atomically
from ..errors import ContentError
from .definitions import Definitions
from .drawing import Drawing, base_scope, blame
from .expressions import substitute, to_value
from .sprite import Sprite

SHARED_FOLDER = "shared"
DEFINITIONS_PREFIX = "_"
DATABASE_TABLE = re.compile(r'<table [^>]*source="(\w+)"')


def read_sprites(ctx):
    """Every sprite under content/art, in the order of the sources."""
    root = ctx.content / "art"
    tool = digest([*sorted(Path(__file__).parent.glob("*.py")), Path(markup.__file__)])
    sources = [Source(root, file, ctx.cache, tool) for file in sorted(root.glob("*/**/*.svg")) if _draws(root, file)]
    ctx.map_processes(Source.expand, [source for source in sources if not source.result.exists()])
    return [Sprite(**fields) for source in sources for fields in json.loads(source.result.read_bytes())]


def _draws(root, file):
    return file.relative_to(root).parts[0] != SHARED_FOLDER and not file.name.startswith(DEFINITIONS_PREFIX)


class Source:
    """One SVG file. It sees the shared folder and the definition files of its own folder and those above it."""

    def __init__(self, root, file, cache, tool):
        folders = [root / folder for folder in reversed(file.relative_to(root).parents)]
        nearby = [found for folder in folders for found in sorted(folder.glob(f"{DEFINITIONS_PREFIX}*.svg"))]
        self._file = file
        self._files = [*sorted((root / SHARED_FOLDER).rglob("*.svg")), *nearby, file]
        self._atlas = file.relative_to(root).parts[0]
        self._cache = cache
        self._database = root.parent / "database"
        self.result = cache.path([tool, str(file), *self._files, *self._database_files()])

    def expand(self):
        roots = [markup.read(file) for file in self._files]
        definitions = Definitions(roots, self._database)
        root = roots[-1]
        common = [child for child in root.children if child.tag == "defs"]
        sprites = []
        for element in [child for child in root.children if child.tag == "sprite"] or [root]:
            attributes = {**root.attributes, **element.attributes}
            shapes = element.children if element is root else common + element.children
            with blame(element):
                for scope in definitions.variants(attributes, base_scope(definitions.palette)):
                    sprites.append(self._sprite(element, attributes, shapes, Drawing(definitions), scope))
        write_atomically(self.result, json.dumps([asdict(sprite) for sprite in sprites]).encode())

    def _database_files(self):
        """The rows that this source draws from, and the schema that gives their defaults."""
        files = []
        for file in self._files:
            for table in DATABASE_TABLE.findall(file.read_text()):
                rows = self._database / f"{table}.txt"
                if not rows.exists():
                    raise ContentError(f"{file}: the database has no table '{table}'")
                files += [rows, self._database / "schema.txt"]
        return files

    def _sprite(self, element, attributes, shapes, drawing, scope):
        def text(name, default=""):
            return substitute(attributes.get(name, default), scope)

        def numbers(name):
            return [to_value(word) for word in text(name).split()]

        size = numbers("size") or numbers("width") + numbers("height") or numbers("viewBox")[2:]
        if len(size) != 2:
            raise ValueError("a sprite needs a size or a viewBox")
        pixels = [max(1, round(side * float(text("resolution", "1")))) for side in size]
        svg = drawing.to_svg(shapes, scope, text("viewBox", f"0 0 {size[0]} {size[1]}"), pixels)
        border = numbers("border")
        return Sprite(
            addresses=text("name", self._file.stem).split(),
            place=element.place,
            atlas=text("atlas", self._atlas),
            drawing=str(self._cache.get([svg], svg.encode)),
            size=size,
            pixels=pixels,
            border=border and border * (4 // len(border)),
            pivot=numbers("pivot"),
            library=text("library"),
            category=text("category"),
            lossy=text("lossy") == "true",
        )
