#pragma once

#include "Schema/Enums.h"

namespace Zorvala {

/// A status that a pet suffers in battle, and the turn in which it began.
struct StatusEffect {
    Zorvala::StatusEffectType StatusEffectType = Zorvala::StatusEffectType::None;
    int StartTurn = 0;
};

}  // namespace Zorvala
