#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Schema/Enums.h"

namespace Zorvala {

/// So many of one thing: a reward or a cost.
struct ResourceAmount {
    ResourceType Type = ResourceType::None;
    int TypeId = 0;
    int64_t Quantity = 0;

    bool operator==(const ResourceAmount&) const = default;
};

/// The text "type:id:quantity" in which the tables and the server name every reward and cost.
class ResourceText {
public:
    static constexpr char kFieldSeparator = ':';
    static constexpr char kEntrySeparator = '|';

    /// Nothing unless the text is exactly three 32-bit integers. The type may lie outside the enumeration.
    static std::optional<ResourceAmount> Parse(std::string_view text, char separator = kFieldSeparator);
    /// One entry an element; those that cannot be read are dropped.
    static std::vector<ResourceAmount> ParseList(std::span<const std::string> texts, char separator = kFieldSeparator);
    /// Several entries in one text, as in "1:1:500|3:101:10"; those that cannot be read are dropped.
    static std::vector<ResourceAmount> ParseJoined(std::string_view text, char separator = kEntrySeparator);

    static std::string Format(const ResourceAmount& amount);
    static std::string Join(std::span<const ResourceAmount> amounts);
};

}  // namespace Zorvala
