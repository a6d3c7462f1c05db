#pragma once

#include "Base/Enum.h"
#include "Base/OrderedMap.h"
#include "Engine/Core/Callback.h"

namespace Zorvala {

ZORVALA_ENUM(BattleStateType, Init = 0, SelectPet = 1, BattleReady = 2, CatchOnly = 3);
ZORVALA_ENUM(BattleEventType, OnPetSelected = 0);

/// The phases of a battle before its playback. A state does something only as it is entered.
class BattleStateMachine {
public:
    void AddState(BattleStateType state, Callback<> onEnter) { _onEnter[state] = std::move(onEnter); }
    /// Without a trigger it is taken at the next tick.
    void AddTransition(BattleStateType from, BattleStateType to, std::optional<BattleEventType> trigger = {}) {
        _transitions.push_back({from, to, trigger});
    }

    void Init() { Enter(BattleStateType::Init); }
    void OnLogic() { Follow(std::nullopt); }
    /// Counts only for the state that is active now.
    void Trigger(BattleEventType trigger) { Follow(trigger); }

private:
    struct Transition {
        BattleStateType From;
        BattleStateType To;
        std::optional<BattleEventType> Trigger;
    };

    void Follow(std::optional<BattleEventType> trigger);
    void Enter(BattleStateType state);

    OrderedMap<BattleStateType, Callback<>> _onEnter;
    std::vector<Transition> _transitions;
    BattleStateType _active = BattleStateType::Init;
};

}  // namespace Zorvala
