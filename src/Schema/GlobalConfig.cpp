/*
 * Looks up a tuning value's row by its type and returns its text as it stands or converted to a
 * number. GetConfig rejects a cell that holds nothing, trims the text, and then requires the whole
 * remainder to be one number.
 */
#include "Schema/GlobalConfig.h"

#include <fmt/format.h>

#include <charconv>

#include "Schema/Tables/DGlobalConfig.h"

namespace Zorvala {
namespace {

const DGlobalConfig& RowOf(GlobalConfigType type) {
    const DGlobalConfig* row = DGlobalConfig::GetEntityByKeyConfigType(type);
    if (!row) throw DatabaseError(fmt::format("The config type '{}' cannot be found.", EnumName(type)));
    return *row;
}

/// Takes off what from_chars refuses: the white space around the number, and a plus sign.
std::string_view BareNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // Text of white space alone gives npos, which min turns into the full size; the result is then
    // empty, and from_chars refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    // "+5" becomes "5", but "+-5" keeps its plus so that it is refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

const std::string& GlobalConfig::GetRawConfig(GlobalConfigType type) {
    return RowOf(type).SValue();
}

template <class T>
T GlobalConfig::GetConfig(GlobalConfigType type) {
    const DGlobalConfig& row = RowOf(type);
    const auto failure = [&](fmt::format_string<std::string_view> reason) {
        const std::string_view typeName = std::is_integral_v<T> ? "int" : "float";
        return DatabaseError(fmt::format("The config {} value '{}' {}", EnumName(type), row.SValue(),
                                         fmt::format(reason, std::string_view(typeName))));
    };
    // Checked apart because an absent text reads as an empty one and would be reported as a wrong
    // format.
    if (!row.Has("SValue")) throw failure("cannot be converted to {}.");

    const std::string_view text = BareNumber(row.SValue());
    const char* last = text.data() + text.size();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Text left over is a format error: "3.5" read as int stops at the full stop. A number that is
    // too large is still consumed to its end, so it passes on to the range check below.
    if (error == std::errc::invalid_argument || end != last)
        throw failure("is not in a correct format to convert to {}.");
    if (error == std::errc::result_out_of_range) throw failure("is outside the range of the {} type.");
    return value;
}

// The template's body is in this source file, so another type needs its own line here to link.
template int GlobalConfig::GetConfig<int>(GlobalConfigType);
template float GlobalConfig::GetConfig<float>(GlobalConfigType);

}  // namespace Zorvala
