#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds offensive English words, also when spelled with digits or run together with other words.
namespace Zorvala::ProfanityFilter {

std::vector<std::string> DetectAllProfanities(std::string_view text);

inline bool ContainsProfanity(std::string_view text) {
    return !DetectAllProfanities(text).empty();
}

}  // namespace Zorvala::ProfanityFilter
