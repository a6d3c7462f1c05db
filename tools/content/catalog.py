"""The list of everything that was built, by address, and the check that wanted addresses exist."""

import hashlib
import json
from fnmatch import fnmatchcase

from .errors import ContentError

DEFAULT_GROUP = "DLC"


def read_groups(path):
    """The (group, pattern) rules of groups.txt, in order."""
    lines = path.read_text().splitlines() if path.exists() else []
    rows = [line.split("#")[0].split() for line in lines]
    return [(row[0], pattern) for row in rows for pattern in row[1:]]


class Catalog:
    def __init__(self, group_rules):
        self._group_rules = group_rules
        self._places = {}
        self.files = {}
        self.sprites = {}
        self.libraries = {}
        self.assets = {}

    def __contains__(self, address):
        return address in self._places

    def add_file(self, path, data):
        group = next((group for group, pattern in self._group_rules if fnmatchcase(path, pattern)), DEFAULT_GROUP)
        self.files[path] = {"group": group, "size": len(data), "sha256": hashlib.sha256(data).hexdigest()}

    def add_asset(self, address, path):
        self._claim(address, path)
        self.assets[address] = path

    def add_sprite(self, address, entry, place):
        self._claim(address, place)
        self.sprites[address] = entry

    def add_frame(self, library, category, sprite, place):
        if library not in self.libraries:
            self._claim(library, place)
        self.libraries.setdefault(library, {}).setdefault(category, []).append(sprite)

    def to_json(self):
        sections = {"files": self.files, "sprites": self.sprites, "libraries": self.libraries, "assets": self.assets}
        body = {name: dict(sorted(section.items())) for name, section in sections.items()}
        version = hashlib.sha256(json.dumps(body).encode()).hexdigest()[:16]
        return json.dumps({"version": version, **body}, separators=(",", ":")).encode()

    def _claim(self, address, place):
        if address in self._places:
            raise ContentError(f"{place}: the address '{address}' is already taken by {self._places[address]}")
        self._places[address] = place
