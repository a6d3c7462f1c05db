/*
 * Checks the JSON that goes to and comes from the server: what is written, how leniently names are
 * matched, and which input is refused. Reading and writing are tested apart, on the wire types
 * themselves. The last test covers a rule of the mini game's data instead.
 */
#include <gtest/gtest.h>

#include "Schema/Wire/Battle.h"
#include "Schema/Wire/Envelopes.h"
#include "Schema/Wire/Gacha.h"

namespace Zorvala {
namespace {

TEST(Json, WritesEveryMemberInOrderWithBaseFirstAndAbsentAsNull) {
    EXPECT_EQ(ToJson(SCatchRequest{.PetId = 104}), R"({"Uid":null,"UsedPetId":0,"PetId":104,"CatcherTypeId":0})");
    EXPECT_EQ(ToJson(SPetFrenzyResult{{"g"}, {"a", "b"}}), R"({"Uid":"g","CaughtPetUids":["a","b"]})");
    EXPECT_EQ(ToJson(std::vector<STrialMissionCompleteRequest>{{1, 2}, {3, 4}}),
              R"([{"MissionId":1,"UsedPetId":2},{"MissionId":3,"UsedPetId":4}])");
    // The lone byte ff is not valid UTF-8, so it is written as the replacement character U+FFFD.
    // The keys keep their insertion order, z before a.
    EXPECT_EQ(ToJson(OrderedMap<std::string, std::string>{{"z", "a\"\n\xff"}, {"a", ""}}),
              "{\"z\":\"a\\\"\\n\xef\xbf\xbd\",\"a\":\"\"}");
    EXPECT_EQ(ToJson(std::optional<UserLoginResponse>()), "null");
}

TEST(Json, ReadsAnyLetterCaseAndEnumerationNamesAndIgnoresStrangers) {
    // The member with the exact name wins, although a looser match follows it. A null message
    // leaves the text empty.
    const auto answer = FromJson<ReasonResponse<std::string>>(
        R"({"reason":"TokenExpired","MESSAGE":null,"Value":"exact","value":"loose","Other":[{}]})");
    EXPECT_EQ(answer.Reason, ReasonCode::TokenExpired);
    EXPECT_EQ(answer.Message, "");
    EXPECT_EQ(answer.Value, "exact");
}

TEST(Json, KeepsAbsentApartFromEmptyAndObjectsInOrder) {
    // An empty object is present but empty, while a null or left out member counts as absent. The
    // 5000000000 needs more than 32 bits.
    const auto user = FromJson<SGameUser>(R"({"Pets":{},"Gachas":null,"Items":{"9":5000000000,"1":0},
        "ItemsRegens":{"4":"2026-03-01T02:00:00.5+02:00"}})");
    EXPECT_TRUE(user.Pets && user.Pets->empty());
    EXPECT_FALSE(user.Gachas || user.Settings || user.AuthType || user.FreeRolls);
    EXPECT_EQ(ToJson(user.Items), R"({"9":5000000000,"1":0})");
    // Two o'clock at an offset of two hours is midnight UTC, and the half second survives.
    EXPECT_EQ(user.ItemsRegens->at("4"), FromJson<DateTime>(R"("2026-03-01T00:00:00.500Z")"));
}

TEST(Json, RefusesWhatDoesNotFit) {
    // The deep nesting sits in a member that the type does not know, so skipping strangers must
    // also end in an exception and not exhaust the stack.
    const std::string deep = R"({"Other":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"Level":1})";
    for (const char* text : {"", "null", "[]", "<html>", R"({"Level":1)", R"({"Level":"1"})", R"({"Level":null})",
                             R"({"Level":1.5})", R"({"Level":2147483648})", R"({"Level":1e999})", R"({"Uid":7})",
                             R"({"Items":{"1":9223372036854775808}})", R"({"Items":[]})", R"({"Gender":"Robot"})",
                             R"({"DailyResetTs":"soon"})", R"({"PetCatchPities":{"1":1e60}})", deep.c_str()}) {
        EXPECT_THROW(FromJson<SGameUser>(text), JsonException) << std::string_view(text).substr(0, 60);
    }
}

TEST(SMiniGame, StealMultiplierSumsUpToTheFirstZero) {
    // Slots after the first zero do not count, so 3, 0, 7 gives 3. A sum of nothing gives 1, as
    // for 0, 4 and for no slots.
    const std::pair<std::vector<int>, int> cases[] = {
        {{2, 5, 1, 0}, 8}, {{0, 4}, 1}, {{3, 0, 7}, 3}, {{2, 2}, 4}, {{}, 1}};
    for (const auto& [slots, sum] : cases) EXPECT_EQ(SMiniGame{.StealMultipliers = slots}.StealMultiplier(), sum);
}

}  // namespace
}  // namespace Zorvala
