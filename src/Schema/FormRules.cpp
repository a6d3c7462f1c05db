/*
 * Checks names and e-mail addresses by decoding UTF-8 text one code point at a time. NextCodePoint
 * moves the offset on, which is why the loops have no step of their own.
 */
#include "Schema/FormRules.h"

#include "Base/Text.h"

namespace Zorvala {

namespace {

constexpr std::string_view kNameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
constexpr int kShortestName = 3;
constexpr int kLongestName = 20;

bool HasWhiteSpace(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        if (IsWhiteSpace(NextCodePoint(text, offset))) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> FormRules::NameFault(std::string_view name) {
    // Blank text goes first because IsMadeOf accepts it: white space is allowed, and an empty text
    // has no character to refuse.
    if (IsBlank(name)) return "Name cannot be empty.";
    if (!IsMadeOf(name, kNameAlphabet, true)) return "Name can only contain letters, numbers, and spaces.";
    // Counts characters, not bytes, since the white space allowed above may take several bytes
    // each. Spaces at either end count too.
    const int length = Utf8Length(name);
    if (length < kShortestName || length > kLongestName) return "Name must be between 3 to 20 characters.";
    return std::nullopt;
}

bool FormRules::IsEmailAddress(std::string_view text) {
    const std::vector<std::string> sides = Split(text, '@');
    if (sides.size() != 2 || sides[0].empty() || HasWhiteSpace(text)) return false;
    const size_t dot = sides[1].find('.', 1);
    return dot != std::string::npos && dot + 1 < sides[1].size();
}

bool FormRules::IsMadeOf(std::string_view text, std::string_view alphabet, bool orWhiteSpace) {
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCodePoint(text, offset);
        const bool inAlphabet =
            character < 0x80 && alphabet.find(static_cast<char>(character)) != std::string_view::npos;
        if (!inAlphabet && !(orWhiteSpace && IsWhiteSpace(character))) return false;
    }
    return true;
}

}  // namespace Zorvala
