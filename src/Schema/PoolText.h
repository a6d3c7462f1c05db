#pragma once

#include <optional>
#include <string_view>

namespace Zorvala {

/// The text "pool:weight:least:most" by which a machine level names one of its drop pools.
struct PoolText {
    int PoolId = 0;
    double Weight = 0;
    int MinPull = 0;
    int MaxPull = 0;

    static std::optional<PoolText> Parse(std::string_view text);
};

/// The text "index:group:weight" by which a drop pool lists one of its groups.
struct GroupText {
    int GroupIndex = 0;
    int GroupId = 0;
    double Weight = 0;

    static std::optional<GroupText> Parse(std::string_view text);
};

}  // namespace Zorvala
