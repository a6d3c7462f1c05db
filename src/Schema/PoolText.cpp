/*
 * Splits pool and group entries at the colons and returns a value only if the field count is exact
 * and every field parses, so one bad field rejects the whole text.
 */
#include "Schema/PoolText.h"

#include "Base/Text.h"

namespace Zorvala {

std::optional<PoolText> PoolText::Parse(std::string_view text) {
    const auto fields = Split(text, ':');
    if (fields.size() != 4) return std::nullopt;

    // The weight is the second field and may be a fraction: "7:0.5:1:10" gives pool 7, weight 0.5
    // and pulls from 1 to 10.
    const auto poolId = ParseInt(fields[0]);
    const auto weight = ParseDouble(fields[1]);
    const auto minPull = ParseInt(fields[2]);
    const auto maxPull = ParseInt(fields[3]);
    if (!poolId || !weight || !minPull || !maxPull) return std::nullopt;
    return PoolText{*poolId, *weight, *minPull, *maxPull};
}

std::optional<GroupText> GroupText::Parse(std::string_view text) {
    const auto fields = Split(text, ':');
    if (fields.size() != 3) return std::nullopt;

    const auto groupIndex = ParseInt(fields[0]);
    const auto groupId = ParseInt(fields[1]);
    // The weight comes last here, unlike in a pool's text, so the two formats cannot share one
    // field order.
    const auto weight = ParseDouble(fields[2]);
    if (!groupIndex || !groupId || !weight) return std::nullopt;
    return GroupText{*groupIndex, *groupId, *weight};
}

}  // namespace Zorvala
