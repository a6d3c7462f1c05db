/*
 * Checks the text helpers at their edges: empty pieces, numbers that do not fill the text, and
 * broken UTF-8.
 */
#include "Base/Text.h"

#include <gtest/gtest.h>

namespace Zorvala {
namespace {

using Pieces = std::vector<std::string>;

TEST(TextHelpers, SplitKeepsEmptyPieces) {
    // Four commas make five pieces, and empty text still makes one. SplitWords instead drops empty
    // pieces.
    EXPECT_EQ(Split(",a,,b,", ','), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), Pieces{""});
    EXPECT_EQ(SplitWords("  10 \t 20\n"), (Pieces{"10", "20"}));
    EXPECT_EQ(ReplaceAll("a--b--", "--", "-"), "a-b-");
}

TEST(TextHelpers, NumbersMustFillTheText) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseLong("-3000000000"), -3'000'000'000);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // The last one is a proper number but too large for an int, and is refused rather than
    // wrapped.
    for (const char* text : {"", "+", "+-1", "1.5", "12x", "3000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(TextHelpers, CountsCharactersAndSurvivesBrokenBytes) {
    const std::string text = "aé€😀";
    EXPECT_EQ(Utf8Length(text), 4);
    EXPECT_EQ(Utf8Prefix(text, 3), "aé€");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // A lead byte without its continuation becomes U+FFFD, and the "(" after it is kept, not
    // swallowed.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("\xC3(\xE2")), "\uFFFD(\uFFFD");
}

}  // namespace
}  // namespace Zorvala
