/*
 * Checks how the table classes are tied to the loaded database: their names, columns and keys,
 * what is logged when a table or column does not fit, and how the ties are released and renewed by
 * another load. Altered databases are made by saving the loaded one, changing its stored tables
 * and loading the result. The bindings are shared by the whole program, so the fixture loads the
 * test database before and after each test.
 */
#include <gmock/gmock.h>

#include "Base/LogCapture.h"
#include "Schema/Database/CodeGenRuntimeInitializer.h"
#include "Schema/Database/Database.h"
#include "Schema/Database/Table.h"
#include "Schema/Tables/DEnumIcons.h"
#include "Schema/Tables/DFeatureUnlock.h"
#include "Schema/Tables/DGlobalConfig.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetGrowth.h"
#include "Schema/Tables/DTips.h"
#include "Schema/TestDatabase.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BindingTest : public testing::Test {
protected:
    BindingTest() { LoadTestDatabase(); }
    // Restores the ordinary database, so that a test that loaded an altered one does not affect
    // those that run after it.
    ~BindingTest() override { LoadTestDatabase(); }

    /// The loaded database, with changes made to some of its tables.
    static std::string With(const std::map<std::string, std::function<void(StoredTable&)>>& changes) {
        auto tables = DatabaseFile::Read(Database::Save());
        for (const auto& [table, change] : changes) change(*std::ranges::find(tables, table, &StoredTable::Name));
        return DatabaseFile::Write(tables);
    }

    static StoredColumn& ColumnOf(StoredTable& table, std::string_view name) {
        return *std::ranges::find(table.Columns, name, &StoredColumn::Name);
    }

    // Searches the rows by name and does without the key PetId, which one of the tests leaves
    // unbound.
    static const DPet* Starter() {
        return DPet::FindEntity([](const DPet* pet) { return pet->name() == "Kindram"; });
    }

    LogCapture _log;
};

TEST_F(BindingTest, EachTableClassNamesItsTableColumnsAndKeysAndHoldsTheirObjects) {
    EXPECT_EQ(DGlobalConfig::Names::Meta, "GlobalConfig");
    EXPECT_EQ(DGlobalConfig::Names::SValue, "SValue");
    EXPECT_EQ(DGlobalConfig::Names::ConfigType, "ConfigType");

    const TableColumn* color = DEnumIcons::Columns::CColor();
    ASSERT_TRUE(color);
    EXPECT_EQ(color->Name(), DEnumIcons::Names::CColor);
    EXPECT_EQ(color->Kind(), CellKind::Color);
    // The column refers back to the very table that the class is bound to, not to an equal one.
    EXPECT_EQ(&color->Meta(), &DEnumIcons::MetaDefault());
    EXPECT_EQ(DEnumIcons::Columns::name()->Position(), 0);

    const TableKey* icon = DEnumIcons::Keys::EnumIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), "EnumIcon");
    EXPECT_TRUE(icon->Unique());
    // A key lists its columns by position, in the order in which a lookup takes their values.
    EXPECT_THAT(icon->Columns(),
                ElementsAre(DEnumIcons::Columns::SEnum()->Position(), DEnumIcons::Columns::IValue()->Position()));
    EXPECT_FALSE(DPetGrowth::Keys::GrowthId()->Unique());
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(BindingTest, AMissingOrUnexpectedColumnIsLoggedAndTheBindingGoesOnInTableOrder) {
    Database::Load(With({{"Tips",
                          [](StoredTable& tips) {
                              std::erase_if(tips.Columns,
                                            [](const auto& column) { return column.Name == "SDescription"; });
                          }},
                         {"Pet", [](StoredTable& pets) {
                              std::erase_if(pets.Columns, [](const auto& column) { return column.Name == "IShardId"; });
                              // Changes only the declared kind. The column is still there by name,
                              // yet it may not be bound, and neither may the key that is built on
                              // it.
                              ColumnOf(pets, "IPetId").Kind = CellKind::Float;
                          }}}));
    // Within Pet the columns are reported before the key, and Pet comes before Tips. TakeErrors
    // also empties the log, so the last check of this test sees only later errors.
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("The column 'IPetId' of the table 'Pet' is of another kind"),
                                               HasSubstr("The table 'Pet' has no column 'IShardId'"),
                                               HasSubstr("The key 'PetId' of the table 'Pet' is unbound"),
                                               HasSubstr("The table 'Tips' has no column 'SDescription'")));

    // The rest of that table, and the tables after it, are bound and read.
    EXPECT_EQ(Starter()->IRarity(), Rarity::Normal);
    EXPECT_TRUE(DPet::Columns::FScale());
    EXPECT_EQ(DTips::CountEntities(), DTips::MetaDefault().Rows().size());
    EXPECT_TRUE(DFeatureUnlock::Keys::FeatureUnlockType());
    EXPECT_TRUE(DEnumIcons::GetEntityByKeyEnumIcon("Element", 1));

    // What is unbound fails where it is read, and a lazy read asks again.
    EXPECT_THROW(Starter()->IShardId(), DatabaseError);
    EXPECT_THROW(Starter()->IPetId(), DatabaseError);
    // The row exists, but its key lost its column, so the lookup throws where a null could be
    // mistaken for an unknown id.
    EXPECT_THROW(DPet::GetEntityByKeyPetId(101), DatabaseError);
    // Asking for the column gives null, whereas reading a value through it throws.
    EXPECT_EQ(DPet::Columns::IShardId(), nullptr);
    EXPECT_THAT(_log.TakeErrors(), testing::Contains(HasSubstr("no column 'IShardId'")));
}

TEST_F(BindingTest, AMissingTableLeavesTheOthersBound) {
    // Renaming the table makes it missing under its own name while the file stays well formed.
    Database::Load(With({{"Tips", [](StoredTable& tips) { tips.Name = "Hints"; }}}));
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("no table 'Tips'")));
    EXPECT_THROW(DTips::All(), DatabaseError);
    EXPECT_TRUE(DFeatureUnlock::Columns::SFeatureUnlockName());
    EXPECT_EQ(DPet::GetEntityByKeyPetId(101), Starter());
}

TEST_F(BindingTest, UnloadingReleasesEveryTableClassAndTheNextLoadBindsThemAgain) {
    // These addresses belong to the first load. They are compared with what the classes hold after
    // the next one, to tell a new binding from a stale one.
    const Table& pets = DPet::MetaDefault();
    const TableColumn* scale = DPet::Columns::FScale();
    const TableKey* petId = DPet::Keys::PetId();
    // Taken from another table, so that the release is seen to reach beyond Pet.
    const TableColumn* lastColumn = DFeatureUnlock::Columns::SFeatureUnlockDesciption();

    Database::Load(With({{"Tips", [](StoredTable& tips) { tips.Name = "Hints"; }}}));
    EXPECT_NE(&DPet::MetaDefault(), &pets);
    EXPECT_NE(DPet::Columns::FScale(), scale);
    // New columns and keys must belong to the new table; one left from the first load would still
    // point at the old.
    EXPECT_EQ(&DPet::Columns::FScale()->Meta(), &DPet::MetaDefault());
    EXPECT_EQ(&DPet::Keys::PetId()->Meta(), &DPet::MetaDefault());
    EXPECT_NE(DPet::Keys::PetId(), petId);
    EXPECT_NE(DFeatureUnlock::Columns::SFeatureUnlockDesciption(), lastColumn);
    EXPECT_EQ(&DPet::GetEntityByKeyPetId(101)->Meta(), &DPet::MetaDefault());

    // Back to the first load: the table that the second lacked is there again, as are its first objects.
    LoadTestDatabase();
    // Drops the error about Tips that the altered load logged.
    _log.TakeErrors();
    EXPECT_EQ(&DPet::MetaDefault(), &pets);
    EXPECT_EQ(DPet::Columns::FScale(), scale);
    EXPECT_FALSE(DTips::All().empty());
}

TEST_F(BindingTest, AnEmptySlotIsBoundOnItsFirstRead) {
    const TableColumn* scale = DPet::Columns::FScale();
    // Empties the bindings while the database stays loaded, so the read below must bind again by
    // itself and find the same column object.
    CodeGenRuntimeInitializer::ReleaseCodeGenRuntime();
    EXPECT_EQ(DPet::Columns::FScale(), scale);
    // The key and the column of this read are both bound on demand.
    EXPECT_EQ(DPet::GetEntityByKeyPetId(101)->FScale(), 1);

    // What a lazy read bound is released with its load, like the rest.
    Database::Load(With({{"Tips", [](StoredTable& tips) { tips.Name = "Hints"; }}}));
    // A binding made by a lazy read would otherwise outlive its load and give the old column here.
    EXPECT_NE(DPet::Columns::FScale(), scale);
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("no table 'Tips'")));
}

}  // namespace
}  // namespace Zorvala
