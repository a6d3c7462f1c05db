#pragma once

// What the mini games' tests share: a made-up game opened, an attack started, a page seen to close.

#include <gmock/gmock.h>

#include "Backend/Staging.h"
#include "Base/Text.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MiniGame/Attack/MiniGameAttackVfx.h"
#include "Game/Modules/MiniGame/Attack/PageMiniGameAttack.h"
#include "Game/Modules/MiniGame/MatchThree/FlipResourceIconView.h"
#include "Game/Modules/MiniGame/MatchThree/PageMiniGameMatchThree.h"
#include "Game/Modules/MiniGame/MiniGamePages.h"
#include "Game/Modules/MiniGame/MiniGameShortcuts.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"
#include "Game/Modules/MiniGame/PageMiniGameDiscovery.h"
#include "Game/Modules/MiniGame/PageMiniGameIntro.h"
#include "Game/Modules/MiniGame/PetFrenzy/PageMiniGamePetFrenzy.h"
#include "Game/Modules/MiniGame/PetFrenzy/PetFrenzyIconView.h"
#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelView.h"
#include "Game/Modules/MiniGame/SpinWheel/PageMiniGameSpinWheel.h"
#include "Game/Modules/MiniGame/SpinWheel/PinPhysicController.h"
#include "Game/Runtime/Util/BlockerView.h"
#include "Game/Util/UiSpriteSequenceAnimation.h"
#include "Support/GameTest.h"
#include "Support/ScriptedRandom.h"

namespace Zorvala::MiniGameTesting {

using namespace MiniGameShortcuts;

/// Every share that it draws is the same; of whole numbers it draws the least of their range, except that a draw from
/// [0, 1000), an automatic tap's, is `tapDraw`.
class SteadyRandom : public Random {
public:
    SteadyRandom(int tapDraw, float share) : _tapDraw(tapDraw), _share(share) {}
    static void Install(int tapDraw, float share) {
        World::Provide<Random>(std::make_shared<SteadyRandom>(tapDraw, share));
    }

    int Range(int min, int maxExclusive) override { return min == 0 && maxExclusive == 1000 ? _tapDraw : min; }
    float Value() override { return _share; }
    double Fraction() override { return _share; }

private:
    int _tapDraw;
    float _share;
};

class MiniGameTest : public GameTest {
protected:
    PageHandle Open(const Ref<InstanceMiniGame>& miniGame, bool automatic = false) {
        return OpenMiniGamePage({.Data = miniGame, .AutoClose = automatic});
    }
    /// A made-up attack, with its taps counting; and its tap button.
    std::pair<Ref<PageMiniGameAttack>, Ref<Clickable>> StartAttack() {
        Open(FakeAttack(false));
        const auto attack = game.WaitForPage<PageMiniGameAttack>();
        game.Tap("START");
        const Ref<Clickable> tap = attack->GetNode()->Find("fire")->GetComponent<ZorvalaButton>()->Button();
        game.Until("the tapping", [&] { return tap->Interactable(); });
        return {attack, tap};
    }
    void ExpectItCloses(const PageHandle& page) {
        game.Until("the game to close", [&] { return page->IsPageRemoved(); });
        game.Settle();
    }
};

}  // namespace Zorvala::MiniGameTesting
