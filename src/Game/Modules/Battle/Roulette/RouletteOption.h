#pragma once

#include <optional>
#include <string>
#include "Engine/Core/Ref.h"

namespace Zorvala {

class InstanceRouletteItem;
class Sprite;

/// The pictures of a slice that stands for no row of the tables.
struct RouletteOptionItem {
    Ref<Sprite> Icon;
    Ref<Sprite> LargeIcon;
};

/// One slice of the battle's wheel. All are drawn the same size, whatever their chance.
struct RouletteOption : Object {
    std::optional<RouletteOptionItem> OptionItem;
    Ref<Zorvala::InstanceRouletteItem> InstanceRouletteItem;
    float Chance = 0;
};

}  // namespace Zorvala
