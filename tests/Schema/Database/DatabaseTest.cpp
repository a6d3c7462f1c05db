/*
 * Checks the loaded database through its table classes: reading each kind of cell, lookups by key,
 * searches, sorting, edits, saving and reloading. Rows are compared by address, which shows
 * whether a load kept the old objects or made new ones. The fixture loads the test database before
 * each test, whatever an earlier one had loaded.
 */
#include "Schema/Database/Database.h"

#include <gmock/gmock.h>

#include <thread>

#include "Base/LogCapture.h"
#include "Schema/Database/Table.h"
#include "Schema/Tables/DEnumIcons.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetGrowth.h"
#include "Schema/Tables/DRouletteDefend.h"
#include "Schema/Tables/DTips.h"
#include "Schema/TestDatabase.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { LoadTestDatabase(); }

    static const DPet* Starter() { return DPet::GetEntityByKeyPetId(101); }

    /// The loaded database, with a change made to one of its tables.
    static std::string With(std::string_view table, const std::function<void(StoredTable&)>& change) {
        auto tables = DatabaseFile::Read(Database::Save());
        change(*std::ranges::find(tables, table, &StoredTable::Name));
        return DatabaseFile::Write(tables);
    }

    LogCapture _log;
};

TEST_F(DatabaseTest, BindsEveryColumnOfEveryTable) {
    ASSERT_EQ(TableSchemas().size(), 65);
    // The schemas and the database's tables share one order, so a running position pairs them.
    for (int position = 0; const TableSchema& schema : TableSchemas()) {
        const Table& table = Database::TableAt(position++);
        EXPECT_FALSE(table.Rows().empty()) << schema.Name;
        // RequireColumn throws for a column that is not bound, and the expectation lets the loop
        // go on to report the others.
        for (const ColumnSchema& column : schema.Columns)
            EXPECT_NO_THROW(table.RequireColumn(table.ColumnNamed(column.Name)));
    }
}

TEST_F(DatabaseTest, ReadsEachKindAsItWasWritten) {
    EXPECT_EQ(Starter()->name(), "Kindram");
    EXPECT_EQ(Starter()->IElement(), Element::Fire);
    EXPECT_EQ(Starter()->GetSIconAssetAddress(), "pet_101_340");
    EXPECT_GT(Starter()->V3ShadowSize().X, Starter()->V3ShadowSize().Y);
    EXPECT_EQ(Starter()->ISkill1().size(), 2);
    // An empty cell reads as an empty list; Has is what tells that the row holds no value there.
    EXPECT_TRUE(Starter()->ISkill5().empty());
    EXPECT_FALSE(Starter()->Has("ISkill5"));
    EXPECT_THAT(DPetGrowth::GetEntityByKeyGrowth(101, 2)->RUpgradeCost(), ElementsAre("1:1:1000"));
    EXPECT_TRUE(DGachapon::GetEntityByKeyGachaponId(1000000)->BHidden());
    EXPECT_EQ(DEnumIcons::GetEntityByKeyEnumIcon("Element", 1)->CColor(), Color::Rgb(0xFF6032));
    // Without a condition the first row is found. The date comes back as the text that was stored.
    EXPECT_EQ(DEvent::FindEntity()->SEndDate(), "15/1/2024 12:00:00 AM");
}

TEST_F(DatabaseTest, KeysAnswerInTableOrder) {
    // The first machine and the lottery machine both require machine 0.
    EXPECT_EQ(DGachapon::GetEntityByKeyUnlockGachaponIdRequirement(0)->IGachaponId(), 1);
    // Equal lists mean the same row objects in the same order, so the lookup by key is held to the
    // result of a plain search.
    EXPECT_EQ(DRouletteDefend::GetEntitiesByKeyRarity(Rarity::Epic),
              DRouletteDefend::FindEntities([](const auto* row) { return row->IRarity() == Rarity::Epic; }));
    // An unknown value gives an empty list here and a null for a single row; neither throws.
    EXPECT_TRUE(DRouletteDefend::GetEntitiesByKeyRarity(99).empty());
    EXPECT_EQ(DEnumIcons::GetEntityByKeyEnumIcon("Element", 99), nullptr);

    // A leading part of a key gives the first row of the table, not the one that sorts first.
    const DEnumIcons* first = DEnumIcons::GetEntityByKeyEnumIcon("StatType");
    // After the edit the full key must find the row under 50, while the leading part alone still
    // goes by the place in the table.
    Database::SetValue(first, "IValue", 50);
    EXPECT_EQ(DEnumIcons::GetEntityByKeyEnumIcon("StatType"), first);
    EXPECT_EQ(DEnumIcons::GetEntityByKeyEnumIcon("StatType", 50), first);
}

TEST_F(DatabaseTest, RowsAreFoundByPositionAndNameAndListsAreFilledInPlace) {
    EXPECT_EQ(DPet::CountEntities(), std::ssize(DPet::All()));
    EXPECT_EQ(&DPet::MetaDefault(), &Starter()->Meta());
    EXPECT_EQ(DPet::GetEntity(Starter()->Index()), Starter());
    // Positions run from 0 to the count less one, so the count itself is already outside and gives
    // null, as does -1.
    EXPECT_EQ(DPet::GetEntity(DPet::CountEntities()), nullptr);
    EXPECT_EQ(DPet::GetEntity(-1), nullptr);
    EXPECT_EQ(DPet::GetEntity(std::string_view("Kindram")), Starter());
    EXPECT_EQ(DPet::GetEntity(std::string_view("Nobody")), nullptr);

    // A list handed in keeps only the matches of this search.
    DRouletteDefend::List found = DRouletteDefend::All();
    const auto epic = [](const DRouletteDefend* row) { return row->IRarity() == Rarity::Epic; };
    // The returned reference is the list that was handed in, not a copy.
    EXPECT_EQ(&DRouletteDefend::FindEntities(epic, found), &found);
    EXPECT_EQ(found, DRouletteDefend::FindEntities(epic));
    found = DRouletteDefend::All();
    EXPECT_EQ(DRouletteDefend::GetEntitiesByKeyRarity(Rarity::Epic, found), DRouletteDefend::FindEntities(epic));
    EXPECT_EQ(found, DRouletteDefend::FindEntities(epic));
}

TEST_F(DatabaseTest, EachRowIsHandedOnBeforeTheNextIsTested) {
    const auto epic = [](const DRouletteDefend* row) { return row->IRarity() == Rarity::Epic; };
    std::vector<std::string> walk, expected;
    // Builds the order wanted: with three rows of which only row 1 is epic, it is test 0, test 1,
    // take 1, test 2. Collecting the matches first would move the take to the end.
    for (const DRouletteDefend* row : DRouletteDefend::All()) {
        expected.push_back("test " + std::to_string(row->Index()));
        if (epic(row)) expected.push_back("take " + std::to_string(row->Index()));
    }
    DRouletteDefend::ForEachEntity([&](const auto* row) { walk.push_back("take " + std::to_string(row->Index())); },
                                   [&](const auto* row) {
                                       walk.push_back("test " + std::to_string(row->Index()));
                                       return epic(row);
                                   });
    EXPECT_EQ(walk, expected);

    // With a comparison the rows come in its order, table order among equals.
    std::vector<const DPet*> sorted;
    const auto rarer = [](const DPet* a, const DPet* b) { return a->IRarity() > b->IRarity(); };
    // The empty condition lets every row through, leaving only the comparison at work.
    DPet::ForEachEntity([&](const DPet* row) { sorted.push_back(row); }, {}, rarer);
    EXPECT_EQ(sorted, DPet::FindEntities({}, rarer));
}

TEST_F(DatabaseTest, SortingKeepsTableOrderAmongEquals) {
    const auto sorted =
        DPet::FindEntities({}, [](const DPet* a, const DPet* b) { return a->IRarity() > b->IRarity(); });
    // The sizes are compared because a list that lost rows could still be sorted.
    EXPECT_EQ(sorted.size(), DPet::All().size());
    // Negating the rarity turns falling rarity into rising pairs, and the index settles ties:
    // rarity 3 at row 7 gives (-3, 7), which comes before (-3, 9) and (-2, 0).
    EXPECT_TRUE(std::ranges::is_sorted(
        sorted, {}, [](const DPet* pet) { return std::pair(-static_cast<int>(pet->IRarity()), pet->Index()); }));
}

TEST_F(DatabaseTest, AnEditSurvivesSavingAndEarlierRowsStayValid) {
    const DPet* before = Starter();
    // Loading the same database again must keep the row objects, so pointers held by callers still
    // compare equal.
    LoadTestDatabase();
    EXPECT_EQ(Starter(), before);

    // 1.75 has an exact binary form, so it can be compared for equality after the round trip.
    Database::SetValue(before, "FScale", 1.75f);
    // The value's type must match the column's: the int 2 is refused for a float, not converted.
    EXPECT_THROW(Database::SetValue(before, "FScale", 2), DatabaseError);
    EXPECT_THROW(Database::SetValue(before, "FSize", 2.f), DatabaseError);
    Database::Load(Database::Save());
    EXPECT_NE(Starter(), before);
    EXPECT_EQ(Starter()->FScale(), 1.75f);
    // The row belongs to the replaced load but must still be readable, since callers may keep such
    // pointers.
    EXPECT_EQ(before->name(), "Kindram");

    LoadTestDatabase();
    EXPECT_EQ(Starter()->FScale(), 1);
}

TEST_F(DatabaseTest, CanBeReadWhileItIsLoadedAgain) {
    // The two versions differ in Tips alone, so the reader must see the same pet whichever of them
    // is loaded.
    const std::string versions[] = {Database::Save(),
                                    With("Tips", [](StoredTable& tips) { tips.Columns[0].Cells[0] = "Other"; })};
    // At the end of the test the jthread asks its loop to stop and joins it, so no reader outlives
    // the test.
    const std::jthread reader([](std::stop_token stop) {
        while (!stop.stop_requested()) ASSERT_EQ(Starter()->name(), "Kindram");
    });
    // Alternates the versions, even rounds taking the first and odd rounds the second, so that
    // successive loads bring different contents.
    for (int i = 0; i < 100; ++i) Database::Load(versions[i % 2]);
}

TEST_F(DatabaseTest, RefusesBadBytesAndKeepsWhatItHas) {
    const DPet* before = Starter();
    const std::string whole = Database::Save();
    // Each refusal is paired with a part of its message: nothing at all, foreign text, a file cut
    // in half, and a column that is one cell shorter than its neighbours.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a game database"},
        {"<html>Not found</html>", "not a game database"},
        {whole.substr(0, whole.size() / 2), "truncated or damaged"},
        {With("Pet", [](StoredTable& pets) { pets.Columns[1].Cells.pop_back(); }), "differ in length"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { Database::Load(bytes); }, ThrowsMessage<DatabaseError>(HasSubstr(reason)));
        // The same address as before shows that the refused load replaced nothing.
        EXPECT_EQ(Starter(), before);
    }
}

}  // namespace
}  // namespace Zorvala
