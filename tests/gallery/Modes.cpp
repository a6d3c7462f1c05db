/*
 * Shows the selection and detail pages of bosses, dungeons and trials, and the discovery screen
 * with its stages and raids. The first group is opened directly on the overlay layer, with a
 * parameter where the page needs one. The second group goes through MainApp, as the game itself
 * would, and then taps on from there.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceGachaponTrial.h"
#include "Game/MainApp.h"
#include "Game/Modules/Adventure/PageBossMissionDetail.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/Dungeon/PageDungeonDetail.h"
#include "Game/Modules/Dungeon/PageDungeonSelection.h"
#include "Game/Modules/Trials/PageGachaponTrialSelection.h"
#include "Game/Modules/Trials/PageMonsterTrialSelection.h"
#include "Game/Modules/Trials/PageTrialMissionDetail.h"

namespace Zorvala {

ZORVALA_GALLERY(PageBossMissionDetail) {
    PageOpening::OpenPage<PageBossMissionDetail>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageDungeonSelection) {
    PageOpening::OpenPage<PageDungeonSelection>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageDungeonDetail) {
    // Takes whichever dungeon comes first, so the manager has to hold at least one by now.
    PageOpening::OpenSimpleZorvalaPage<PageDungeonDetail>(DungeonManager::Instance().GetAllDungeons().front(),
                                                          PageLayer::Overlay);
}

ZORVALA_GALLERY(PageGachaponTrialSelection) {
    PageOpening::OpenPage<PageGachaponTrialSelection>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageMonsterTrialSelection) {
    PageOpening::OpenSimpleZorvalaPage<PageMonsterTrialSelection>(MakeRef<InstanceGachaponTrial>(1),
                                                                  PageLayer::Overlay);
}

ZORVALA_GALLERY(PageTrialMissionDetail) {
    PageOpening::OpenSimpleZorvalaPage<PageTrialMissionDetail>(MakeRef<InstanceMonsterTrial>(1001), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageDiscovery) {
    MainApp::Instance().GoToDiscovery();
    // Gives the discovery screen eight seconds to come in and settle before the scene ends.
    game.Seconds(8);
}

ZORVALA_GALLERY(PageStageSelection) {
    // The stage button is tapped from the discovery screen, so going there has to come first.
    MainApp::Instance().GoToDiscovery();
    game.Tap("stage");
}

ZORVALA_GALLERY(PageRaidSelection) {
    MainApp::Instance().GoToDiscovery();
    game.Tap("raids");
}

ZORVALA_GALLERY(PageRaidDetail) {
    // Unlike the raid selection, this needs no tap: the argument alone picks what the discovery
    // screen opens with.
    MainApp::Instance().GoToDiscovery(2);
}

}  // namespace Zorvala
