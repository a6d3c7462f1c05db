"""Writes the binary asset that src/Schema/Database/DatabaseFile.cpp reads: a signature, then the tables in CBOR."""

import struct

SIGNATURE = b"ZVDB1\n"

_UNSIGNED, _NEGATIVE, _TEXT, _LIST, _MAP = 0, 1, 3, 4, 5
_CONSTANTS = {False: b"\xf4", True: b"\xf5", None: b"\xf6"}


def compile_database(database):
    tables = [{"name": table.name, "columns": [_column(column, database[table.name])
                                               for column in table.columns.values()]}
              for table in database.schema.tables.values()]
    return SIGNATURE + _encode({"tables": tables})


def _column(column, rows):
    return {"name": column.name, "kind": column.storage, "cells": [row[column.name] for row in rows]}


def _head(major, number):
    if number < 24:
        return bytes([major << 5 | number])
    power = next(power for power in range(4) if number < 256**2**power)
    return bytes([major << 5 | 24 + power]) + number.to_bytes(2**power, "big")


def _encode(value):
    if value is None or isinstance(value, bool):
        return _CONSTANTS[value]
    if isinstance(value, int):
        return _head(_UNSIGNED, value) if value >= 0 else _head(_NEGATIVE, -1 - value)
    if isinstance(value, float):
        return b"\xfa" + struct.pack(">f", value)
    if isinstance(value, str):
        data = value.encode()
        return _head(_TEXT, len(data)) + data
    if isinstance(value, list):
        return _head(_LIST, len(value)) + b"".join(map(_encode, value))
    return _head(_MAP, len(value)) + b"".join(_encode(key) + _encode(item) for key, item in value.items())
