#!/usr/bin/env python3
"""Writes the accessor class of every table in content/database/schema.txt, and the list that binds them."""

import argparse
import sys
from pathlib import Path

from tables.schema import ASSET_KINDS, DatabaseError, read_schema

NOTICE = "// Generated from content/database/schema.txt. Do not edit.\n"

TYPES = {
    "Int": "int",
    "Float": "float",
    "Bool": "bool",
    "Text": "const std::string&",
    "Vector": "Vec3",
    "Color": "Color",
    "Ints": "const std::vector<int>&",
    "Texts": "const std::vector<std::string>&",
    "Colors": "const std::vector<Color>&",
}

ASSETS = {"sprite": "Sprite", "template": "Template", "material": "Material", "sound": "Sound", "library": "Library"}

HEADER = NOTICE + """#pragma once

#include "Schema/Database/Entity.h"
#include "Schema/Enums.h"

namespace Zorvala {{

/// {table.comment}
class D{table.name} final : public Entity<D{table.name}, {position}> {{
public:
    using Entity::Entity;

    /// The names of the table, its columns and its keys in the database.
    struct Names {{
{names}
    }};

    /// The table's columns as the binding found them; none for one that is unbound.
    struct Columns {{
{columns}
    }};

    /// The table's keys as the binding found them; none for one that is unbound.
    struct Keys {{
{keys}
    }};

{members}
}};

}}  // namespace Zorvala
"""

BINDING = NOTICE + """#include "Schema/Database/CodeGenRuntimeInitializer.h"
#include "Schema/Database/TableSchema.h"

{includes}

namespace Zorvala {{
namespace {{

template <class T>
TableRow* NewEntity(const Table& table, int index, const Cell* cells) {{
    return new T(table, index, cells);
}}

}}  // namespace

std::span<const TableSchema> TableSchemas() {{
    static const TableSchema schemas[] = {{
{schemas}
    }};
    return schemas;
}}

void CodeGenRuntimeInitializer::InitializeCodeGenRuntime() {{
{initialize}
}}

void CodeGenRuntimeInitializer::ReleaseCodeGenRuntime() {{
{release}
}}

}}  // namespace Zorvala
"""


def accessor(column, position):
    read = f"{column.storage}At({position})"
    if column.enum:
        return f"{column.kind} {column.name}() const {{ return {column.kind}({read}); }}"
    name = f"Get{column.name}AssetAddress" if column.kind in ASSET_KINDS else column.name
    return f"{TYPES[column.storage]} {name}() const {{ return {read}; }}"


def loader(column):
    """Starts loading the row's asset; the game's TableAssets says what it gives."""
    return (f"template <class Loader = TableAssets> auto Load{column.name}Async(auto done) const "
            f"{{ return Loader::template Load<AssetKind::{ASSETS[column.kind]}>(Get{column.name}AssetAddress(), "
            f"std::move(done)); }}")


def parameter(column):
    if column.enum:
        return f"EnumKey<{column.kind}> {column.name}"
    return f"{'int' if column.storage == 'Int' else 'std::string_view'} {column.name}"


def lookups(table, key, position):
    """One lookup for each leading part of the key."""
    for count in range(1, len(key.columns) + 1):
        names = key.columns[:count]
        parameters = ", ".join(parameter(table.columns[name]) for name in names)
        arguments = f"{position}, {{{', '.join(names)}}}"
        yield f"static const D{table.name}* GetEntityByKey{key.name}({parameters}) {{ return First({arguments}); }}"
        if not key.unique:
            yield f"static List GetEntitiesByKey{key.name}({parameters}) {{ return Matching({arguments}); }}"
            yield (f"static List& GetEntitiesByKey{key.name}({parameters}, List& result) "
                   f"{{ return result = Matching({arguments}); }}")


def header(table, position):
    members = [accessor(column, index) for index, column in enumerate(table.columns.values()) if index > 0]
    members += [loader(column) for column in table.columns.values() if column.kind in ASSET_KINDS]
    for index, key in enumerate(table.keys):
        members += lookups(table, key, index)
    names = [f'static constexpr std::string_view Meta = "{table.name}";']
    named = [*table.columns, *(key.name for key in table.keys)]
    names += [f'static constexpr std::string_view {name} = "{name}";' for name in named]
    columns = [f"static const TableColumn* {name}() {{ return Binding().ColumnAt({index}); }}"
               for index, name in enumerate(table.columns)]
    keys = [f"static const TableKey* {key.name}() {{ return Binding().KeyAt({index}); }}"
            for index, key in enumerate(table.keys)]
    return HEADER.format(table=table, position=position, names=indent(names, 8), columns=indent(columns, 8),
                         keys=indent(keys, 8), members=indent(members, 4))


def indent(lines, spaces):
    return "\n".join(" " * spaces + line for line in lines)


def table_schema(table):
    names = list(table.columns)
    columns = ", ".join(f'{{"{column.name}", CellKind::{column.storage}}}' for column in table.columns.values())
    keys = ", ".join(f'{{"{key.name}", {{{", ".join(str(names.index(name)) for name in key.columns)}}}, '
                     f'{"true" if key.unique else "false"}}}' for key in table.keys)
    return f'        {{"{table.name}", {{{columns}}}, {{{keys}}}, &NewEntity<D{table.name}>}},'


def binding(tables):
    return BINDING.format(includes="\n".join(f'#include "Schema/Tables/D{table.name}.h"' for table in tables),
                          schemas="\n".join(map(table_schema, tables)),
                          initialize=indent([f"D{table.name}::InitializeCodeGenRuntime();" for table in tables], 4),
                          release=indent([f"D{table.name}::ReleaseCodeGenRuntime();" for table in tables], 4))


def write_changed(folder, files):
    """Leaves unchanged files alone, so that their readers are not compiled again."""
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.iterdir():
        if stale.name not in files:
            stale.unlink()
    for name, text in files.items():
        path = folder / name
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    options = parser.parse_args()
    try:
        tables = list(read_schema(options.content / "database").tables.values())
    except DatabaseError as error:
        sys.exit(str(error))
    files = {f"D{table.name}.h": header(table, position) for position, table in enumerate(tables)}
    write_changed(options.out / "Schema/Tables", files | {"TableSchemas.cpp": binding(tables)})


if __name__ == "__main__":
    main()
