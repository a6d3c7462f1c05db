"""Checks the rows under content/database and compiles them into the asset "client_db"."""

import json
from pathlib import Path

import tables
from tables.addresses import addresses_named
from tables.asset import compile_database
from tables.checks import read_checked
from tables.schema import ENUMS_HEADER, DatabaseError

from .errors import ContentError

ADDRESS = "client_db"
FILE = "database/client_db.bin"


def build(ctx):
    folder = ctx.content / "database"
    tools = [Path(__file__), ENUMS_HEADER, *sorted(Path(tables.__file__).parent.glob("*.py"))]
    inputs = [*tools, *(part for path in sorted(folder.glob("*.txt")) for part in (str(path), path))]
    addresses, _, asset = ctx.cache.get(inputs, lambda: _compile(folder)).read_bytes().partition(b"\n")
    ctx.add_asset(ADDRESS, FILE, asset)
    for address, place in json.loads(addresses).items():
        ctx.require(address, place)


def _compile(folder):
    """A line of JSON with the addresses that the rows name, then the asset."""
    try:
        database = read_checked(folder)
    except DatabaseError as error:
        raise ContentError(str(error)) from None
    return json.dumps(addresses_named(database)).encode() + b"\n" + compile_database(database)
