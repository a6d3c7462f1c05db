"""Films content/clips into animated WebP. A clip is an art source that is drawn once a frame, at the time `t`."""

import io
from functools import partial
from pathlib import Path

from . import markup
from .art import rasteriser, sources
from .art.definitions import Definitions
from .art.drawing import Drawing, base_scope, blame
from .errors import ContentError

QUALITY = 60
EFFORT = 2
RIFF_HEADER_BYTES = 12
ANIMATED_FLAG = 0x02
REPLACE_FLAG = 0x02
FRAMES_PER_JOB = 10


def build(ctx):
    for file in sorted((ctx.content / "clips").glob("*.svg")):
        clip = Clip(ctx.content, file, ctx.cache)
        ctx.add_asset(file.stem, f"clips/{file.stem}.webp", ctx.cache.get(clip.key(), partial(clip.film, ctx)))


class Clip:
    def __init__(self, content, file, cache):
        self._files = [*sorted((content / "art" / sources.SHARED_FOLDER).rglob("*.svg")), file]
        self._database = content / "database"
        self._cache = cache
        root = markup.read(file)
        with blame(root):
            self._view_box = root.attributes["viewBox"]
            self._pixels = [int(root.attributes[side]) for side in ("width", "height")]
            self._fps = int(root.attributes["fps"])
            self._frame_count = round(float(root.attributes["seconds"]) * self._fps)

    def key(self):
        return [*sorted(Path(__file__).parent.glob("art/*.py")), Path(__file__), *self._files]

    def film(self, ctx):
        numbers = range(self._frame_count)
        jobs = [numbers[start : start + FRAMES_PER_JOB] for start in numbers[::FRAMES_PER_JOB]]
        stills = [still.read_bytes() for job in ctx.map_processes(self._draw_frames, jobs) for still in job]
        return _animate(stills, self._pixels, self._fps)

    def _draw_frames(self, numbers):
        roots = [markup.read(file) for file in self._files]
        definitions = Definitions(roots, self._database)
        stills = []
        for number in numbers:
            scope = {**base_scope(definitions.palette), **_timing(number / self._fps)}
            svg = Drawing(definitions).to_svg(roots[-1].children, scope, self._view_box, self._pixels)
            stills.append(self._cache.get([Path(__file__), svg], partial(self._encode, svg)))
        return stills

    def _encode(self, svg):
        picture = rasteriser.to_image(svg.encode(), *self._pixels)
        if picture is None:
            raise ContentError(f"{self._files[-1]}: cannot be drawn")
        result = io.BytesIO()
        picture.convert("RGB").save(result, "WEBP", quality=QUALITY, method=EFFORT)
        return result.getvalue()


def _timing(time):
    """What a clip's expressions know of time. The curves `ease` and `pop` go from 0 at `start` to 1 at `end`."""

    def progress(start, end):
        return min(1.0, max(0.0, (time - start) / (end - start)))

    def ease(start, end):
        x = progress(start, end)
        return x * x * (3 - 2 * x)

    def pop(start, end):
        x = progress(start, end) - 1
        return 1 + 3 * x**3 + 2 * x**2

    return {"t": time, "ease": ease, "pop": pop}


def _animate(stills, pixels, fps):
    """Joins still WebP files. Pillow could, but on one core and with every frame unpacked in memory."""
    size = b"".join(_number(side - 1, 3) for side in pixels)
    chunks = [_chunk(b"VP8X", _number(ANIMATED_FLAG, 4) + size), _chunk(b"ANIM", _number(0, 4) + _number(1, 2))]
    for index, still in enumerate(stills):
        milliseconds = (index + 1) * 1000 // fps - index * 1000 // fps
        header = _number(0, 6) + size + _number(milliseconds, 3) + _number(REPLACE_FLAG, 1)
        chunks.append(_chunk(b"ANMF", header + still[RIFF_HEADER_BYTES:]))
    return _chunk(b"RIFF", b"WEBP" + b"".join(chunks))


def _chunk(name, data):
    return name + _number(len(data), 4) + data + bytes(len(data) % 2)


def _number(value, length):
    return value.to_bytes(length, "little")
