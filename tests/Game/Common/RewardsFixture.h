/*
 * Puts rewards written as text on the screen and reads back what a player would see of them.
 * Rewards parses the text into displays, Present hands them to the page manager together with a
 * pause on the HUD counters, and the readers look at the HUD, at the fly-out layer on the main
 * canvas and at the reward page that is open. They go through the running app's singletons, so the
 * app and its main canvas must be up first. WaitForTheHud belongs after the pages have been
 * collected.
 */
#pragma once

#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceAnimation.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Rewards/CombineRewardDisplays.h"
#include "Game/Common/Rewards/PageCollectMultiplePet.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectPetQuick.h"
#include "Game/Common/Rewards/PageCollectResource.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/MiniGame/PetFrenzy/PageMiniGamePetFrenzy.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DItem.h"
#include "Schema/Tables/DPet.h"
#include "Schema/TestDatabase.h"
#include "Support/GameTest.h"

namespace Zorvala {

// Entries read "type:id:quantity" and are joined by "|": "1:1:400|2:101:1" is 400 of item 1, which
// is gold, and one of pet 101. The order of the text is kept, so tests pick displays by their
// place in it.
inline RewardDisplayList Rewards(std::string_view text) {
    return RewardDisplay::FromResources(InstanceResourceFactory::ParseResources(text));
}

/// Brings rewards onto the screen and reads what the fly-out layer and the HUD show of them.
class RewardsFixture : public GameTest {
protected:
    static TopMenuView& Hud() { return *MainApp::Instance().TopMenuView(); }
    // Sends a new total, not a change: SetGold(1100) after SetGold(100) leaves 1100, not 1200.
    static void SetGold(int64_t gold) { ZorvalaResourceManager::Instance().UpdateItemResponse({{"1", gold}}); }
    static std::string FlyOutText(const std::string& counter) {
        return MainCanvas()->CollectResourceView->GetNode()->Find(counter)->GetComponent<Text>()->Value();
    }
    static std::string FlyOutGold() { return FlyOutText("gold"); }

    // The default argument is evaluated on each call, so a Present without a pause of its own
    // takes a new one before the page manager sees the rewards. Handing over the id lets the hold
    // outlast the parameter, which is destroyed when this function returns. Pass an empty
    // TopMenuPause() to leave the counters running.
    static Task<> Present(std::string_view rewards, TopMenuPause pause = TopMenuPause::Take()) {
        return PageManager::Instance().ShowCollectResourcesAsync(
            {.Resources = Rewards(rewards), .TopMenuUpdatePauseId = pause.HandOver()});
    }

    /// The chest's picture on the reward page that has come in and waits to be collected, if there is one.
    static std::optional<std::string> ChestOnScreen() {
        // The null check has to stand first, since the page may not be open. A page still coming
        // in or already leaving counts as absent, so a caller that polls does not see the same
        // chest again while its page goes away.
        const auto waiting = [](const auto& page) {
            return page && page->PageModel()->HasTransitedIn() && !page->PageModel()->HasStartedTransitOut() &&
                   page->Data().GachaponBall;
        };
        if (const auto grid = PageManager::Find<PageCollectResource>(); waiting(grid))
            return grid->Data().GachaponBall->Icon340Address;
        // A lone pet from a chest can get a page of its own, so the grid is not the one place to
        // look.
        if (const auto pet = PageManager::Find<PageCollectPet>(); waiting(pet))
            return pet->Data().GachaponBall->Icon340Address;
        return std::nullopt;
    }

    /// A reward icon with a layout of its own, half as large on screen as laid out, and faded.
    static Ref<ZorvalaResourceIconView> RewardIcon(const Ref<InstanceResource>& resource) {
        // The scale sits on the parent, so the icon's own size still reads 140 while it covers 70
        // on screen.
        const Ref<Node> holder = World::Get<Layouts>().InstantiateText(
            R"(<Node scale="0.5">
                 <ZorvalaResourceIconView size="140" nameLabel="#name">
                   <With.CanvasGroup alpha="0.3"/>
                   <Text id="name"/>
                 </ZorvalaResourceIconView>
               </Node>)",
            MainCanvas()->GetNode());
        const auto icon = holder->GetComponentInChildren<ZorvalaResourceIconView>();
        icon->SetUi(resource);
        return icon;
    }

    void WaitForTheHud() {
        // An ended pause is not enough: a burst left on the fly-out layer would run on into the
        // next step.
        game.Until("the HUD to resume",
                   [] { return !Hud().IsPaused() && !MainCanvas()->CollectResourceView->HasBurst(); });
    }
};

}  // namespace Zorvala
