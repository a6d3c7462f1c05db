/*
 * Maps a mini game's type to its page and opens that page on the overlay layer, passing the same
 * parameters on. It is the one switch here that ties types to page classes, so a new kind of game
 * needs its own case to open.
 */
#include "Game/Modules/MiniGame/MiniGamePages.h"

#include "Game/Core/PageManager.h"
#include "Game/Modules/MiniGame/Attack/PageMiniGameAttack.h"
#include "Game/Modules/MiniGame/MatchThree/PageMiniGameMatchThree.h"
#include "Game/Modules/MiniGame/PageMiniGameDiscovery.h"
#include "Game/Modules/MiniGame/PageMiniGameFreeRoll.h"
#include "Game/Modules/MiniGame/PetFrenzy/PageMiniGamePetFrenzy.h"
#include "Game/Modules/MiniGame/SpinWheel/PageMiniGameSpinWheel.h"
#include "Game/Modules/MiniGame/Steal/PageMiniGameSteal.h"

namespace Zorvala {

// param.Data must be set, since its type is read before anything is opened.
PageHandle OpenMiniGamePage(const PageMiniGameParam& param) {
    PageManager& pages = PageManager::Instance();
    switch (param.Data->MiniGameType()) {
        case MiniGameType::Discovery:
            return pages.OpenPage<PageMiniGameDiscovery>(param, PageLayer::Overlay);
        case MiniGameType::Spin:
            return pages.OpenPage<PageMiniGameSpinWheel>(param, PageLayer::Overlay);
        case MiniGameType::Match:
            return pages.OpenPage<PageMiniGameMatchThree>(param, PageLayer::Overlay);
        case MiniGameType::FreeRoll:
            return pages.OpenPage<PageMiniGameFreeRoll>(param, PageLayer::Overlay);
        case MiniGameType::Attack:
            return pages.OpenPage<PageMiniGameAttack>(param, PageLayer::Overlay);
        case MiniGameType::Steal:
            return pages.OpenPage<PageMiniGameSteal>(param, PageLayer::Overlay);
        case MiniGameType::PetFrenzy:
            return pages.OpenPage<PageMiniGamePetFrenzy>(param, PageLayer::Overlay);
        // A type without a case opens nothing and gives a null handle, so callers must be ready
        // for one.
        default:
            return nullptr;
    }
}

}  // namespace Zorvala
