"""What the readers of a table expect of every row, beyond what the schema can say."""

import re
from datetime import datetime
from itertools import pairwise

from .cells import entries_of
from .integrity import ids_in, name_of, resources_in

WHEEL_SLICES = 32
RAID_LEVELS = 3
SKILL_COLUMNS = [f"ISkill{slot}" for slot in range(1, 6)]
GENERATED_TABLES = {1: ("Monster", "IMonsterId"), 2: ("ShopItems", "IShopItemId")}

NEVER_EMPTY = {
    "GlobalConfig": ["SValue"],
    "Gachapon": ["name", "RPullCost"],
    "GachaponGrowth": ["PetGachaPool", "ItemGachaPool", "RRepairCostPerLife"],
    "Pet": ["name", "IElement"],
    "PetGrowth": ["IHealth", "RReviveCost"],
    "GachaPool": ["SGachaGroups"],
    "GachaGroup": ["RResources"],
    "GeneratorBox": ["SRarityRates"],
    "MiniGamePool": ["MiniGameGroups"],
    "Raid": ["RStandardCost", "RPremiumCost"],
    "Event": ["SEndDate"],
    "EventPoints": ["RRewards"],
    "EventMilestone": ["RRequirement"],
    "ShopItems": ["RRewards"],
}

ROLL_POOLS = ("PetGachaPool", "ItemGachaPool", "MiniGamePool")

# Columns that rise from row to row, among the rows that share the third column.
RISING = [
    ("Gachapon", "IGachaponId", None),
    ("StarMilestone", "IStarCount", None),
    ("PetFusionStar", "IPoints", None),
    ("VipLevel", "IVipPointCount", None),
    ("EventLeaderboard", "IPositionRequirement", "IEventLeaderboardId"),
]

# The game's own texts spell as American English does; these British forms are the ones that once crept into ours.
AMERICAN_SPELLINGS = {"colour": "color", "defence": "defense", "neighbour": "neighbor", "centre": "center",
                      "favourite": "favorite", "honour": "honor", "armour": "armor", "grey": "gray"}

CONFIG_FORMS = {"RollMultiplier": r"\d+(\|\d+)*", "LikeReward": r"\d+:\d+:\d+", "CatchPityRatio": r"\d+(\.\d+)?",
                "CatchPityCap": r"\d+(\.\d+)?"}


def pools(db):
    """A group's index is a rarity: the drop rates colour its bar, and the match three shows its ball, by it."""
    most = max(db.enums["Rarity"].values())
    for row in db["GachaPool"]:
        for entry in entries_of(row["SGachaGroups"]):
            if not 0 <= int(entry.split(":")[0]) <= most:
                yield row.fault("SGachaGroups", f"the index of '{entry}' is not a rarity")


def pool_groups(db, pool_id):
    """The group rows of a pool; none when there is no such pool."""
    column = db.schema.tables["GachaPool"].columns["SGachaGroups"]
    return [db.one("GachaGroup", "IGachaGroupId", number) for pool in db.where("GachaPool", "IGachaPoolId", pool_id)
            for number in ids_in(column, pool["SGachaGroups"])]


def pool_resources(db, pool_id):
    return [resource for group in pool_groups(db, pool_id) for resource in entries_of(group["RResources"])]


def _top_level(db, growth_id):
    return len(db.where("PetGrowth", "IGrowthId", growth_id))


def empty_cells(db):
    for table, columns in NEVER_EMPTY.items():
        for row in db[table]:
            yield from (row.fault(column, "must not be empty") for column in columns if not row[column])


def rising_columns(db):
    for table, column, within in RISING:
        for before, row in pairwise(db[table]):
            if before.values.get(within) == row.values.get(within) and row[column] <= before[column]:
                yield row.fault(column, f"must be above the {before[column]} of the row before")
    for before, row in pairwise(db["VipLevel"]):
        if row["ILevel"] != before["ILevel"] + 1:
            yield row.fault("ILevel", f"expected {before['ILevel'] + 1}")


def configuration(db):
    for row in db["GlobalConfig"]:
        form = CONFIG_FORMS.get(name_of(db, "GlobalConfigType", row["IConfigType"]), r"\d{1,9}")
        if not re.fullmatch(form, row["SValue"] or ""):
            yield row.fault("SValue", f"'{row['SValue']}' is not of the form {form}")


def machines(db):
    for row in db["Gachapon"]:
        if row["IUnlockGachaponIdRequirement"] >= row["IGachaponId"]:
            yield row.fault("IUnlockGachaponIdRequirement", "ids rise along the chain of machines")
        pets = entries_of(db.one("PetAlbum", "IAlbumId", row["IPetAlbumId"])["SPetIds"])
        if not row["BHidden"] and len(db.where("GachaponGrowth", "IGrowthId", row["IGrowthId"])) != len(pets) + 1:
            yield row.fault("IGrowthId", f"an album of {len(pets)} pets takes {len(pets) + 1} machine levels")
        if not row["BHidden"]:
            yield from _undropped_album_pets(db, row)
            yield from _idle_levels(db, row)


def _shares(level):
    """The pet and the mini-game share of a roll at the level, as the machine's level card shows them."""
    weights = {column: float(level[column].split(":")[1]) if level[column] else 0 for column in ROLL_POOLS}
    total = sum(weights.values())
    return {column: round(weights[column] / total, 4) for column in ("PetGachaPool", "MiniGamePool")}


def _idle_levels(db, machine):
    """The level card shows both shares at this level and the next: each level must move them."""
    for before, level in pairwise(db.where("GachaponGrowth", "IGrowthId", machine["IGrowthId"])):
        was, now = _shares(before), _shares(level)
        for column in (column for column in now if now[column] == was[column]):
            yield level.fault(column, f"level {level['ILevel']} gives the {now[column]:.2%} of level {before['ILevel']}")


def _undropped_album_pets(db, machine):
    """The machine levels up as its album's pets reach their top level, so it must drop each of them at every level."""
    album = db.one("PetAlbum", "IAlbumId", machine["IPetAlbumId"])
    for level in db.where("GachaponGrowth", "IGrowthId", machine["IGrowthId"]):
        pool = int(level["PetGachaPool"].split(":")[0])
        drops = {number for kind, number in resources_in(db, pool_resources(db, pool)) if kind == "Pet"}
        missing = [pet for pet in album["SPetIds"] if pet not in drops]
        if missing:
            yield album.fault("SPetIds", f"machine {machine['IGachaponId']} at level {level['ILevel']} never drops "
                              f"pet {', '.join(map(str, missing))}: pool {pool} lacks it")
            return


def pets(db):
    for row in db["Pet"]:
        if row["IMaxLevel"] != _top_level(db, row["IGrowthId"]):
            yield row.fault("IMaxLevel", f"the growth curve ends at level {_top_level(db, row['IGrowthId'])}")
    for row in db["PetGrowth"]:
        if row["ILevel"] > 1 and list(resources_in(db, row["RUpgradeCost"]))[:1] != [("Item", 1)]:
            yield row.fault("RUpgradeCost", "a level-up costs gold")
    for row in db["Monster"]:
        if not 1 <= row["ILevel"] <= _top_level(db, db.one("Pet", "IPetId", row["IPetId"])["IGrowthId"]):
            yield row.fault("ILevel", "the species has no such level")


def fusion(db):
    most_stars = max(row["IStarCount"] for row in db["PetFusionStar"])
    for row in db["PetFusionBase"]:
        if _top_level(db, row["IGrowthId"]) < most_stars:
            yield row.fault("IGrowthId", f"the curve needs a level for each of {most_stars} stars")
    kinds = [("PetFusionParts", "ITypeId", "ISlotType", db.enums["PetFusionSlotType"]["Texture"]),
             ("PetFusionKeywordRate", "IPetTypeId", "ICategory", db.enums["PetFusionCategoryType"]["Element"])]
    for table, column, kind, elemental in kinds:
        for row in db[table]:
            if row[kind] == elemental and not (row[column] and name_of(db, "Element", row[column])):
                yield row.fault(column, f"{row[column]} is no element")
            if row[kind] != elemental and not db.where("PetFusionBase", "IPetFusionBaseId", row[column]):
                yield row.fault(column, f"{row[column]} is no fusion base")


def mini_games(db):
    for row in db["MiniGame"]:
        kind = name_of(db, "MiniGameType", row["IMiniGameType"])
        if kind in ("Discovery", "Spin", "Match", "PetFrenzy"):
            yield from (row.fault("IMiniGameData", reason) for reason in _prize_faults(db, kind, row["IMiniGameData"]))
        form = {"Steal": r"\d+(\|\d+)*", "PetFrenzy": r"[1-9]\d*"}.get(kind)
        if form and not re.fullmatch(form, row["SMiniGameData"] or ""):
            yield row.fault("SMiniGameData", f"is not of the form {form}")
        if kind == "Steal" and row["IMiniGameData"] != _steal_base_gold(db):
            yield row.fault("IMiniGameData", "is the steal's base gold, MiniGameBaseGoldForSteal of GlobalConfig")


def _steal_base_gold(db):
    kind = db.enums["GlobalConfigType"]["MiniGameBaseGoldForSteal"]
    rows = db.where("GlobalConfig", "IConfigType", kind)
    return int(rows[0]["SValue"]) if rows else None


def _prize_faults(db, kind, pool_id):
    prizes = pool_resources(db, pool_id)
    if not prizes or any(kind != "Pet" for kind, _ in resources_in(db, prizes)):
        yield f"{pool_id} is not a pool of pets"
    if kind in ("Spin", "Match") and len(set(prizes)) < len(prizes):
        yield "the pool holds a pet twice"
    if kind == "Match" and len(pool_groups(db, pool_id)) < 3:
        yield "the pool needs three groups or more"
    if kind == "Discovery":
        yield from (f"pet {number} has no row in DiscoveryPet" for _, number in resources_in(db, prizes)
                    if not db.where("DiscoveryPet", "IPetId", number))


def wheels(db):
    for table in ("RouletteAttack", "RouletteDefend"):
        for rarity in db.enums["Rarity"].values():
            for row in db.where(table, "IRarity", rarity)[WHEEL_SLICES - len(SKILL_COLUMNS):]:
                yield row.fault("IRarity", f"with its skills a wheel has at most {WHEEL_SLICES} slots")
    for row in db["CatchBallRate"]:
        item = db.one("RouletteItem", "IRouletteItemId", row["IRouletteItemId"])
        is_ball = item["IRouletteItemType"] == db.enums["RouletteItemType"]["Catch"]
        if not is_ball or not item["IRouletteItemId"] == item["IValue"] == row["IBallRarity"]:
            yield row.fault("IRouletteItemId", "a ball is a Catch item whose id and value are its rarity")


def skills(db):
    by_turn = [db.enums["SkillActivationType"][name] for name in ("TurnStart", "TurnEnd")]
    for row in db["Skill"]:
        turns = entries_of(row["SActivationValue2"])
        if row["IActivationType"] in by_turn and not (turns and all(map(str.isdigit, turns))):
            yield row.fault("SActivationValue2", "needs a period or turn numbers")


def generators(db):
    for row in db["GeneratorItem"]:
        table = GENERATED_TABLES.get(row["IGeneratorItemType"])
        if not table or not db.where(*table, row["IData"]):
            yield row.fault("IData", f"{row['IData']} names no row of the type {row['IGeneratorItemType']}")
    for row in db["GeneratorGroup"]:
        items = db.where("GeneratorItem", "IGeneratorItemGroupId", row["CGeneratorItemGroupId"])
        for box in entries_of(row["CGeneratorBoxIds"]):
            rates = entries_of(db.one("GeneratorBox", "IGeneratorBoxId", box)["SRarityRates"])
            if not {int(rate.split(":")[0]) for rate in rates} <= {item["IGeneratorItemRarity"] for item in items}:
                yield row.fault("CGeneratorBoxIds", f"box {box} can draw a rarity that the group lacks")
    for row in db["ShopItems"]:
        if row["RRewards"] and next(resources_in(db, row["RRewards"]))[0] != "Pet":
            yield row.fault("RRewards", "an offer starts with a pet")


def star_quests(db):
    quests = db.where("Achievement", "IAchievementType", db.enums["AchievementType"]["StarQuest"])
    ids = sorted(quest["IAchievementId"] for quest in quests)
    successors = dict(pairwise(ids))
    for row in db["Achievement"]:
        expected = successors.get(row["IAchievementId"], 0)
        if row["IUnlock"] != expected:
            yield row.fault("IUnlock", f"expected {expected}: star quests form one chain of rising ids")


def battle_modes(db):
    limited = [db.enums["TrialType"][name] for name in ("TurnLimit", "ElementLimit", "RarityLimit")]
    for row in db["TrialMission"]:
        if row["ITrialType"] in limited and not row["SData"]:
            yield row.fault("SData", "the trial needs its limit")
    for row in db["Raid"]:
        if not set(entries_of(row["SDays"])) <= set(range(7)):
            yield row.fault("SDays", "days run from 0 to 6")
        if len(db.where("RaidLevel", "IRaidId", row["IRaidId"])) < RAID_LEVELS:
            yield row.fault("IRaidId", f"a raid has {RAID_LEVELS} levels")


def vip_bonuses(db):
    for row in db.where("VipBonus", "IVipBonusType", db.enums["VipBonusType"]["IncreaseItemCap"]):
        if row["SData"] not in (str(item["IItemId"]) for item in db["Item"]):
            yield row.fault("SData", "needs the number of an item")


def _table_date(text):
    return datetime.strptime(text, "%d/%m/%Y %I:%M:%S %p")


def event_seasons(db):
    """The back end ends an event's season when the week turns, so each season starts and ends on a Monday midnight."""
    for row in db["Event"]:
        dates = {column: _table_date(row[column]) for column in ("SStartDate", "SEndDate") if row[column]}
        for column, date in dates.items():
            if date.weekday() != 0 or (date.hour, date.minute) != (0, 0):
                yield row.fault(column, "a season starts and ends on a Monday at 00:00")
        if len(dates) == 2 and dates["SEndDate"] <= dates["SStartDate"]:
            yield row.fault("SEndDate", "the first season must end after it starts")


def spellings(db):
    """Every text of the rows is spelt one way, as the texts that the game is given are."""
    british = re.compile(r"\b(" + "|".join(AMERICAN_SPELLINGS) + ")", re.IGNORECASE)
    for table in db.schema.tables:
        for row in db[table]:
            for column, value in row.values.items():
                if isinstance(value, str) and (found := british.search(value)):
                    american = AMERICAN_SPELLINGS[found[1].lower()]
                    yield row.fault(column, f"'{found[1]}' is spelt '{american}' in the game's texts")


CHECKS = (empty_cells, rising_columns, configuration, machines, pools, pets, fusion, mini_games, wheels, skills,
          generators, star_quests, battle_modes, vip_bonuses, event_seasons, spellings)
