#pragma once

#include "Base/OrderedMap.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {

/// Anything to which the server gave a unique id: a catch, a mini game's item, a lucky ball.
struct SData {
    std::string Uid;
    ZORVALA_JSON(Uid);
};

/// One granted reward, as a resource text.
struct SRewardDisplay {
    std::string Reward;
    /// What a unique reward that the player already owned was turned into; empty when nothing was converted.
    std::string Converted;
    ZORVALA_JSON(Reward, Converted);
};

/// The progress (`P`) of one achievement, task or star quest.
struct SUserQuest {
    int P = 0;
    bool Claimed = false;
    ZORVALA_JSON(P, Claimed);
};

}  // namespace Zorvala
