/*
 * Checks how a stored config value becomes a number, and the exact error text when it cannot. The
 * conversion tests go through one helper that puts a value into the MaxLife row and reads it back
 * as the wanted type.
 */
#include "Schema/GlobalConfig.h"

#include <gmock/gmock.h>

#include "Schema/Tables/DGlobalConfig.h"
#include "Schema/TestDatabase.h"

namespace Zorvala {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

template <class T>
T Read(const Cell& stored) {
    // Loading first drops the value that an earlier call stored, so calls within one test stay
    // independent.
    LoadTestDatabase();
    Database::SetValue(DGlobalConfig::GetEntityByKeyConfigType(GlobalConfigType::MaxLife), "SValue", stored);
    return GlobalConfig::GetConfig<T>(GlobalConfigType::MaxLife);
}

TEST(GlobalConfigTest, ConvertsNumbers) {
    EXPECT_EQ(Read<int>(" +3 "), 3);
    EXPECT_EQ(Read<int>("-7"), -7);
    EXPECT_EQ(Read<float>("0.5"), 0.5f);
}

TEST(GlobalConfigTest, SaysWhyAValueDoesNotConvert) {
    // The range case is one above the largest int, 2147483647. An empty text and a cell without a
    // value print alike but fail for different reasons.
    const std::pair<Cell, std::string> cases[] = {
        {"3.5", "'3.5' is not in a correct format to convert to int."},
        {"", "'' is not in a correct format to convert to int."},
        {"2147483648", "'2147483648' is outside the range of the int type."},
        {std::monostate{}, "'' cannot be converted to int."},
    };
    for (const auto& [stored, reason] : cases) {
        EXPECT_THAT([&] { Read<int>(stored); },
                    ThrowsMessage<DatabaseError>(StrEq("The config MaxLife value " + reason)));
    }
    // A decimal comma is refused, not read as 0.
    EXPECT_THROW(Read<float>("0,5"), DatabaseError);
}

TEST(GlobalConfigTest, AMissingRowIsAnError) {
    LoadTestDatabase();
    EXPECT_THAT([] { GlobalConfig::GetRawConfig(GlobalConfigType(99)); },
                ThrowsMessage<DatabaseError>(StrEq("The config type '99' cannot be found.")));
}

}  // namespace
}  // namespace Zorvala
