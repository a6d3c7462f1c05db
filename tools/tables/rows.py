"""Reads the rows of every table from its text file."""

import re
from itertools import zip_longest
from pathlib import Path

from .cells import parse_cell
from .schema import DatabaseError, read_schema

EMPTY_CELL = "-"
CATALOGUE = "GameEnums"


class Row:
    """The stored values of one row, by column name, and where it was written."""

    def __init__(self, table, place):
        self.table = table
        self.place = place
        self.values = {}

    def __getitem__(self, column):
        return self.values[column]

    def where(self, column):
        return f"{self.place}: table {self.table.name}, column {column}"

    def fault(self, column, reason):
        return f"{self.where(column)}: {reason}"


class Database:
    """The schema and the rows of a folder such as content/database. `database["Pet"]` is a list of rows."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.schema = read_schema(folder)
        self.enums = self.schema.enums
        self._indexes = {}
        faults = [f"{path}: the schema has no such table" for path in sorted(self.folder.glob("*.txt"))
                  if path.stem not in ("schema", *self.schema.tables)]
        self._rows = {name: self._read_table(table, faults) for name, table in self.schema.tables.items()}
        if faults:
            raise DatabaseError("\n".join(faults))

    def __getitem__(self, table):
        return self._rows[table]

    def where(self, table, column, value):
        """The rows of `table` that have `value` in `column`."""
        if (table, column) not in self._indexes:
            index = self._indexes[table, column] = {}
            for row in self[table]:
                index.setdefault(row[column], []).append(row)
        return self._indexes[table, column].get(value, [])

    def one(self, table, column, value):
        """The first such row, which must exist."""
        return self.where(table, column, value)[0]

    def missing(self, table, column, reason):
        """The message for a row that is not there."""
        return f"{self.folder / table}.txt: table {table}, column {column}: {reason}"

    def cells(self):
        """Every row, column and value."""
        for rows in self._rows.values():
            for row in rows:
                for column in row.table.columns.values():
                    yield row, column, row[column.name]

    def _read_table(self, table, faults):
        path = self.folder / f"{table.name}.txt"
        records = self._catalogue(table) if table.name == CATALOGUE else _read_records(path, table, faults)
        rows = [self._parse_row(table, place, texts, faults) for place, texts in records]
        if not rows:
            faults.append(f"{path}: table {table.name} has no rows")
        return rows

    def _catalogue(self, table):
        """One row for each number, with the name that each enumeration has for it."""
        enums = [name for name in table.columns if name in self.enums]
        for number, members in enumerate(zip_longest(*(self.enums[name] for name in enums))):
            yield "Enums.h", {"EnumId": str(number), **dict(zip(enums, members))}

    def _parse_row(self, table, place, texts, faults):
        row = Row(table, place)
        # Cells with a default come last, because it may be made from the others.
        for column in sorted(table.columns.values(), key=lambda column: bool(column.default)):
            text = texts.get(column.name)
            if text is None and column.default:
                text = column.default.format_map(row.values)
            try:
                row.values[column.name] = parse_cell(text, column, self.enums)
            except ValueError as error:
                row.values[column.name] = parse_cell(None, column, self.enums)
                faults.append(row.fault(column.name, error))
        return row


def _read_records(path, table, faults):
    """The place and the texts, by column, of each line below the header."""
    header = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines() if path.exists() else [], 1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"{path}:{number}"
        texts = re.split(r"\s{2,}|\t", line.strip())
        if header is None:
            header = texts
            faults += [f"{place}: table {table.name} has no column {name}" for name in header
                       if name not in table.columns and not name.startswith("(")]
        elif len(texts) != len(header):
            faults.append(f"{place}: table {table.name} has {len(header)} columns here, not {len(texts)}")
        else:
            yield place, {name: text for name, text in zip(header, texts) if text != EMPTY_CELL}
