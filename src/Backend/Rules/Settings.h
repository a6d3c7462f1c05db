#pragma once

#include "Backend/Call.h"

/// The texts that the client keeps on the server.
namespace Zorvala::Backend::Settings {

using Map = OrderedMap<std::string, std::string>;

Map All(Play& play);
std::string Get(Play& play, const std::string& key);
void Set(Play& play, const std::string& key, const std::string& value);
void SetMany(Play& play, const Map& settings);

}  // namespace Zorvala::Backend::Settings
