/*
 * Shows the tutorial overlays, the intro video and the feature unlock pages. The tutorial calls
 * return tasks that are started and then left to run, so a scene goes on while its overlay is up,
 * and a wait afterwards gives the text time to appear.
 */
#include "Dev/Scripts.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/Tutorial/Pages/PageIntroVideo.h"
#include "Game/Modules/Tutorial/Pages/PageRollTutorialV2.h"
#include "Game/Modules/Tutorial/TutorialManager.h"

namespace Zorvala {

ZORVALA_GALLERY(PageMaskedPointer) {
    // Forget() lets the pointer run on without the scene waiting for its task to end. The target
    // is a button of the main menu, so the main canvas has to be there already.
    TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->CollectionButtonRect).Forget();
}

ZORVALA_GALLERY(PageCompactRobotDialogue) {
    TutorialManager::ShowSimpleMaskedPointerTapWithCompactDialogue("Give this a try once you have enough ticket!",
                                                                   MainCanvas()->MainMenuView->RollButtonRect)
        .Forget();
    game.Seconds(2.5f);
}

ZORVALA_GALLERY(PageFullscreenRobotDialogue) {
    TutorialManager::ShowFullScreenDialogueAsync(
        "This Drovalin has lost its way! <color=#fa620f>Defeat</color> it and bring it back to the light!")
        .Forget();
    game.Seconds(3);
}

ZORVALA_GALLERY(PageIntroVideo) {
    PageOpening::OpenPage<PageIntroVideo>(PageLayer::Overlay);
    game.Seconds(2);
}

ZORVALA_GALLERY(PageRollTutorialV2) {
    PageOpening::OpenPage<PageRollTutorialV2>(PageLayer::Overlay);
    // The opened page itself is needed here, as the calls below act on it to put it into a later
    // step of the tutorial.
    const auto page = game.WaitForPage<PageRollTutorialV2>();
    page->ShowUpgradeButton();
    page->SetLevelUpLabelText("0/25");
    // Awaited, unlike the overlays above, so the menu has finished coming in when the scene ends.
    game.Await(page->ShowMenuAsync());
}

ZORVALA_GALLERY(PageFeatureUnlock) {
    TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType::Lottery).Forget();
}

ZORVALA_GALLERY(PageFeatureUnlockBossFight) {
    PageOpening::OpenPage<PageFeatureUnlockBossFight>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageFeatureUnlockDailyDungeon) {
    PageOpening::OpenPage<PageFeatureUnlockDailyDungeon>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageStageUnlock) {
    game.Tap("stages");
}

}  // namespace Zorvala
