"""Checks the rows under content/database and compiles them into the asset "client_db"."""

import json
from pathlib import Path

import tables
from tables.addresses import addresses_named
from tables.asset import compile_database
from tables.checks import read_checked
from tables.schema import ENUMS_HEADER, DatabaseError

from . import markup
from .errors import ContentError
from .layouts import ADDRESS_PREFIXES

ADDRESS = "client_db"
FILE = "database/client_db.bin"
# The machine's level-up page stands the pets of its album in a layout of its own.
LEVEL_UP_PAGE = "Page/PagePetUpgrade"
PET_SLOTS = "petViews"


def build(ctx):
    folder = ctx.content / "database"
    tools = [Path(__file__), ENUMS_HEADER, *sorted(Path(tables.__file__).parent.glob("*.py"))]
    inputs = [*tools, *(part for path in sorted(folder.glob("*.txt")) for part in (str(path), path))]
    named, _, asset = ctx.cache.get(inputs, lambda: _compile(folder)).read_bytes().partition(b"\n")
    named = json.loads(named)
    _check_pet_slots(ctx.content, named["albums"])
    ctx.add_asset(ADDRESS, FILE, asset)
    for address, place in named["addresses"].items():
        ctx.require(address, place)


def _compile(folder):
    """A line of JSON with the addresses that the rows name and the albums they show, then the asset."""
    try:
        database = read_checked(folder)
    except DatabaseError as error:
        raise ContentError(str(error)) from None
    named = {"addresses": addresses_named(database), "albums": list(_albums_shown(database))}
    return json.dumps(named).encode() + b"\n" + compile_database(database)


def _albums_shown(database):
    """Each layout that stands an album's pets in its slots, with the number of pets and the album's place."""
    for album in database["PetAlbum"]:
        yield album["PAlbumUi"], len(album["SPetIds"]), album.where("SPetIds")
    for machine in database["Gachapon"]:
        album = database.one("PetAlbum", "IAlbumId", machine["IPetAlbumId"])
        for layout in (machine["PEnvironmentPrefab"], LEVEL_UP_PAGE):
            yield layout, len(album["SPetIds"]), album.where("SPetIds")


def _check_pet_slots(content, albums):
    """A layout shows only as many pets as it has slots, so an album must not list more."""
    slots = {}
    faults = []
    for layout, pets, place in albums:
        if layout not in slots:
            slots[layout] = _pet_slots(content, layout)
        if slots[layout] is not None and pets > slots[layout]:
            faults.append(f"{place}: {pets} pets, but the layout {layout} has slots for {slots[layout]}")
    if faults:
        raise ContentError("\n".join(dict.fromkeys(faults)))


def _pet_slots(content, address):
    """The number of pet slots of a layout, or None when no layout has the address or it shows no pets."""
    kind, _, name = address.partition("/")
    folder = next((folder for folder, prefix in ADDRESS_PREFIXES.items() if prefix == kind), None)
    files = sorted((content / folder).rglob(f"{name}.xml")) if folder else []
    if not files:
        return None
    holders = [element for element in markup.read(files[0]).walk() if PET_SLOTS in element.attributes]
    return len(holders[0].attributes[PET_SLOTS].split()) if holders else None
