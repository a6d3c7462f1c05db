#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "Base/DateTime.h"
#include "Base/Enum.h"

namespace Zorvala {

/// A malformed pattern, or a placeholder without an argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to be written into a text. Booleans read "True" and "False", enumerations by name, none as nothing.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(char character) : _value(std::string(1, character)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(DateTime time) : _value(time) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer number) : _value(static_cast<int64_t>(number)) {}
    template <std::same_as<bool> Boolean>
    FormatArg(Boolean flag) : FormatArg(flag ? "True" : "False") {}
    template <NamedEnum E>
    FormatArg(E value) : _value(EnumName(value)) {}
    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    std::string ToString(std::string_view pattern) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> _value;
};

/// How numbers are written for the person in front of the screen. The default is the invariant culture's.
struct NumberCulture {
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";
    std::string PercentSymbol = "%";

    bool operator==(const NumberCulture&) const = default;
};

/// The culture that numbers are written in on the calling thread; a thread that sets none writes the invariant one.
const NumberCulture& CurrentNumberCulture();
void SetNumberCulture(NumberCulture culture);

/// Writes one value in the calling thread's number culture. A number's pattern is one of
///   ""                       as short as it can be: 7 significant digits for a float, 15 for a double
///   "R"                      a float or double in the fewest digits that read back as the very same number
///   "N0", "N2"               thousands separated by the culture's group separator, and that many decimals
///   "F1"                     that many decimals
///   "P0"                     times 100, with the culture's per cent sign
///   "D2", "X2"               a whole number, decimal or hexadecimal, padded with zeros
///   "00", "0.#", "#,0.00"    "0" is a digit always shown, "#" a digit shown if it counts
/// Dropped decimals round as people expect on screen: a 5 goes away from zero. For dates see DateTime::ToString.
inline std::string ToString(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

/// Format, for arguments gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills in "{index}", "{index:pattern}" and "{index,width:pattern}"; "{{" and "}}" are braces. Throws FormatError.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace Zorvala
