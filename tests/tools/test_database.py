"""Spoils one cell of the game's own rows at a time, and expects the checks to name it."""

import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from tables.checks import read_checked
from tables.schema import DatabaseError

ROWS = ROOT / "content/database"

# The table, how the row starts, the column, its new text, and what the error says.
SPOILED_CELLS = [
    ("Pet", "Twiglo", "ITier", "1.5", "not a whole number"),
    ("Pet", "Twiglo", "IRarity", "Shiny", "no Rarity"),
    ("Pet", "Twiglo", "ISkill1", "999:20", "no row of Skill"),
    ("Pet", "Kindram", "IEvolvePetId", "102", "cannot evolve"),
    ("PetGrowth", "102 +3", "ILevel", "4", "expected 3"),
    ("PetGrowth", "102 +2", "RUpgradeCost", "Gem:1 Gold:5", "gold comes first"),
    ("PetGrowth", "102 +2", "RUpgradeCost", "Gold:1 Gold:5", "twice"),
    ("PetGrowth", "101 +2", "RUpgradeCost", "Gold:900", "1000 gold"),
    ("GachaGroup", "Shield", "RResources", "Pet:1:1:1", "type:id:quantity"),
    ("GachaGroup", "Shield", "RResources", "Pet:999:1", "no row of Pet"),
    ("GachaponGrowth", "2 +1", "PetGachaPool", "2001:24:1", "pool:weight:least:most"),
    ("GachaPool", "Frenzy", "SGachaGroups", "1:999:5", "no row of GachaGroup"),
    ("GachaPool", "Frenzy", "SGachaGroups", "9:101:5", "not a rarity"),
    ("GlobalConfig", "CatchPityCap", "SValue", "0,5", "not of the form"),
    ("Chest", "Unique Pet Chest", "IGachaPoolId", "404:1:3:1", "draws"),
    ("CatchRetryCost", "2", "INumTry", "7", "expected 2"),
    ("Ads", "MiniGameAttack", "IAdsType", "MiniGameSteal", "repeats"),
    ("MiniGame", "Cloudtop Isles +5005", "IMiniGameData", "401", "not a pool of pets"),
    ("Achievement", "First Sparkle", "IUnlock", "0", "one chain"),
    ("CatchBallRate", "Epic", "IRouletteItemId", "4", "id and value are its rarity"),
    ("PetAlbum", "Pearl Lagoon", "SPetIds", "201 202 203 204 206", "machine 2 at level 1 never drops pet 206"),
    ("Event", "Trophy Chase", "SEndDate", "2024-01-09 00:00", "Monday at 00:00"),
    ("Event", "Trophy Chase", "SEndDate", "2024-01-01 00:00", "end after it starts"),
    ("Skill", "Stone Wall", "SSkillCondition", "{0}% of the Defence wheel", "'Defence' is spelt 'defense'"),
]


class DatabaseTest(unittest.TestCase):
    def spoiled(self, table, start, column, text, **more):
        """A copy of the rows with that cell (and the `more` cells of its row) replaced, and the cell's line."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "database"
        path = shutil.copytree(ROWS, folder) / f"{table}.txt"
        lines = path.read_text().splitlines()
        header = next(line for line in lines if line and not line.startswith("#")).split()
        number = next(number for number, line in enumerate(lines) if re.match(start + " ", line))
        cells = re.split(r" {2,}", lines[number])
        for name, value in {column: text, **more}.items():
            cells[header.index(name)] = value
        lines[number] = "  ".join(cells)
        path.write_text("\n".join(lines))
        return folder, number + 1

    def test_a_bad_cell_is_named(self):
        for table, start, column, text, reason in SPOILED_CELLS:
            with self.subTest(table=table, text=text):
                folder, line = self.spoiled(table, start, column, text)
                place = f"{table}.txt:{line}: table {table}, column {column}: "
                with self.assertRaisesRegex(DatabaseError, f"{place}.*{reason}"):
                    read_checked(folder)

    def test_a_machine_level_that_moves_no_share_is_named(self):
        folder, line = self.spoiled("GachaponGrowth", "3 +4", "PetGachaPool", "3001:21:1:1",
                                    ItemGachaPool="3003:67:1:1", MiniGamePool="3:12:1:1")
        for column, share in (("PetGachaPool", "21.00%"), ("MiniGamePool", "12.00%")):
            with self.subTest(column=column), self.assertRaisesRegex(
                    DatabaseError, f"GachaponGrowth.txt:{line}: table GachaponGrowth, column {column}: level 4 gives "
                                   f"the {share} of level 3"):
                read_checked(folder)

    def test_a_row_that_the_code_names_cannot_go(self):
        folder, _ = self.spoiled("Bundle", "Gold Rush", "IBundleGroup", "303")
        with self.assertRaisesRegex(DatabaseError, "table Bundle, column IBundleGroup: .* 301"):
            read_checked(folder)


if __name__ == "__main__":
    unittest.main()
