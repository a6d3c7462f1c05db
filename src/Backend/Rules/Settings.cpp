/*
 * Stores client settings as key and value texts, with limits on their number and length.
 */
#include "Backend/Rules/Settings.h"

namespace Zorvala::Backend::Settings {
namespace {

constexpr size_t kMaxSettings = 100;
constexpr size_t kMaxLength = 256;

}  // namespace

Map All(Play& play) {
    return play.Me.Settings;
}

std::string Get(Play& play, const std::string& key) {
    return Found(play.Me.Settings.Find(key), "There is no such setting.");
}

void Set(Play& play, const std::string& key, const std::string& value) {
    // size() counts bytes, so text outside ASCII reaches the limit with fewer characters. An empty
    // value is accepted.
    Require(!key.empty() && key.size() <= kMaxLength && value.size() <= kMaxLength,
            "That setting is empty or too long.");
    // An existing key can still be overwritten when the map is full.
    Require(play.Me.Settings.contains(key) || play.Me.Settings.size() < kMaxSettings, "There are too many settings.");
    play.Me.Settings[key] = value;
}

void SetMany(Play& play, const Map& settings) {
    for (const auto& [key, value] : settings) Set(play, key, value);
}

}  // namespace Zorvala::Backend::Settings
