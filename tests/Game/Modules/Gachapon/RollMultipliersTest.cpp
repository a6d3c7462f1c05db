/*
 * Writes a multiplier text into the test database and checks how the gachapon controller parses,
 * sorts and keeps it. Each case needs a new controller, since one that has read its list does not
 * look at the database again.
 */
#include <gtest/gtest.h>

#include "Game/Modules/Gachapon/GachaponController.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DGlobalConfig.h"
#include "Schema/TestDatabase.h"

namespace Zorvala {
namespace {

// Call it before the first RollMultipliers of a controller, which is when the text is read.
void ConfigureMultipliers(std::string_view text) {
    LoadTestDatabase();
    Database::SetValue(DGlobalConfig::GetEntityByKeyConfigType(GlobalConfigType::RollMultiplier), "SValue",
                       std::string(text));
}

TEST(RollMultipliersTest, TheConfiguredMultipliersAreReadOnceInAscendingOrder) {
    ConfigureMultipliers("10|1|5");
    const auto machine = MakeRef<GachaponController>();
    EXPECT_EQ(machine->RollMultipliers(), (std::vector{1, 5, 10}));
    ConfigureMultipliers("2|3");
    EXPECT_EQ(machine->RollMultipliers(), (std::vector{1, 5, 10})) << "once filled, the list stays";
}

TEST(RollMultipliersTest, AListWithAPieceThatIsNoNumberIsNeverTakenInPart) {
    // A word, an empty piece in the middle and an empty piece at the end.
    for (const std::string_view text : {"1|x|5", "1||5", "1|5|"}) {
        ConfigureMultipliers(text);
        const auto machine = MakeRef<GachaponController>();
        EXPECT_THROW(machine->RollMultipliers(), std::invalid_argument) << text;
        // The second call shows that a failed read leaves no half-filled list behind to be
        // returned.
        EXPECT_THROW(machine->RollMultipliers(), std::invalid_argument) << text << ", read again";
    }
}

}  // namespace
}  // namespace Zorvala
