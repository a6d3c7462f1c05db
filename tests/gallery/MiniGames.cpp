/*
 * Brings up the mini-game pages, from the intro to the coin result, and plays some of them a few
 * steps in. The games run on made-up data from the shortcuts, so a scene does not have to roll for
 * one. Scenes whose best moment passes quickly take their own shot instead of relying on the state
 * at the end.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/MiniGame/MiniGamePages.h"
#include "Game/Modules/MiniGame/MiniGameShortcuts.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"
#include "Game/Modules/MiniGame/PageMiniGameCoinResult.h"
#include "Game/Modules/MiniGame/PageMiniGameFreeRoll.h"
#include "Game/Modules/MiniGame/PageMiniGameIntro.h"

namespace Zorvala {

using namespace MiniGameShortcuts;

ZORVALA_GALLERY(PageMiniGameIntro) {
    PageOpening::OpenPage<PageMiniGameIntro>(PageLayer::Overlay);
    // The intro is caught in motion, so a change to its timing means a change to this wait.
    game.Seconds(1.15f);
    game.Shot("PageMiniGameIntro");
}

ZORVALA_GALLERY(PageMiniGameFreeRoll) {
    PageOpening::OpenPage<PageMiniGameFreeRoll>(PageLayer::Overlay);
}

// The factors give 5 x 1.2 x 1.2 x 1.3 = 9.36, and 5,000 x 9.36 = 46,800. Change a factor and
// TotalCoin has to change with it.
ZORVALA_GALLERY(PageMiniGameCoinResult) {
    // An attack of 5,000 base gold, as the back end pays it: the lines multiply to the total.
    PageOpening::OpenPage<PageMiniGameCoinResult>({.TotalCoin = 46800,
                                                   .MiniGame = FakeAttack(false),
                                                   .MultiplierPairings = {{"Roll Boost", 5, "x"},
                                                                          {"Star Boost", 1.2f, "x"},
                                                                          {"Victory Bonus", 1.2f, "x"},
                                                                          {"Tap Bonus", 1.3f, "x"}}},
                                                  PageLayer::Overlay);
}

ZORVALA_GALLERY(PageMiniGameAttack) {
    OpenMiniGamePage({.Data = FakeAttack(true)});
    game.Tap("START");
    // Twelve shots 0.17 seconds apart keep the attack going for about two seconds, so the picture
    // shows it in full swing.
    for (int i = 0; i < 12; ++i) {
        game.Tap("fire");
        game.Seconds(0.17f);
    }
    game.Shot("PageMiniGameAttack");
}

ZORVALA_GALLERY(PageMiniGameSteal) {
    OpenMiniGamePage({.Data = FakeSteal()});
    game.Tap("PULL");
    game.Seconds(3);
}

ZORVALA_GALLERY(PageMiniGameDiscovery) {
    TestMiniGameDiscoveryPage();
}

ZORVALA_GALLERY(PageMiniGameSpinWheel) {
    OpenMiniGamePage({.Data = FakeSpin()});
}

ZORVALA_GALLERY(PageMiniGameMatchThree) {
    OpenMiniGamePage({.Data = FakeMatch()});
    const Ref<Node> page = game.WaitForPage("PageMiniGameMatchThree")->PageObject();
    // Both cards are looked up by name under the page's root, and the tap goes to the inner node
    // called card. Two cards are turned, so the picture shows a game under way.
    for (const char* card : {"card1", "card5"}) game.Tap(page->Find(card)->Find("card"));
}

ZORVALA_GALLERY(PageMiniGamePetFrenzy) {
    OpenMiniGamePage({.Data = FakePetFrenzy()});
}

}  // namespace Zorvala
