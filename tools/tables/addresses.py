"""The asset addresses that the rows lead to, whether they spell them out or the client builds them from an id."""

from itertools import product

from .integrity import RESOURCE_KINDS, resources_in
from .schema import ASSET_KINDS

RESOURCE_ICONS = {
    "PetShard": ["pet_shard_{}"],
    "PetEvolveMaterial": ["icon_pet_evolve_{}_96", "icon_pet_evolve_{}_340"],
    "PetEssence": ["icon_pet_essence_{}_340"],
    "GachaponTicket": ["gachapon_ticket_{}"],
    "Avatar": ["avatar_{}"],
    "Frame": ["frame_{}"],
    "Emblem": ["emblem_{}"],
    "Background": ["background_{}"],
    "PetFusionTierToken": ["icon_pet_fusion_tier_token_{}_340"],
    "PetCatcher": ["icon_pet_catcher_{}_340"],
    "EventMilestonePoints": ["icon_event_milestone_point_{}_340"],
    "DailyDungeonKey": ["daily_dungeon_key_{}"],
}

# Columns whose number the client puts into an address.
ID_ICONS = {
    ("Pet", "IShardId"): RESOURCE_ICONS["PetShard"],
    ("Pet", "AvatarId"): RESOURCE_ICONS["Avatar"],
    ("PetFusionBase", "IPetFusionBaseId"): RESOURCE_ICONS["PetEssence"],
    ("DailyDungeon", "IKeyId"): RESOURCE_ICONS["DailyDungeonKey"],
    ("FeatureUnlock", "IFeatureUnlockType"): ["feature_unlock_large_{}", "icon_feature_unlock_{}"],
}

FUSION_LAYERS = ("face", "headacc", "bodyacc", "tail")


def addresses_named(database):
    """Each address, with the first place that names it."""
    places = {}
    for row, column, value in database.cells():
        for address in _addresses_in(database, row, column, value):
            places.setdefault(address, row.where(column.name))
    for row in database["PetFusionBase"]:
        for address in _fusion_layers(database, row["IPetFusionBaseId"]):
            places.setdefault(address, row.where("IPetFusionBaseId"))
    return places


def _addresses_in(database, row, column, value):
    if column.kind in ASSET_KINDS:
        return [value] if value else []
    if column.kind in RESOURCE_KINDS:
        return [form.format(number) for kind, number in resources_in(database, value)
                for form in RESOURCE_ICONS.get(kind, [])]
    return [form.format(value) for form in ID_ICONS.get((row.table.name, column.name), [])]


def _fusion_layers(database, body):
    parts = [row["IPetFusionBaseId"] for row in database["PetFusionBase"]]
    for element in filter(None, database.enums["Element"].values()):
        yield f"body_{body}_{element}_1"
        yield from (f"{layer}_{body}_{element}_{part}_1" for layer, part in product(FUSION_LAYERS, parts))
