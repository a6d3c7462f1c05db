/*
 * Turns numbers, time spans and addresses into short strings, keeping no state between calls. The
 * functions work independently, except that the integer splitter converts its value to text and
 * leaves the padding to the string splitter.
 */
#include "Game/Util/StringUtil.h"

#include "Base/Format.h"
#include "Base/Text.h"

namespace Zorvala::StringUtil {
namespace {

constexpr uint64_t kFirstShortenedNumber = 100'000;
constexpr std::string_view kThousandsSuffixes[] = {"", "k", "m", "b", "t", "q", "Q"};
constexpr size_t kLongestFilename = 255;

bool IsSafeInFilename(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// Needs a number that is not negative, since the last digit indexes the table; ToOrdinal passes
// only numbers above zero. 111 gives "th" through its last two digits, 22 gives "nd".
std::string_view OrdinalSuffix(int number) {
    constexpr std::string_view kByLastDigit[] = {"th", "st", "nd", "rd"};
    const bool isTeen = number % 100 >= 11 && number % 100 <= 13;
    return isTeen || number % 10 > 3 ? "th" : kByLastDigit[number % 10];
}

}  // namespace

std::string FormatNumber(int64_t num) {
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude does not fit
    // the signed type.
    const uint64_t magnitude = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    if (magnitude < kFirstShortenedNumber) return ToString(num, "N0");

    size_t groups = 0;
    uint64_t unit = 1;
    for (; magnitude / unit >= 1000; ++groups) unit *= 1000;

    // Whole numbers keep the rounding exact where a double would not.
    const uint64_t tenth = unit / 10;
    // Adding half a tenth rounds halves up: 1,250,000 has a tenth of 100,000, so 1,350,000 /
    // 100,000 gives 13, shown as "1.3m".
    const uint64_t tenths = (magnitude + tenth / 2) / tenth;
    const std::string decimal =
        tenths % 10 == 0 ? "" : CurrentNumberCulture().DecimalSeparator + std::to_string(tenths % 10);
    return Format("{0}{1}{2}{3}", num < 0 ? "-" : "", tenths / 10, decimal, kThousandsSuffixes[groups]);
}

std::string GetShortForm(TimeSpan timeSpan) {
    if (timeSpan.TotalMinutes() < 1) return Format("{0:00}s", timeSpan.Seconds());
    if (timeSpan.Days() > 0) return Format("{0:00}d:{1:00}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.Hours() == 0) return Format("{0:00}m:{1:00}s", timeSpan.Minutes(), timeSpan.Seconds());
    return Format("{0:00}h:{1:00}m", timeSpan.Hours(), timeSpan.Minutes());
}

std::string ToOrdinal(int number) {
    return number <= 0 ? std::to_string(number) : Format("{0}{1}", number, OrdinalSuffix(number));
}

std::string ConvertUrlToSafeFilename(std::string_view url) {
    std::string name;
    // Each decoded character outside the ASCII set becomes a single underscore, however many bytes
    // it had. The name is therefore pure ASCII, and the cut below cannot split a character.
    for (const char32_t c : DecodeUtf8(url)) name += IsSafeInFilename(c) ? static_cast<char>(c) : '_';
    return name.substr(0, kLongestFilename);
}

std::vector<std::string> ConvertIntToStringList(int value, int length) {
    return ConvertStringToStringList(std::to_string(value), length);
}

std::vector<std::string> ConvertStringToStringList(std::string_view value, int length) {
    // "42" with length 5 gives "0", "0", "0", "4", "2"; a text longer than the length is kept
    // whole.
    std::vector<std::string> characters(std::max(0, length - Utf8Length(value)), "0");
    for (const char32_t c : DecodeUtf8(value)) characters.push_back(EncodeUtf8({&c, 1}));
    return characters;
}

}  // namespace Zorvala::StringUtil
