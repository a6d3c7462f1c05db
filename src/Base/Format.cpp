/*
 * Turns numbers and composite format strings into text. FormatList copies literal text and hands
 * each placeholder to FillPlaceholder, which picks the argument and pads what its ToString
 * returns. Most numbers become a Decimal; WriteDecimal then reads the pattern into a NumberStyle,
 * rounds the digits and assembles the text. Separators and the per cent sign come from a culture
 * held per thread, so a thread must set its own before it formats.
 */
#include "Base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Base/Text.h"

namespace Zorvala {
namespace {

thread_local NumberCulture numberCulture;

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxWidth = 99;

/// A number as decimal digits, the first `Point` of which stand before the decimal point.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Point = 0;

    // Positions outside the stored digits read as zero on either side, so the writers can pad, and
    // RoundTo can drop trailing zeros, without moving Point.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }
};

/// How a number is to be written.
struct NumberStyle {
    int MinWhole = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
    std::string Prefix, Suffix;
};

Decimal ToDecimal(int64_t number) {
    // The sign is cut from the text rather than the number negated, as the lowest int64_t has no
    // positive counterpart.
    const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    return {number < 0, digits, static_cast<int>(digits.size())};
}

/// `text` is a number as to_chars writes it in scientific form, "1.25e+01".
Decimal FromScientific(std::string_view text, bool negative) {
    const auto parts = Split(text, 'e');
    // Scientific form has one digit before the point, hence the exponent plus one: "1.25e+01"
    // gives the digits "125" and Point 2, which is 12.5.
    return {negative, ReplaceAll(parts[0], ".", ""), ParseInt(parts[1]).value_or(0) + 1};
}

// Rounding to significant digits first hides binary error from RoundTo: the double 1.005 lies just
// below that value, yet 15 digits give 1.00500000000000, which two decimals turn into 1.01.
Decimal ToDecimal(double number, int significantDigits) {
    char buffer[32];
    char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific, significantDigits - 1)
            .ptr;
    return FromScientific(std::string_view(buffer, end), number < 0);
}

/// The fewest digits that read back as the same number of its own type.
template <std::floating_point Real>
Decimal ToShortestDecimal(Real number) {
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
    return FromScientific(std::string_view(buffer, end), number < 0);
}

// Cuts after `decimals` places and carries if the first dropped digit is 5 or more. 9.96 to one
// decimal has the digits "996" and Point 1: two are kept, the 6 rounds up, both nines fall away,
// and "1" with Point 2 reads 10.0.
void RoundTo(Decimal& number, int decimals) {
    const int kept = number.Point + decimals;
    const bool up = number.DigitAt(kept) >= '5';
    number.Digits.resize(std::clamp<int>(kept, 0, std::ssize(number.Digits)));
    if (!up) return;

    while (number.Digits.ends_with('9')) number.Digits.pop_back();
    if (number.Digits.empty()) {
        number.Digits = "1";
        ++number.Point;
    } else {
        ++number.Digits.back();
    }
}

std::string WholePart(const Decimal& number, const NumberStyle& style) {
    int first = 0;
    while (first < number.Point && number.DigitAt(first) == '0') ++first;
    // A start below zero pads on the left through DigitAt: 7 with MinWhole 3 has Point 1, so it
    // starts at -2 and gives "007".
    first = std::min(first, number.Point - style.MinWhole);

    std::string text;
    for (int i = first; i < number.Point; ++i) {
        // Counted back from the decimal point: 1234567 has Point 7, so separators precede the
        // digits at index 1 and 4.
        if (style.Grouped && i > first && (number.Point - i) % 3 == 0) text += numberCulture.GroupSeparator;
        text += number.DigitAt(i);
    }
    return text;
}

// Reads MaxDecimals digits, then trims zeros down to MinDecimals: 2.5 under "0.0#" gives ".5".
// With no digit left, the separator goes too.
std::string FractionPart(const Decimal& number, const NumberStyle& style) {
    std::string text;
    for (int i = 0; i < style.MaxDecimals; ++i) text += number.DigitAt(number.Point + i);
    while (std::ssize(text) > style.MinDecimals && text.ends_with('0')) text.pop_back();
    return text.empty() ? text : numberCulture.DecimalSeparator + text;
}

NumberStyle PictureStyle(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos) throw FormatError("Unknown number pattern: " + std::string(pattern));

    const auto parts = Split(pattern.substr(first, last - first + 1), '.');
    const std::string fraction = parts.size() > 1 ? parts[1] : "";
    return {.MinWhole = static_cast<int>(std::ranges::count(parts[0], '0')),
            .MinDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .MaxDecimals = static_cast<int>(fraction.size()),
            .Grouped = Contains(parts[0], ","),
            .Prefix = std::string(pattern.substr(0, first)),
            .Suffix = std::string(pattern.substr(last + 1))};
}

NumberStyle StyleOf(std::string_view pattern) {
    if (pattern.empty()) return {.MaxDecimals = kMaxWidth};

    const auto count = ParseInt(pattern.substr(1));
    // Anything but a count from 0 to 99 after the first character makes the pattern a picture.
    // "00" passes as a count here and reaches PictureStyle through the default case.
    if (pattern.size() > 1 && (!count || *count < 0 || *count > kMaxWidth)) return PictureStyle(pattern);

    const int decimals = count.value_or(kDefaultDecimals);
    switch (ToUpper(pattern)[0]) {
        case 'D':
            return {.MinWhole = std::max(1, count.value_or(1))};
        case 'F':
            return {.MinDecimals = decimals, .MaxDecimals = decimals};
        case 'N':
            return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
        case 'P':
            return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true, .Suffix = "%"};
        default:
            return PictureStyle(pattern);
    }
}

std::string WriteDecimal(Decimal number, std::string_view pattern) {
    const NumberStyle style = StyleOf(pattern);
    // Scaling must come before rounding: 0.256 under "P0" becomes 25.6 and then 26, where rounding
    // first would leave 0. A picture whose suffix holds "%" is scaled as well.
    if (Contains(style.Suffix, "%")) number.Point += 2;
    RoundTo(number, style.MaxDecimals);

    // Tested after rounding, so that -0.4 without decimals reads "0" and not "-0".
    const bool zero = number.Digits.find_first_not_of('0') == std::string::npos;
    const std::string sign = number.Negative && !zero ? "-" : "";
    return sign + style.Prefix + WholePart(number, style) + FractionPart(number, style) +
           ReplaceAll(style.Suffix, "%", numberCulture.PercentSymbol);
}

std::string Pad(const std::string& text, int width, char filler) {
    const std::string padding(std::clamp(std::abs(width) - Utf8Length(text), 0, kMaxWidth), filler);
    return width < 0 ? text + padding : padding + text;
}

std::string WriteInteger(int64_t number, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(number);
    if (pattern[0] != 'X' && pattern[0] != 'x') return WriteDecimal(ToDecimal(number), pattern);

    char buffer[16];
    // The cast writes a negative number in two's complement: -1 becomes sixteen f's, which just
    // fill the buffer.
    const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), static_cast<uint64_t>(number), 16).ptr);
    return Pad(pattern[0] == 'X' ? ToUpper(digits) : digits, ParseInt(pattern.substr(1)).value_or(0), '0');
}

template <std::floating_point Real>
std::string WriteReal(Real number, std::string_view pattern) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (pattern == "R" || pattern == "r") return WriteDecimal(ToShortestDecimal(number), {});
    return WriteDecimal(ToDecimal(number, std::same_as<Real, float> ? kFloatDigits : kDoubleDigits), pattern);
}

/// `placeholder` is what stands between the braces.
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    // The colon is found first so that a comma in the pattern is not taken for a width:
    // "{0,8:#,0}" has index 0, width 8 and pattern "#,0".
    const size_t colon = placeholder.find(':');
    const auto head = Split(placeholder.substr(0, colon), ',');
    const auto index = ParseInt(head[0]);
    const auto width = head.size() > 1 ? ParseInt(head[1]) : 0;
    if (!index || !width || *index < 0 || *index >= std::ssize(args)) {
        throw FormatError("No argument for {" + std::string(placeholder) + "}");
    }
    const std::string text =
        args[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
    return *width == 0 ? text : Pad(text, *width, ' ');
}

}  // namespace

const NumberCulture& CurrentNumberCulture() {
    return numberCulture;
}

void SetNumberCulture(NumberCulture culture) {
    numberCulture = std::move(culture);
}

std::string FormatArg::ToString(std::string_view pattern) const {
    if (const auto* number = std::get_if<int64_t>(&_value)) return WriteInteger(*number, pattern);
    if (const auto* number = std::get_if<float>(&_value)) return WriteReal(*number, pattern);
    if (const auto* number = std::get_if<double>(&_value)) return WriteReal(*number, pattern);
    if (const auto* time = std::get_if<DateTime>(&_value)) return time->ToString(pattern);
    // Text ignores the pattern, and so do booleans and enumeration names, which the constructors
    // have already turned into strings.
    return std::get<std::string>(_value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[++i];
        } else {
            // A placeholder ends at the first closing brace, so its pattern cannot contain one.
            const size_t close = format.find('}', i);
            if (c == '}' || close == std::string_view::npos) {
                throw FormatError("Unmatched brace in: " + std::string(format));
            }
            text += FillPlaceholder(format.substr(i + 1, close - i - 1), args);
            i = close;
        }
    }
    return text;
}

}  // namespace Zorvala
