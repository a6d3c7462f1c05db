"""The step that turns the recipes of content/audio into Ogg files."""

import json
import re
import subprocess
import tomllib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from tables.rows import Database
from tables.schema import DatabaseError

from ..cache import digest, write_atomically
from ..errors import ContentError
from . import score, synth, voices

OGG_QUALITY = 4


@dataclass
class Sound:
    address: str
    source: Path
    render: Callable
    arguments: tuple

    @property
    def path(self):
        return f"audio/{re.sub(r'[^a-z0-9]+', '_', self.address.lower()).strip('_')}.ogg"


def build(ctx):
    folder = ctx.content / "audio"
    sounds = [*_played(folder), *_voiced(ctx, folder / "voices.toml")]
    code = digest(sorted(Path(__file__).parent.glob("*.py")))
    jobs = [(sound, ctx.cache.path([code, sound.address, repr(sound.arguments)])) for sound in sounds]
    ctx.map_processes(_make, [(sound, file) for sound, file in jobs if not file.exists()])
    for sound, file in jobs:
        ctx.add_asset(sound.address, sound.path, file)


def _played(folder):
    described = tomllib.loads((folder / "instruments.toml").read_text("utf-8"))
    instruments = {name: synth.Instrument(**fields) for name, fields in described.items()}
    for file in sorted(folder.glob("music/*.txt")):
        yield Sound(file.stem, file, score.render_music, (file.stem, file.read_text("utf-8"), instruments))
    file = folder / "effects.txt"
    for effect in score.parse(file.read_text("utf-8")):
        yield Sound(effect.words[0], file, score.render_effect, (effect, instruments))


def _voiced(ctx, file):
    recipes = tomllib.loads(file.read_text("utf-8"))
    for address, text in recipes["robot"].pop("lines").items():
        yield Sound(address, file, voices.render_speech, (text, recipes["robot"]))

    cries = recipes["cries"]
    tables = ctx.content / "database"
    species = ctx.cache.get([Path(__file__), tables / "schema.txt", tables / "Pet.txt"], lambda: _read_species(tables))
    for address, rarity, element, scale in json.loads(species.read_bytes()):
        pitch = cries["pitch"] * 2 ** (rarity * cries["semitones_per_rarity"] / 12) / scale
        accent = cries["accents"][element % len(cries["accents"])]
        yield Sound(address, file, voices.render_cry, (address, pitch, accent, cries))


def _read_species(folder):
    try:
        rows = Database(folder)["Pet"]
    except DatabaseError as error:
        raise ContentError(str(error)) from None
    return json.dumps([[row[column] for column in ("SAudio", "IRarity", "IElement", "FScale")] for row in rows]).encode()


def _make(job):
    sound, file = job
    try:
        samples = sound.render(*sound.arguments)
    except (KeyError, ValueError) as error:
        raise ContentError(f"{sound.source}: cannot play '{sound.address}': {error!r}") from error
    command = ["oggenc", "--quiet", "--serial=1", f"--quality={OGG_QUALITY}"]
    command += ["--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={synth.RATE}", "-"]
    pcm = (samples * 32767).astype("<i2").tobytes()
    write_atomically(file, subprocess.run(command, input=pcm, capture_output=True, check=True).stdout)
