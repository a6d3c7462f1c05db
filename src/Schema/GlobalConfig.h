#pragma once

#include <string>

#include "Schema/Enums.h"

namespace Zorvala {

/// Typed reads of the single tuning values. A missing or malformed value throws a DatabaseError, never a default.
class GlobalConfig {
public:
    static const std::string& GetRawConfig(GlobalConfigType type);

    /// T is int or float. The device's locale plays no part.
    template <class T>
    static T GetConfig(GlobalConfigType type);
};

}  // namespace Zorvala
