/*
 * Plays the first-run script on a roll page of its own, where the rolls have fixed results. _gold,
 * _shield and _star hold the script's running totals, and ShowCounters draws them on the page's
 * top menu; some steps, such as the level-up, also make real server or inventory calls.
 * StartInitialTutorial opens _page before PlayScriptAsync, whose steps use it without testing it.
 * A step waits for its animation or page before the next begins, and input is blocked during
 * presentations.
 */
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/MiniGame/Attack/PageMiniGameAttack.h"
#include "Game/Modules/MiniGame/MiniGameShortcuts.h"
#include "Game/Modules/Tutorial/Pages/PageIntroVideo.h"
#include "Game/Modules/Tutorial/Pages/PageRollTutorialV2.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

namespace {

// This one pet is rolled, levelled up and then looked up in the environment, so the upgrade page
// of kFirstMachineId has to offer a button for it.
constexpr int kStarterPetId = 101;
constexpr int kFirstMachineId = 1;
constexpr int kDefaultEmblemId = 1;
constexpr size_t kShowcaseSize = 3;
constexpr int kRolledGold = 1000;
// Equal to kRolledGold, so the first gold roll exactly covers the level-up on the script's
// counter.
constexpr int kLevelUpGold = 1000;
constexpr int kAttackGold = 5000;
constexpr int kRealStarCount = -1;

constexpr int kLookMs = 1000;
constexpr int kBeatMs = 500;
constexpr int kPressMs = 200;
constexpr int kCollectMs = 200;
constexpr Vec2 kRollPointerOffset{50, 50};
constexpr Vec2 kCollectPointerOffset{100, 25};
constexpr Vec2 kUpgradePointerOffset{50, 25};
/// Between the pet's name and its stars, where the received-pet page leaves room for it.
constexpr float kCollectDialoguePosition = 0.65f;

/// The page that a roll's presentation opens; none when the presentation ends without it.
template <class Page>
Task<Ref<Page>> WaitForPageOf(Task<> presentation) {
    // A finished presentation is not enough to give up, since the page may still be on its way in;
    // the page manager must be idle too. The presentation lives in this coroutine's frame, so the
    // reference captured here stays valid during the wait.
    co_await WaitUntil(
        [&] { return PageManager::Find<Page>() || (presentation.IsDone() && PageManager::Instance().IsIdle()); });
    co_return PageManager::Find<Page>();
}

}  // namespace

Task<> InitialTutorialPlayer::StartInitialTutorial() {
    MarkAsRunning();
    // Both defaults are sent without waiting, so a slow answer does not hold up the intro.
    SetDefaultEmblems().Forget();
    SetDefaultShowcases().Forget();
    TopMenuPause pause = TopMenuPause::Take();

    PageManager& pages = PageManager::Instance();
    if (!AppConfig::SkipTutorialVideo()) {
        co_await PageManager::WaitUntilPageTransitedOut(pages.OpenPage<PageIntroVideo>(PageLayer::Overlay));
    }
    const PageHandle rollPage = pages.OpenPage<PageRollTutorialV2>(PageLayer::Overlay);
    _page = co_await PageManager::WaitUntilPageTransitedIn<PageRollTutorialV2>(rollPage);
    if (_page) co_await PlayScriptAsync();

    // Closed through the handle, which also covers the case where _page came back null and the
    // script was skipped.
    pages.ClosePage(rollPage);
    pause.Release();
    // Follows the release, so that the refresh is not made while the pause is still held.
    MainApp::Instance().TopMenuView()->UpdateResource();
}

Task<> InitialTutorialPlayer::SetDefaultEmblems() {
    co_await APIManager::Instance().DoServerCall(
        [](APIManager& api) { return api.SetEmblemsAsync({kDefaultEmblemId}); }, "SetDefaultEmblems");
}

Task<> InitialTutorialPlayer::SetDefaultShowcases() {
    std::vector<int> petIds;
    for (const Ref<InstancePet>& pet : PetInventory::Instance().GetAll()) {
        // Takes the first pets in inventory order: five pets give three ids, two pets give two,
        // and an empty inventory sends an empty list.
        if (petIds.size() < kShowcaseSize) petIds.push_back(pet->TypeId());
    }
    co_await APIManager::Instance().DoServerCall([petIds](APIManager& api) { return api.SetShowcasesAsync(petIds); },
                                                 "SetDefaultShowcases");
}

// The order of the steps carries the totals. Gold changes by +1000, -1000, +1000 and +5000, a net
// gain of 6000, and the shield count rises by 1. Moving the level-up ahead of the first gold roll
// would take gold that the script has not yet given.
Task<> InitialTutorialPlayer::PlayScriptAsync() {
    co_await Delay(kLookMs, _page->Lifetime());
    ShowCounters(true);
    _page->ShowLevelUpNotification();
    _page->SetLevelUpNotificationLabelText("1");
    _page->SetLevelUpLabelText("0/25");

    co_await TutorialManager::ShowFullScreenDialogueAsync("Let's <color=#fa620f>ROLL</color> to save the Drovalins!",
                                                          "1_Lets Roll to save the drovalins");
    co_await _page->ShowMenuAsync();
    MainApp::Instance().MainMenuView()->ShowSideMenu();
    co_await RollSinglePetAsync(InstanceResourceFactory::CreatePet(kStarterPetId));
    co_await RollResourceAsync(ItemType::Gold, kRolledGold, &InitialTutorialPlayer::_gold);

    co_await TutorialManager::ShowFullScreenDialogueAsync("Let's <color=#fa620f>Level Up</color> our Drovalins!",
                                                          "3_let_s level up our drovalin");
    co_await UpgradeDrovalinFlowAsync();
    co_await RollResourceAsync(ItemType::Gold, kRolledGold, &InitialTutorialPlayer::_gold);
    co_await RollResourceAsync(ItemType::GachaponShield, 1, &InitialTutorialPlayer::_shield);

    co_await TutorialManager::ShowFullScreenDialogueAsync(
        "The <color=#fa620f>Shield</color> prevents Drovalin to be damaged by corrupted energy!",
        "4_The Shield prevents Drovalin to be damaged");
    co_await RollMiniGameAttackAsync();
    co_await TutorialManager::ShowFullScreenDialogueAsync(
        "Great! Let's continue <color=#fa620f>ROLL</color> to save and level up the Drovalins!!",
        "6_Great lets Continue Roll to save and level up the Drovalins!");
}

Task<> InitialTutorialPlayer::RollSinglePetAsync(Ref<InstancePet> pet) {
    co_await TapRollButtonAsync();
    // Added before the presentation, which is handed the new total.
    _star += pet->BaseStar();

    ScopeGuard blocker = BlockInput();
    const Ref<PageCollectPet> collect = co_await WaitForPageOf<PageCollectPet>(
        _page->DoSummonResourceAnimationAsync({MakeRef<RewardDisplay>(pet)}, _star, pet->Rarity(), true));
    // If the presentation ended without the page, the collecting is skipped and the blocker holds
    // until this method returns.
    if (collect) {
        co_await Delay(kLookMs, collect->Lifetime());
        // The pointer is placed only after the pages have come to rest, and input is released just
        // before it so that the tap can land.
        co_await WaitUntil([] { return PageManager::Instance().IsIdle(); });
        blocker.Release();
        co_await TutorialManager::ShowSimpleMaskedPointerTapWithCompactDialogue(
            "Great! We have saved " + pet->Name() + " from the magical Capsule.", collect->CollectButton()->GetNode(),
            {.Offset = kCollectPointerOffset, .Opacity = 0}, kCollectDialoguePosition, "2_great! we have save slimey");
        collect->CollectClicked();
        co_await Delay(kCollectMs);
    }
    // The totals are set before the top menu appears, so it comes in with the new values.
    ShowCounters(false);
    _page->ShowTopMenu();
    // Waits for the received-pet page to be gone, so that the pet's colour returns and its idle
    // animation starts with the page out of the way. A null page passes at once.
    co_await WaitWhile([collect] { return collect && !collect->IsDestroyed(); });

    if (const Ref<PetViewUi> view = StarterPetView()) {
        view->SetDesaturated(false);
        view->PlayAnimIdle();
    }
    co_await Delay(kBeatMs, _page->Lifetime());
}

// The member pointer picks the total to raise, so gold and shield share one flow: passing
// &InitialTutorialPlayer::_shield with quantity 1 adds 1 to _shield.
Task<> InitialTutorialPlayer::RollResourceAsync(ItemType item, int quantity, int InitialTutorialPlayer::* counter) {
    co_await TapRollButtonAsync();
    this->*counter += quantity;

    ScopeGuard blocker = BlockInput();
    const auto reward = MakeRef<RewardDisplay>(InstanceResourceFactory::CreateItem(item, quantity));
    co_await _page->DoSummonResourceAnimationAsync({reward}, kRealStarCount, Rarity::None, false);
    // The total was raised before the animation, but it is drawn only now, once the reward has
    // been presented.
    ShowCounters(false);
    _page->ShowTopMenu();
    blocker.Release();
    co_await Delay(kBeatMs, _page->Lifetime());
}

Task<> InitialTutorialPlayer::UpgradeDrovalinFlowAsync() {
    _page->ShowUpgradeButton();
    co_await TutorialManager::ShowSimpleMaskedPointerTap(_page->UpgradeButtonRect, {.Offset = kUpgradePointerOffset});

    const PageHandle upgradeModel = PageManager::Instance().OpenSimpleZorvalaPage<PagePetUpgrade>(
        GachaponInventory::Instance().GetResourceByTypeId(kFirstMachineId), PageLayer::Overlay);
    const auto upgrade = co_await PageManager::WaitUntilPageTransitedIn<PagePetUpgrade>(upgradeModel);
    if (upgrade) {
        // The page is disabled before the pointer is shown, and the script performs the upgrade
        // itself further down. If the page did not open, the level-up still goes ahead without the
        // tap.
        upgrade->Disable();
        co_await TutorialManager::ShowSimpleMaskedPointerTap(upgrade->GetUpgradeButtonRect(kStarterPetId),
                                                             {.Offset = kUpgradePointerOffset});
    }

    if (const Ref<PetViewUi> view = StarterPetView()) view->PlayLevelUp();
    const Ref<InstancePet> pet = PetInventory::Instance().GetPet(kStarterPetId);
    // Guards against a second level when the pet has already been raised. The script's gold and
    // the label change in either case, so the scene plays the same.
    if (pet->CurrentLevel() == 1) co_await PetInventory::Instance().ApiUpgradePet(pet);

    _gold -= kLevelUpGold;
    ShowCounters(true);
    // Tested again because the page may have been destroyed while the upgrade call was awaited.
    if (upgrade && !upgrade->IsDestroyed()) upgrade->ShowGold();
    _page->HideLevelUpNotification();
    _page->SetLevelUpLabelText("1/25");
    PageManager::Instance().ClosePage(upgradeModel);
    co_await Delay(kBeatMs, _page->Lifetime());
}

Task<> InitialTutorialPlayer::RollMiniGameAttackAsync() {
    co_await TapRollButtonAsync();
    const Ref<InstanceMiniGame> miniGame = MiniGameShortcuts::FakeAttack(false);
    // Set before the animation, which opens the attack page. TotalGold is the same constant that
    // is added to _gold below, so the result and the counter agree.
    miniGame->SetFakeAttackMiniGameResponse({.Multiplier = 1, .TapMultiplier = 1, .TotalGold = kAttackGold});

    const auto attack = co_await WaitForPageOf<PageMiniGameAttack>(_page->DoSummonMiniGameAnimationAsync(miniGame));
    _gold += kAttackGold;
    ShowCounters(true);
    // The counter already includes the reward at this point; the script then holds until the
    // attack page is removed.
    if (attack) co_await PageManager::WaitUntilPageIsRemoved(attack->PageModel());
    co_await Delay(kBeatMs, _page->Lifetime());
}

Task<> InitialTutorialPlayer::TapRollButtonAsync() {
    // The previous roll left this true. Without the reset, the wait at the end would pass before
    // the button had been pressed.
    _rolled = false;
    co_await TutorialManager::ShowMaskPointer({this, &InitialTutorialPlayer::PressRollButtonAsync}, _page->RollButton,
                                              {.Offset = kRollPointerOffset, .Opacity = 0});
    // The roll goes on as the pointer goes.
    co_await WaitUntil([this] { return _rolled; }, _page->Lifetime());
}

Task<> InitialTutorialPlayer::PressRollButtonAsync() {
    // The press and the release are kept apart by kPressMs, so the button is seen to go down.
    // _rolled is set last, after the guidance has closed, and lets TapRollButtonAsync continue.
    _page->RollPressed();
    co_await Delay(kPressMs);
    _page->RollReleased();
    TutorialManager::CloseGuidance();
    _rolled = true;
}

int InitialTutorialPlayer::ShownGold() const {
    // The menu's amount can trail _gold, which RollResourceAsync raises before its animation and
    // draws after it. Without a page, the running total is the answer.
    return _page ? _page->TopMenuView->GoldAmount : _gold;
}

void InitialTutorialPlayer::ShowCounters(bool syncHud) {
    _page->TopMenuView->UpdateResource(_gold, 0, _shield, _star, 0, syncHud);
}

Ref<PetViewUi> InitialTutorialPlayer::StarterPetView() const {
    const Ref<GachaponEnvironment> environment = _page->GachaponController->LoadedEnvironment();
    // Null until the environment has loaded, or if it has no view for the pet, so callers test the
    // result.
    return environment ? environment->FindPetViewUi(kStarterPetId) : nullptr;
}

}  // namespace Zorvala
