#pragma once

#include "Dev/Driver.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"

namespace Zorvala {

/// Waits until the battle page takes a throw, as a player who tapped too early taps again, and taps the catch button.
inline void TapCatch(Driver& game) {
    game.Until("the catch controls", [] {
        const Ref<PageBattle> page = PageManager::Find<PageBattle>();
        return page && page->IsTakingThrows();
    });
    game.Tap("catch");
}

}  // namespace Zorvala
