"""Reads the description of the tables, and the enumerations that it names."""

import re
from dataclasses import dataclass, field
from pathlib import Path

ENUMS_HEADER = Path(__file__).resolve().parents[2] / "src/Schema/Enums.h"

ASSET_KINDS = ("sprite", "template", "material", "sound", "library")

# How each kind of column is stored: a CellKind of src/Schema/Database/Cell.h. A kind that ends in "|" is a list
# stored as one text, its entries joined by "|".
STORAGE = {
    "int": "Int",
    "float": "Float",
    "bool": "Bool",
    "vector": "Vector",
    "color": "Color",
    "colors": "Colors",
    **dict.fromkeys(("ints", "skill"), "Ints"),
    **dict.fromkeys(("text", "date", "resource", "pool", "resources|", "cost|", "weights|", *ASSET_KINDS), "Text"),
    **dict.fromkeys(("texts", "resources", "cost", "pools", "groups", "weights"), "Texts"),
}

_COLUMN = re.compile(
    r"(?P<name>\w+) +(?P<kind>[\w|]+)"
    r"(?: +(?P<arrow>[-?])> (?P<table>\w+)\.(?P<column>\w+))?"
    r"(?: +(?P<counts>counts)(?: (?P<within>\w+))?)?"
    r"(?: += (?P<default>.+))?"
)


class DatabaseError(Exception):
    """A fault in the schema or the rows. The message names the place."""


@dataclass
class Column:
    name: str
    kind: str
    enum: dict | None = None  # name to number, for a column that holds an enumeration
    target: tuple | None = None  # the table and column that the cell names
    may_be_zero: bool = False
    counts: bool = False
    counts_within: str | None = None
    default: str | None = None

    @property
    def storage(self):
        return "Int" if self.enum else STORAGE[self.kind]


@dataclass
class Key:
    name: str
    columns: list
    unique: bool


@dataclass
class Table:
    name: str
    comment: str
    columns: dict = field(default_factory=lambda: {"name": Column("name", "text")})
    keys: list = field(default_factory=list)


@dataclass
class Schema:
    tables: dict
    enums: dict


def read_enums(header=ENUMS_HEADER):
    declarations = re.findall(r"ZORVALA_ENUM\((\w+),([^)]*)\)", header.read_text())
    return {name: {member: int(value) for member, value in re.findall(r"(\w+) = (\d+)", body)}
            for name, body in declarations}


def read_schema(folder):
    """The schema that `folder`/schema.txt describes."""
    schema = Schema({}, read_enums())
    path = Path(folder) / "schema.txt"
    for number, line in enumerate(path.read_text().splitlines(), 1):
        text, _, comment = (piece.strip() for piece in line.partition("#"))
        try:
            if text:
                _read_line(schema, text, comment)
        except ValueError as error:
            raise DatabaseError(f"{path}:{number}: {error}") from None
    _check_targets(schema, path)
    return schema


def _read_line(schema, text, comment):
    word, *rest = text.split()
    if word == "table":
        (name,) = rest
        schema.tables[name] = Table(name, comment)
        return
    if not schema.tables:
        raise ValueError("expected a table")
    table = next(reversed(schema.tables.values()))
    if word in ("key", "index"):
        name, *columns = rest
        if not columns or not set(columns) <= set(table.columns):
            raise ValueError(f"the key {name} needs columns of {table.name}")
        table.keys.append(Key(name, columns, unique=word == "key"))
    else:
        table.columns[word] = _read_column(text, schema.enums)


def _read_column(text, enums):
    match = _COLUMN.fullmatch(text)
    if not match:
        raise ValueError(f"'{text}' does not describe a column")
    kind = match["kind"]
    if kind not in STORAGE and kind not in enums:
        raise ValueError(f"'{kind}' is neither a kind nor an enumeration")
    return Column(match["name"], kind, enums.get(kind), match["arrow"] and (match["table"], match["column"]),
                  match["arrow"] == "?", bool(match["counts"]), match["within"], match["default"])


def _check_targets(schema, path):
    known = {(table.name, column) for table in schema.tables.values() for column in table.columns}
    for table in schema.tables.values():
        for column in table.columns.values():
            if column.target and column.target not in known:
                raise DatabaseError(f"{path}: {table.name}.{column.name} names the unknown {'.'.join(column.target)}")
