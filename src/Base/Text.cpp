/*
 * Splits, joins, trims, parses and decodes UTF-8 text without touching the locale. The byte-level
 * helpers look for ASCII characters, which never occur inside a multi-byte sequence, so they can
 * work without decoding. The parsers trim through one shared view and then demand that the whole
 * remainder be the value. The helpers that care about whole characters step through the text with
 * NextCodePoint, which moves the caller's offset forward by at least one byte and so keeps their
 * loops finite.
 */
#include "Base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zorvala {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr char32_t kReplacementCharacter = 0xFFFD;
// Unicode's white space: the typographic spaces from the en quad to the hair space, and the rest.
constexpr char32_t kFirstTypographicSpace = 0x2000;
constexpr char32_t kLastTypographicSpace = 0x200A;
constexpr std::u32string_view kOtherWhiteSpace = U"\t\n\v\f\r \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
// Unicode's decimal digits come in runs of ten, from 0 to 9; these are the zeros of every script, as of Unicode 15.
constexpr char32_t kDigitZeros[] = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,   0xCE6,
    0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,
    0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,
    0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
    0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0};
constexpr char32_t kDigitsInRun = 10;

// Returns a view into the caller's text, valid only as long as that text is. Text that is all
// white space gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars reads a minus but refuses a plus, so one plus is dropped here. "+-5" keeps its
    // plus and therefore fails, as does "++5".
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character that does not fit, so "12a" is caught by the
    // end pointer. It also reads "inf" and "nan" as floating-point numbers, which the finite check
    // turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of multi-byte characters lie outside both letter ranges, so they pass through
        // unchanged.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and gives the whole
    // text as one piece. "a,b," split at "," gives "a", "b" and an empty last piece.
    while (!separator.empty()) {
        const size_t found = text.find(separator);
        if (found == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // The text is trimmed before each round, so it starts with a word, and the size of the word
    // just stored is how far to move on: "ab  cd" leaves "  cd", which trims to "cd".
    for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const int number : numbers) pieces.push_back(std::to_string(number));
    return Join(pieces, separator);
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again: "aaaa" with "aa" turned into "a" gives "aa". An empty
    // `from` leaves the text as it is.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Lowering ASCII letters keeps the length, so texts of different sizes are told apart without
    // making copies.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool IsWhiteSpace(char32_t character) {
    return (character >= kFirstTypographicSpace && character <= kLastTypographicSpace) ||
           kOtherWhiteSpace.find(character) != std::u32string_view::npos;
}

bool IsDecimalDigit(char32_t character) {
    // Relies on the zeros being in ascending order. The last zero not above the character starts
    // the one run that could hold it: for 0x665 that is 0x660, and the difference of 5 makes it a
    // digit. Below 0x30 there is no such zero.
    const auto* after = std::ranges::upper_bound(kDigitZeros, character);
    return after != std::ranges::begin(kDigitZeros) && character - *(after - 1) < kDigitsInRun;
}

bool IsBlank(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        // A malformed byte comes back as U+FFFD, which is not white space, so broken text is not
        // blank.
        if (!IsWhiteSpace(NextCodePoint(text, offset))) return false;
    }
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trimmed(text), "true")) return true;
    if (EqualsIgnoreCase(Trimmed(text), "false")) return false;
    return std::nullopt;
}

// The offset must be inside the text, as the first byte is read unchecked.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Leads below 0xC2 are stray continuation bytes or could only start an overlong form, and
    // those above 0xF4 would pass U+10FFFF. The offset is already past the lead, so reading
    // resumes at the next byte.
    if (lead < 0xC2 || lead > 0xF4 || offset + following > text.size()) return kReplacementCharacter;

    // The mask keeps the lead's payload: five bits with one byte following, four with two, three
    // with three. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        // Leaves before the offset takes in the following bytes, so a character that starts right
        // after a cut-off sequence is still read.
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    offset += following;

    // The offset has passed the whole sequence by now, so an overlong form or a surrogate yields a
    // single U+FFFD. Two-byte overlong forms were already stopped by the lead check.
    const bool overlong = (following == 2 && code < 0x800) || (following == 3 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? kReplacementCharacter : code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t offset = 0; offset < text.size();) decoded += NextCodePoint(text, offset);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead takes the highest bits and the loop writes the rest six at a time: 0x20AC has
        // two bytes following and becomes E2, 82, AC.
        encoded += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        while (following-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return encoded;
}

int Utf8Length(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string Utf8Prefix(std::string_view text, int count) {
    size_t offset = 0;
    // Stops at whichever comes first, the count or the end, so the cut falls between characters
    // and a count of zero or less gives an empty text.
    for (int i = 0; i < count && offset < text.size(); ++i) NextCodePoint(text, offset);
    return std::string(text.substr(0, offset));
}

}  // namespace Zorvala
