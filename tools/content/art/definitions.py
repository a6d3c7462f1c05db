"""The pieces and tables that a source file can see."""

import re
import shlex
from functools import lru_cache

from tables.rows import Database
from tables.schema import DatabaseError

from ..errors import ContentError
from .colors import Palette
from .expressions import evaluate, substitute, to_value

LOOP = re.compile(r"(\w+) in (.+)")
# Holds, in a scope, the table rows that it was made from, the innermost last; no expression can name it.
ROWS = "<rows>"
RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")


class Definitions:
    def __init__(self, roots, database_folder):
        """A later file's definition hides an earlier one of the same name."""
        elements = [element for root in roots for element in root.children]
        self.pieces = {element.attributes["name"]: element for element in elements if element.tag == "piece"}
        self.tables = {e.attributes["name"]: _rows(e, database_folder) for e in elements if e.tag == "table"}
        self.palette = Palette((row["name"], row["color"]) for row in self.tables.get("palette", []))

    def variants(self, attributes, scope):
        """One scope for each combination that `each` lists and `if` lets through."""
        scopes = [scope]
        for loop in filter(None, map(str.strip, attributes.get("each", "").split(";"))):
            scopes = [_enter(outer, row) for outer in scopes for row in self._loop(substitute(loop, outer))]
        if "if" in attributes:
            scopes = [inner for inner in scopes if evaluate(attributes["if"], inner)]
        return scopes

    def _loop(self, loop):
        listed = LOOP.fullmatch(loop)
        if not listed:
            if loop not in self.tables:
                raise ValueError(f"there is no table '{loop}'")
            return self.tables[loop]
        span = RANGE.fullmatch(listed[2])
        values = range(int(span[1]), int(span[2]) + 1) if span else map(to_value, listed[2].split())
        return [{listed[1]: value} for value in values]


class TableRow(dict):
    """The cells of a row, by column, and where the row was written."""

    def __init__(self, cells, place):
        super().__init__(cells)
        self.place = place


def _enter(scope, row):
    if not isinstance(row, TableRow):
        return {**scope, **row}
    return {**scope, **row, ROWS: (*scope.get(ROWS, ()), row)}


def row_naming(scope, name):
    """The row of the scope with the cell that `name` was made from, as in a cell "Cat+Horn" naming "CatEar"."""
    found = [(len(part), -depth, row) for depth, row in enumerate(reversed(scope.get(ROWS, ())))
             for cell in row.values() for part in str(cell).split("+") if part and name.startswith(part)]
    return max(found, key=lambda match: match[:2])[2] if found else None


@lru_cache(maxsize=None)
def _database(folder):
    try:
        return Database(folder)
    except DatabaseError as error:
        raise ContentError(str(error)) from None


def _rows(table, database_folder):
    if "source" in table.attributes:
        return [TableRow(row.values, row.place) for row in _database(database_folder)[table.attributes["source"]]]
    path, first_line = table.place.rsplit(":", 1)
    text = "".join(child.text for child in table.children)
    lines = [(int(first_line) + number, line) for number, line in enumerate(text.splitlines()) if line.strip()]
    (_, header), *rows = [(number, shlex.split(line)) for number, line in lines]
    for _, row in rows:
        if len(row) != len(header):
            raise ContentError(f"{table.place}: the row '{' '.join(row)}' should have {len(header)} values")
    return [TableRow(zip(header, map(to_value, row)), f"{path}:{number}") for number, row in rows]
