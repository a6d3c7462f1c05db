#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None of them depends on the locale. Case is that of ASCII, and so is the white space that
// trimming and splitting take away; `IsWhiteSpace`, `IsBlank` and `IsDecimalDigit` know those of every script.
namespace Zorvala {

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);

std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Any of Unicode's white space: the ASCII kinds, the next-line control, and the spaces and separators of every
/// script, no-break and full-width spaces among them.
bool IsWhiteSpace(char32_t character);
/// A decimal digit of any script: 0 to 9, and the digits of Arabic, Devanagari, full-width forms and the rest.
bool IsDecimalDigit(char32_t character);
/// Empty, or nothing but white space of any kind.
bool IsBlank(std::string_view text);

/// The whole text must be the number, apart from white space around it and a leading sign. Overflow gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// As above, with "." for the decimal point. Only finite numbers are accepted.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The number of characters, not of bytes.
int Utf8Length(std::string_view text);
/// The first `count` characters.
std::string Utf8Prefix(std::string_view text, int count);

}  // namespace Zorvala
