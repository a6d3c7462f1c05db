"""The rows that the client's code names by id, and what it takes for granted about them."""

from .cells import entries_of
from .rules import pool_groups, pool_resources

STARTER = 101
STARTER_FIRST_LEVEL_UP = ["1:1:1000"]
FIRST_ALBUM = [101, 102, 103, 104, 105]
TUTORIAL_FIGHTER = 105
LOTTERY_MACHINE = 1000000
MINI_GAMES = {1000: "Attack", 2000: "Steal", 4001: "Spin", 5001: "Match", 6001: "PetFrenzy"}
MINI_GAME_PRIZES = {4001: ["2:104:1", "2:105:1", "2:106:1"], 5001: ["2:106:1"]}
FRENZY_GROUPS = [101, 102, 103, 104, 105]
ROULETTE_ITEMS = {40000: "Skill", 60000: "Disabled"}
MACHINE_FEATURES = [8, 9, 13, *range(15, 23)]
STAR_FEATURES = [1, 2, 3, 4, 5, 6, 7, 10, 11, 23]
UNLOCK_MILESTONES = [1, 2, 4, 5, 6, 11, 12, 25, 26, 27]

REQUIRED_IDS = {
    ("Pet", "IPetId"): [1, 2, 3, 4, 5, *FIRST_ALBUM, 106, 1001],
    ("Gachapon", "IGachaponId"): [1, LOTTERY_MACHINE],
    ("Gachapon", "IUnlockGachaponIdRequirement"): [1],
    ("GachaponGrowth", "IFeatureUnlock"): MACHINE_FEATURES,
    ("FeatureUnlock", "IFeatureUnlockType"): MACHINE_FEATURES + STAR_FEATURES,
    ("StarMilestone", "IStarMilestoneType"): UNLOCK_MILESTONES,
    ("PetAlbum", "IAlbumId"): [1],
    ("Monster", "IMonsterId"): [1001],
    ("Chest", "IChestId"): [1001],
    ("Stage", "IStageId"): [1],
    ("CatchBallRate", "ICatchBallGroupId"): [1],
    ("ItemRegeneration", "IItemId"): [4],
    ("Bundle", "IBundleGroup"): [301, 302],
    ("MiniGame", "IMiniGameId"): MINI_GAMES,
    ("RouletteItem", "IRouletteItemId"): ROULETTE_ITEMS,
    ("VipLevel", "IVipPointCount"): [0],
    ("Locale", "Enum"): ["URL_PRIVACY_POLICY", "URL_CUSTOMER_SERVICE"],
}

# Columns in which every value of the enumeration, but None, has a row.
COMPLETE_COLUMNS = [("GlobalConfig", "IConfigType"), ("Item", "IItemId"), ("Ads", "IAdsType"), ("PetStar", "IRarity"),
                    ("RouletteAttack", "IRarity"), ("RouletteDefend", "IRarity")]


def required_rows(db):
    complete = {(table, column): filter(None, db.schema.tables[table].columns[column].enum.values())
                for table, column in COMPLETE_COLUMNS}
    for (table, column), values in (REQUIRED_IDS | complete).items():
        for value in values:
            if not db.where(table, column, value):
                yield db.missing(table, column, f"the game needs a row with {value}")


def first_run_tutorial(db):
    album = db.one("PetAlbum", "IAlbumId", db.one("Gachapon", "IGachaponId", 1)["IPetAlbumId"])
    if album["SPetIds"] != FIRST_ALBUM:
        yield album.fault("SPetIds", f"the first machine's album holds {FIRST_ALBUM}")
    starter = db.one("Pet", "IPetId", STARTER)
    if starter["IEvolvePetId"]:
        yield starter.fault("IEvolvePetId", "the starter cannot evolve, or the tutorial would play again")
    levels = db.where("PetGrowth", "IGrowthId", starter["IGrowthId"])[:2]
    if levels[-1]["RUpgradeCost"] != STARTER_FIRST_LEVEL_UP:
        yield levels[-1].fault("RUpgradeCost", "the starter's level 2 costs 1000 gold")


def boss_tutorial(db):
    fighter = db.one("Pet", "IPetId", TUTORIAL_FIGHTER)
    successor = db.one("Gachapon", "IUnlockGachaponIdRequirement", 1)
    if not successor["IUnlockBossPetId"]:
        yield successor.fault("IUnlockBossPetId", "the first machine needs a boss")
        return
    boss = db.one("Pet", "IPetId", successor["IUnlockBossPetId"])
    forced = [(fighter, "RouletteAttack", {10030}), (fighter, "RouletteDefend", {0, 20030, 30030}),
              (boss, "RouletteAttack", {10000}), (boss, "RouletteDefend", {0})]
    for pet, wheel, items in forced:
        for item in sorted(items - {slot["IRouletteItemId"] for slot in db.where(wheel, "IRarity", pet["IRarity"])}):
            yield db.missing(wheel, "IRouletteItemId", f"the tutorial needs {item} on the wheel of {pet['name']}")
    if not any(ball["IBallRarity"] == 2 for ball in db.where("CatchBallRate", "ICatchBallGroupId", 1)):
        yield db.missing("CatchBallRate", "IBallRarity", "the tutorial needs a Rare ball in group 1")


def types_of_named_rows(db):
    for table, types in (("MiniGame", MINI_GAMES), ("RouletteItem", ROULETTE_ITEMS)):
        for number, name in types.items():
            row = db.one(table, f"I{table}Id", number)
            if row[f"I{table}Type"] != db.enums[f"{table}Type"][name]:
                yield row.fault(f"I{table}Type", f"{number} is of the type {name}")


def sample_mini_games(db):
    for number, prizes in MINI_GAME_PRIZES.items():
        game = db.one("MiniGame", "IMiniGameId", number)
        if not set(prizes) <= set(pool_resources(db, game["IMiniGameData"])):
            yield game.fault("IMiniGameData", f"the pool must hold {' '.join(prizes)}")
    frenzy = db.one("MiniGame", "IMiniGameId", 6001)
    if not set(FRENZY_GROUPS) <= {group["IGachaGroupId"] for group in pool_groups(db, frenzy["IMiniGameData"])}:
        yield frenzy.fault("IMiniGameData", f"the pool must hold the groups {FRENZY_GROUPS}")


def lottery_machine(db):
    machine = db.one("Gachapon", "IGachaponId", LOTTERY_MACHINE)
    if not machine["BHidden"] or machine["IUnlockGachaponIdRequirement"]:
        yield machine.fault("BHidden", "the lottery machine is hidden, and outside the chain of machines")


def capped_items(db):
    # The raid pages count the standard pass against its cap, where a cap of 0 would read "4/0".
    shown = [db.enums["ItemType"][name] for name in ("GachaponShield", "RaidStandardToken")]
    for number in (*shown, *(row["IItemId"] for row in db["ItemRegeneration"])):
        item = db.one("Item", "IItemId", number)
        if item["IResourceCap"] <= 0:
            yield item.fault("IResourceCap", "shields, raid passes and items that refill need a cap")


def emergency_offers(db):
    pop_ups = [db.enums["BundleType"][name] for name in ("Popup", "Chain", "NewAccount")]
    for group in REQUIRED_IDS["Bundle", "IBundleGroup"]:
        offer = db.one("Bundle", "IBundleGroup", group)
        if offer["IBundleType"] not in pop_ups or not entries_of(offer["RRewards"]):
            yield offer.fault("IBundleType", f"group {group} opens as a pop-up with rewards")


def star_ladder(db):
    last = db["StarMilestone"][-1]
    if last["IStarMilestoneType"] in UNLOCK_MILESTONES:
        yield last.fault("IStarMilestoneType", "the highest milestone is never presented, so it must be a bonus")
    quests = db.where("Achievement", "IAchievementType", db.enums["AchievementType"]["StarQuest"])
    if not any(7 <= quest["IAchievementCategory"] <= 9 for quest in quests):
        yield db.missing("Achievement", "IAchievementCategory", "only a star quest about battles leads to discovery")


PRESENCE_CHECKS = (required_rows,)
CHECKS = (first_run_tutorial, boss_tutorial, types_of_named_rows, sample_mini_games, lottery_machine, capped_items,
          emergency_offers, star_ladder)
