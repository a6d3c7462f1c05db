"""The checks that follow from the schema alone. Each yields a message for every fault."""

from collections import Counter

from .cells import entries_of

RESOURCE_KINDS = ("resource", "resources", "resources|", "cost", "cost|")

# Where the type ids of a resource type are listed. The other types have only an icon.
RESOURCE_ROWS = {
    "Item": ("Item", "IItemId"),
    "Pet": ("Pet", "IPetId"),
    "PetShard": ("Pet", "IShardId"),
    "PetEssence": ("PetFusionBase", "IPetFusionBaseId"),
    "Gachapon": ("Gachapon", "IGachaponId"),
    "Monster": ("Monster", "IMonsterId"),
    "Chest": ("Chest", "IChestId"),
    "PetFusionTierToken": ("PetFusionTierToken", "IPetFusionTierTokenTypeId"),
    "PetCatcher": ("CatchBallRate", "IBallRarity"),
    "EventMilestonePoints": ("Event", "IEventMilestonePointTypeId"),
    "DailyDungeonKey": ("DailyDungeon", "IKeyId"),
}


def name_of(database, enum, value):
    return next((name for name, number in database.enums[enum].items() if number == value), None)


def resources_in(database, value):
    """The type's name and the type id of each resource in a stored cell."""
    for entry in entries_of(value):
        kind, type_id, _ = map(int, entry.split(":"))
        yield name_of(database, "ResourceType", kind), type_id


def ids_in(column, value):
    """The ids that a cell names in its column's target."""
    if column.storage == "Int":
        return [] if value == 0 and column.may_be_zero else [value]
    if column.kind == "ints":
        return entries_of(value)
    field = 1 if column.kind == "groups" else 0
    return [int(entry.split(":")[field]) for entry in entries_of(value)]


def _references(database, column, value):
    if column.target:
        return [(column.target, number) for number in ids_in(column, value)]
    if column.kind == "skill" and value:
        return [(("Skill", "ISkillId"), value[0])]
    if column.kind in RESOURCE_KINDS:
        return [(RESOURCE_ROWS[kind], number) for kind, number in resources_in(database, value)
                if kind in RESOURCE_ROWS]
    return []


def dangling_ids(database):
    for row, column, value in database.cells():
        for (table, target), number in _references(database, column, value):
            if not database.where(table, target, number):
                yield row.fault(column.name, f"no row of {table} has the {target} {number}")


def gaps(database):
    counts = Counter()
    for row, column, value in database.cells():
        if column.counts:
            run = (row.table.name, column.name, row.values.get(column.counts_within))
            if value != counts[run] + 1:
                yield row.fault(column.name, f"expected {counts[run] + 1}, not {value}")
            counts[run] = value


def repeated_keys(database):
    for table in database.schema.tables.values():
        for key in filter(lambda key: key.unique, table.keys):
            first = {}
            for row in database[table.name]:
                values = tuple(row[name] for name in key.columns)
                if first.setdefault(values, row) is not row and any(values):
                    yield row.fault(key.columns[-1], f"the key {key.name} repeats that of {first[values].place}")


CHECKS = (dangling_ids, gaps, repeated_keys)
