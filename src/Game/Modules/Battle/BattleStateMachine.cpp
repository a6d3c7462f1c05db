/*
 * Runs the battle's phases as a table of transitions. The first match in the order of adding wins,
 * and each call follows at most one.
 */
#include "Game/Modules/Battle/BattleStateMachine.h"

namespace Zorvala {

void BattleStateMachine::Follow(std::optional<BattleEventType> trigger) {
    for (const Transition& transition : _transitions) {
        if (transition.From == _active && transition.Trigger == trigger) return Enter(transition.To);
    }
}

void BattleStateMachine::Enter(BattleStateType state) {
    // Set before the callback runs, so a trigger raised inside it is matched against the new
    // state.
    _active = state;
    _onEnter.at(state)();
}

}  // namespace Zorvala
