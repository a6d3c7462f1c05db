"""Turns the text of one cell into the value that is stored. Each parser raises ValueError with the reason."""

import re
from datetime import datetime

from .schema import ASSET_KINDS

INT_RANGE = range(-2**31, 2**31)
ZEROS = {"Int": 0, "Float": 0.0, "Bool": False}


def parse_cell(text, column, enums):
    """The stored value of `text`, which is None for an empty cell."""
    if text is None:
        return ZEROS.get(column.storage)
    if column.enum:
        return _member(text, column.kind, enums)
    if column.kind in ("text", *ASSET_KINDS):
        return text
    kind = column.kind.rstrip("|")
    if kind in ("resource", "resources", "cost"):
        value = _resources(text, kind, enums)
    else:
        value = _PARSERS[kind](text)
    return "|".join(value) if column.kind.endswith("|") else value


def entries_of(value):
    """The entries of a stored list, however it is stored."""
    if value is None:
        return []
    return value.split("|") if isinstance(value, str) else value


def _int(text):
    if not re.fullmatch(r"-?(0|[1-9][0-9]*)", text) or int(text) not in INT_RANGE:
        raise ValueError(f"'{text}' is not a whole number of 32 bits")
    return int(text)


def _float(text):
    if not re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", text):
        raise ValueError(f"'{text}' is not a number")
    return float(text)


def _bool(text):
    if text not in ("yes", "no"):
        raise ValueError(f"'{text}' is neither yes nor no")
    return text == "yes"


def _member(text, enum, enums):
    if text not in enums[enum]:
        raise ValueError(f"'{text}' is no {enum}")
    return enums[enum][text]


def _fields(text, separator, form):
    fields = text.split(separator)
    if len(fields) != len(form.split(separator)):
        raise ValueError(f"'{text}' is not of the form {form}")
    return fields


def _vector(text):
    return dict(zip("XYZ", map(_float, _fields(text, " ", "x y z"))))


def _color(text):
    if not re.fullmatch(r"#[0-9A-Fa-f]{6}", text):
        raise ValueError(f"'{text}' is not of the form #RRGGBB")
    return dict(zip("RGBA", (channel / 255 for channel in bytes.fromhex(text[1:] + "FF"))))


def _date(text):
    """Written as 2025-01-05 21:30, stored as the client parses it: 5/1/2025 9:30:00 PM."""
    try:
        time = datetime.strptime(text, "%Y-%m-%d %H:%M")
    except ValueError:
        raise ValueError(f"'{text}' is not of the form 2025-01-31 23:59") from None
    half = "AM" if time.hour < 12 else "PM"
    return f"{time.day}/{time.month}/{time.year} {time.hour % 12 or 12}:{time.minute:02}:00 {half}"


def _skill(text):
    skill, rate = map(_int, _fields(text, ":", "skill:percent"))
    if not 0 < rate <= 100:
        raise ValueError(f"the rate of '{text}' is not from 1 to 100")
    return [skill, rate]


def _weighted(text, form):
    """Checks an entry of whole numbers and one weight, and gives its numbers by their names in `form`."""
    numbers = {name: (_float if name == "weight" else _int)(field)
               for name, field in zip(form.split(":"), _fields(text, ":", form))}
    if min(numbers.values()) < 0:
        raise ValueError(f"'{text}' holds a negative number")
    return numbers


def _pool(text):
    numbers = _weighted(text, "pool:weight:least:most")
    if not 1 <= numbers["least"] <= numbers["most"]:
        raise ValueError(f"the draws of '{text}' do not rise from at least 1")
    return text


def _weights(text, form):
    if sum(_weighted(entry, form)["weight"] for entry in text.split()) <= 0:
        raise ValueError("the weights add up to nothing")
    return text.split()


def _resource(text, enums):
    """Gold:500 for an item and Pet:104:1 for anything else, stored as type:id:quantity in numbers."""
    if text.count(":") == 1:
        item, quantity = text.split(":")
        kind, type_id = "Item", _member(item, "ItemType", enums)
    else:
        kind, type_id, quantity = _fields(text, ":", "type:id:quantity")
        type_id = _int(type_id)
    numbers = (_member(kind, "ResourceType", enums), type_id, _int(quantity))
    if min(numbers) <= 0:
        raise ValueError(f"'{text}' needs a type, an id and a quantity above 0")
    return ":".join(map(str, numbers))


def _resources(text, kind, enums):
    if kind == "resource":
        return _resource(text, enums)
    resources = [_resource(entry, enums) for entry in text.split()]
    if kind == "cost":
        _check_cost([resource.rpartition(":")[0] for resource in resources], enums)
    return resources


def _check_cost(kinds, enums):
    if len(set(kinds)) < len(kinds):
        raise ValueError("the cost names a resource twice")
    if f"{enums['ResourceType']['Item']}:{enums['ItemType']['Gold']}" in kinds[1:]:
        raise ValueError("gold comes first in a cost")


def _each(parse):
    return lambda text: [parse(entry) for entry in text.split()]


_PARSERS = {
    "int": _int,
    "float": _float,
    "bool": _bool,
    "vector": _vector,
    "color": _color,
    "colors": _each(_color),
    "date": _date,
    "ints": _each(_int),
    "texts": str.split,
    "skill": _skill,
    "pool": _pool,
    "pools": _each(_pool),
    "groups": lambda text: _weights(text, "index:group:weight"),
    "weights": lambda text: _weights(text, "id:weight"),
}
