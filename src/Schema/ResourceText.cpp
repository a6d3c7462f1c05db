/*
 * Converts rewards and costs between their text and ResourceAmount. ParseJoined cuts a text into
 * entries, ParseList reads each through Parse, and Format and Join write the same form back.
 */
#include "Schema/ResourceText.h"

#include <fmt/format.h>

#include "Base/Text.h"

namespace Zorvala {

std::optional<ResourceAmount> ResourceText::Parse(std::string_view text, char separator) {
    const auto fields = Split(text, separator);
    if (fields.size() != 3) return std::nullopt;

    const auto type = ParseInt(fields[0]);
    const auto typeId = ParseInt(fields[1]);
    const auto quantity = ParseInt(fields[2]);
    if (!type || !typeId || !quantity) return std::nullopt;
    return ResourceAmount{static_cast<ResourceType>(*type), *typeId, *quantity};
}

std::vector<ResourceAmount> ResourceText::ParseList(std::span<const std::string> texts, char separator) {
    std::vector<ResourceAmount> amounts;
    for (const auto& text : texts) {
        if (const auto amount = Parse(text, separator)) amounts.push_back(*amount);
    }
    return amounts;
}

std::vector<ResourceAmount> ResourceText::ParseJoined(std::string_view text, char separator) {
    // The separator here divides entries; the fields within each are still split at the default
    // colon. The temporary vector lives until ParseList returns, so its span stays valid.
    return ParseList(Split(text, separator));
}

std::string ResourceText::Format(const ResourceAmount& amount) {
    // The type is written as its number, so one outside the enumeration is kept as it came.
    return fmt::format("{}:{}:{}", static_cast<int>(amount.Type), amount.TypeId, amount.Quantity);
}

std::string ResourceText::Join(std::span<const ResourceAmount> amounts) {
    std::string text;
    for (const auto& amount : amounts) {
        // An entry is never empty, so an empty text here means that this is the first one. An
        // empty list gives an empty text.
        if (!text.empty()) text += kEntrySeparator;
        text += Format(amount);
    }
    return text;
}

}  // namespace Zorvala
