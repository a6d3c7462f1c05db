/*
 * Turns the source text of an enumeration's declaration into a table of names and values, which
 * the lookups then search in order. The names are views into that text, so it must outlive the
 * table, as the macro's string literals do.
 */
#include "Base/Enum.h"

#include <algorithm>
#include <charconv>

namespace Zorvala {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
    int next = 0;
    while (!WithoutSpaces(declaration).empty()) {
        const auto item = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const auto equals = item.find('=');
        if (equals != std::string_view::npos) {
            const auto number = WithoutSpaces(item.substr(equals + 1));
            std::from_chars(number.data(), number.data() + number.size(), next);
        }
        // Counting goes on from the last value, as in C++: "A, B = 5, C" gives 0, 5 and 6. Without
        // '=', `equals` is npos and the whole item is the name.
        _entries.push_back({WithoutSpaces(item.substr(0, equals)), next++});
    }
}

std::string EnumInfo::NameOf(int value) const {
    const auto entry = std::ranges::find(_entries, value, &Entry::Value);
    return entry != _entries.end() ? std::string(entry->Name) : std::to_string(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::Name);
    return entry != _entries.end() ? std::optional(entry->Value) : std::nullopt;
}

}  // namespace Zorvala
