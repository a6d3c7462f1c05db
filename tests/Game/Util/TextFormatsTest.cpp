/*
 * Checks the text helpers for numbers, time spans, ordinals and file names, and the validators of
 * form fields. The formatting cases are tables of an input and its exact text. The validator cases
 * go through ExpectVerdicts, which compares the verdict and looks for a part of the message, so
 * they also fix which rule speaks first when an input breaks several.
 */
#include <gmock/gmock.h>

#include "Base/Format.h"
#include "Game/Util/FormValidator.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(StringUtil, NumbersAreGroupedThenShortened) {
    // Numbers below 100,000 are grouped; from there on one decimal and a letter are used. 1.25m
    // rounds up to 1.3m, and 999,999 becomes 1000k because the unit is chosen before the rounding.
    // 1'249'999'999'999'999'999 would be 1.25e18 as a double and show 1.3Q, so more precision than
    // a double's has to be kept. INT64_MIN has no positive counterpart in its type, so it cannot
    // simply be negated.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                     {-12345, "-12,345"},
                                                     {99999, "99,999"},
                                                     {100000, "100k"},
                                                     {123456, "123.5k"},
                                                     {999999, "1000k"},
                                                     {1250000, "1.3m"},
                                                     {-2500000, "-2.5m"},
                                                     {1'249'999'999'999'999'999, "1.2Q"},
                                                     {INT64_MIN, "-9.2Q"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(StringUtil::FormatNumber(number), text);
}

TEST(StringUtil, NumbersFollowTheCulturesSeparators) {
    SetNumberCulture({.GroupSeparator = ".", .DecimalSeparator = ","});
    EXPECT_EQ(StringUtil::FormatNumber(99999), "99.999");
    EXPECT_EQ(StringUtil::FormatNumber(123456), "123,5k");
    // The culture is shared state, and the default has to come back or later tests would format
    // with these separators.
    SetNumberCulture({});
}

TEST(StringUtil, SpansShowTheirTwoLargestUnits) {
    // Smaller units are dropped, not rounded: 3605 s is 1 h 0 min 5 s and shows 01h:00m. 90000 s
    // is 86400 + 3600, a day and an hour.
    const std::pair<int, const char*> cases[] = {
        {-5, "-05s"}, {59, "59s"}, {60, "01m:00s"}, {3605, "01h:00m"}, {90000, "01d:01h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StringUtil::GetShortForm(TimeSpan::FromSeconds(seconds)), text);
}

TEST(StringUtil, OrdinalsDigitsAndFileNames) {
    // The last digit picks the ending, but 12 and 111 take th all the same, and 0 gets no ending.
    const std::pair<int, const char*> cases[] = {{0, "0"},     {3, "3rd"},     {12, "12th"},  {22, "22nd"},
                                                 {30, "30th"}, {101, "101st"}, {111, "111th"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(StringUtil::ToOrdinal(number), text);
    EXPECT_THAT(StringUtil::ConvertIntToStringList(7, 3), testing::ElementsAre("0", "0", "7"));
    // The width pads with zeros but does not cut a longer number.
    EXPECT_THAT(StringUtil::ConvertIntToStringList(123, 2), testing::ElementsAre("1", "2", "3"));
    EXPECT_EQ(StringUtil::ConvertUrlToSafeFilename("http://a.b/../\u00e4-1"), "http___a.b_..__-1");
    EXPECT_EQ(StringUtil::ConvertUrlToSafeFilename(std::string(300, 'a')).size(), 255u);
}

/// Each case is an input and a part of its message; an empty part means that the input is accepted.
void ExpectVerdicts(ValidationResult validate(std::string_view), const Cases& cases) {
    for (const auto& [input, messagePart] : cases) {
        const ValidationResult result = validate(input);
        EXPECT_EQ(result.Ok, messagePart.empty()) << input;
        // An empty part is contained in any message, so accepted input is checked by Ok alone.
        EXPECT_THAT(result.Message, testing::HasSubstr(messagePart)) << input;
    }
}

TEST(FormValidator, TheFirstBrokenRuleGivesTheMessage) {
    // Some inputs break two rules to fix their order: "a-" is also too short, "12" is also all
    // digits, and "_ab_" also ends badly. Cassandra and Grape_Peacock hold offending letters only
    // inside longer words and pass, while the capital in BigAss sets its second word apart and the
    // 1 in sh1t is read as a letter.
    ExpectVerdicts(FormValidator::ValidateName, {{"Ann Lee", ""},
                                                 {"Cassandra", ""},
                                                 {"Grape_Peacock", ""},
                                                 {" ", "empty"},
                                                 {"a-", "only contain"},
                                                 {"12", "between 3 to 20"},
                                                 {std::string(21, 'a'), "between 3 to 20"},
                                                 {"BigAss", "profanity"},
                                                 {"sh1t", "profanity"},
                                                 {"12345", "all numbers"},
                                                 {"45512", "all numbers"},
                                                 {"_ab_", "start with"},
                                                 {"ab_", "end with"},
                                                 {"a__b", "consecutive"}});
    // The escape is a single backslash, which counts as special where a hyphen does not.
    // "abcdefgh" lacks an uppercase letter, a digit and a special character, and the uppercase
    // letter is reported first.
    ExpectVerdicts(FormValidator::ValidatePassword, {{"Abcdef1\\", ""},
                                                     {"Abcde1!", "8 characters"},
                                                     {"abcdefgh", "uppercase"},
                                                     {"ABCDEFGH", "lowercase"},
                                                     {"Abcdefgh", "digit"},
                                                     {"Abcdef1-", "special"}});
    // Accepted is one @ with text before it and, after it, a dot with text on both sides.
    ExpectVerdicts(FormValidator::ValidateEmail, {{"a@b.c", ""},
                                                  {"", "empty"},
                                                  {"a@b", "invalid"},
                                                  {"a@.c", "invalid"},
                                                  {"a@b.", "invalid"},
                                                  {"@b.c", "invalid"},
                                                  {"a b@c.d", "invalid"},
                                                  {"a@b@c.d", "invalid"}});
    // The plus is accepted in front but not in the middle.
    ExpectVerdicts(FormValidator::ValidatePhoneNumber,
                   {{"+12345678", ""}, {"1234567", "between 8"}, {"1234+5678", "between 8"}});
    ExpectVerdicts(FormValidator::ValidatePostalCode,
                   {{"AB1 2-C", ""}, {"1234", "between 5"}, {"12345!", "between 5"}});
    // The day must exist, and 2025 is no leap year; month and day need two digits.
    ExpectVerdicts(FormValidator::ValidateDate,
                   {{"2024-02-29", ""}, {"2025-02-29", "invalid"}, {"2025-2-1", "invalid"}});
}

TEST(FormValidator, WhiteSpaceOfEveryKindIsSpaceAndCharactersAreCountedNotBytes) {
    // No-break, full-width, em and narrow no-break spaces, a tab and a line separator.
    for (const std::string space : {"\u00a0", "\u3000", "\u2003", "\u202f", "\t", "\u2028"}) {
        SCOPED_TRACE(testing::PrintToString(space));
        // An "a" with a full-width space is two characters but four bytes, so counting bytes would
        // let it pass the minimum of three.
        ExpectVerdicts(FormValidator::ValidateName, {{"Ann" + space + "Lee", ""},
                                                     {space + space + space, "empty"},
                                                     {"Ann" + space + "L\u00e9e", "only contain"},
                                                     {"a" + space, "between 3 to 20"}});
        ExpectVerdicts(FormValidator::ValidateEmail, {{space, "empty"},
                                                      {"ann" + space + "lee@b.c", "invalid"},
                                                      {"a@b" + space + ".c", "invalid"},
                                                      {"a@b.c" + space, "invalid"}});
        ExpectVerdicts(FormValidator::ValidatePostalCode, {{"AB1" + space + "2C", ""}});
    }
    // "Ann", "Lee" and their two spaces make eight characters, so twelve more reach the limit of
    // 20 and thirteen exceed it. A zero-width space is not white space, and a lone A0 byte is not
    // valid UTF-8.
    ExpectVerdicts(FormValidator::ValidateName, {{"Ann\u3000Lee\u3000" + std::string(12, 'a'), ""},
                                                 {"Ann\u3000Lee\u3000" + std::string(13, 'a'), "between 3 to 20"},
                                                 {"Ann\u200bLee", "only contain"},
                                                 {"Ann\xa0Lee", "only contain"}});
    ExpectVerdicts(FormValidator::ValidateEmail, {{"ann@b.c\n", ""}, {"ann\u200b@b.c", ""}});
}

TEST(FormValidator, APasswordsDigitIsADecimalDigitOfAnyScript) {
    // Full-width, Arabic-Indic, Devanagari, Myanmar Shan and mathematical digits, at the ends of their runs.
    for (const std::string digit : {"0", "9", "\uff10", "\uff19", "\u0663", "\u096f", "\u1099", "\U0001d7ff"}) {
        SCOPED_TRACE(testing::PrintToString(digit));
        EXPECT_TRUE(FormValidator::CheckDigit("Abc" + digit));
        // The eight characters in front meet the other rules, so only the digit is at stake.
        ExpectVerdicts(FormValidator::ValidatePassword, {{"Abcdefg!" + digit, ""}});
    }
    // A superscript, a Roman numeral, a circled number and the characters next to a run are no decimal digits.
    for (const std::string other : {"\u00b2", "\u2167", "\u2460", "\uff1a", "/", "\u065f", "\u066a", "\xd9"}) {
        SCOPED_TRACE(testing::PrintToString(other));
        EXPECT_FALSE(FormValidator::CheckDigit("Abc" + other));
    }
}

}  // namespace
}  // namespace Zorvala
