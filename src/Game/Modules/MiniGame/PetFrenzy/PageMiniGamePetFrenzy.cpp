/*
 * Runs a timed catching game with one ball for each item of the record. StartGameAsync drives it
 * from start to close: splash and countdown, spawning, play, then the rewards or the no-catch
 * message. During play, presses and automatic taps both go through IconClicked, which takes a
 * caught ball out of _activeIcons and adds its item to _caughtResources. Play ends when no ball is
 * left or the timer stops. _isGameRunning marks that phase, and no ball is caught outside it.
 */
#include "Game/Modules/MiniGame/PetFrenzy/PageMiniGamePetFrenzy.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Rewards/PageCollectMultiplePet.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/PageManager.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/MiniGame/PetFrenzy/ManualBouncingBalls.h"
#include "Game/Modules/MiniGame/PetFrenzy/PetFrenzyIconView.h"
#include "Game/Server/APIManager.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DGachaGroup.h"

namespace Zorvala {
namespace {

constexpr int kAutoStartMs = 2000;
constexpr int kAutoCloseMs = 1000;
/// In each physics step a draw from [0, kAutoTapDraws) taps a ball at kAutoTapFrom or above: 2 times in 1000.
constexpr int kAutoTapDraws = 1000;
constexpr int kAutoTapFrom = 998;

Rarity RarityOf(const SGachaItem& item) {
    const DGachaGroup* group = DGachaGroup::GetEntityByKeyGachaGroupId(item.BoxId);
    // An item whose group is unknown counts as Normal, so one press catches it.
    return group ? group->IGroupRarity() : Rarity::Normal;
}

// The presses a ball absorbs before the one that catches it: a Legendary ball is caught on the
// fourth press, a Unique one on the third, any other on the first.
int ChainsOf(Rarity rarity) {
    if (rarity == Rarity::Legendary) return 3;
    return rarity == Rarity::Unique ? 2 : 0;
}

}  // namespace

ZORVALA_COMPONENT(PageMiniGamePetFrenzy);

void PageMiniGamePetFrenzy::DeclareFields(Fields& fields) {
    PageMiniGame::DeclareFields(fields);
    fields.Required("petFrenzyIconView", _petFrenzyIconView);
    fields.Required("iconPoolHolder", _iconPoolHolder);
    fields.Required("iconHolder", _iconHolder);
    fields.Required("startPosition", _startPosition);
    fields.Required("tumble", _rotation);
    fields.Required("countdown", _countdown);
    fields.Required("gameDuration", _gameDuration);
    fields.Required("rarityBalls", _rarityBalls);
    fields.Required("rarityColor", _rarityColor);
    fields.Required("splashAnimation", _splashAnimation);
    fields.Required("timerAnimation", _timerAnimation);
    fields.Required("startButton", _startButton);
    fields.Required("countdownTimer", _countdownTimer);
    fields.Required("bouncingBalls", _bouncingBalls);
    fields.Required("burstVfx", _burstVfx);
    fields.Required("sfxHit", _sfxHit);
}

CombinedRewardDisplays PageMiniGamePetFrenzy::CombineRewardDisplays(const RewardDisplayList& rewardDisplays) {
    // The qualified name selects the free function; without it the call would find this member and
    // recurse without end.
    return Zorvala::CombineRewardDisplays(rewardDisplays);
}

void PageMiniGamePetFrenzy::OnCreate() {
    _iconPoolHolder->SetActive(false);
    _petFrenzyIconPool = SimplePrefabPool(_petFrenzyIconView, _iconPoolHolder);
    _vfxPool = SimplePrefabPool(_burstVfx);
    _countdownTimer->SetTimerLabel(_gameDuration);
    _startButton->OnClickAsync(this, &PageMiniGamePetFrenzy::StartGameAsync);
}

void PageMiniGamePetFrenzy::TransitInEnded() {
    PageMiniGame::TransitInEnded();
    AutoPlayAfter(kAutoStartMs, {this, &PageMiniGamePetFrenzy::StartGameAsync});
}

Task<> PageMiniGamePetFrenzy::StartGameAsync() {
    // The button and automatic play can both start the game. The exchange sets the flag and
    // returns its old value, so a second call ends here.
    if (std::exchange(_gameStarted, true)) co_return;
    _timerAnimation->TransitInAsync().Forget();
    co_await _splashAnimation->TransitOutAsync();
    co_await Delay(_countdown * 1000, Lifetime());

    _generatedResources = Record().Resources;
    for (const SGachaItem& item : ListExtensions::ShuffleList(_generatedResources)) SpawnIcon(item);
    _isGameRunning = true;
    // ThrowBall takes the list by value, so catches that shrink _activeIcons do not disturb the
    // throwing loop, which runs across several delays.
    _bouncingBalls->ThrowBall(_activeIcons);
    _countdownTimer->StartTimer(_gameDuration);
    // A record without items spawns no ball, so nothing holds this wait and the no-catch message
    // follows.
    co_await WaitWhile([this] { return !_activeIcons.empty() && _countdownTimer->IsPlaying(); }, Lifetime());

    // Cleared before the result is handled, so a late press cannot change _caughtResources while
    // it is being reported.
    _isGameRunning = false;
    _bouncingBalls->EndGame();
    _timerAnimation->TransitOutAsync().Forget();
    co_await (_caughtResources.empty() ? ReportNoCatchAsync() : CollectAsync());
    ClosePage();
}

void PageMiniGamePetFrenzy::SpawnIcon(const SGachaItem& item) {
    const Ref<PetFrenzyIconView> icon = _petFrenzyIconPool.Spawn(_iconHolder);
    const Rarity rarity = RarityOf(item);
    icon->SGachaItem = item;
    icon->BallImage->SetSprite(_rarityBalls.at(static_cast<size_t>(rarity)));
    icon->RequiredClicked = ChainsOf(rarity);
    icon->SetUi();
    icon->Rotation = World::Get<Random>().Range(_rotation.X, _rotation.Y);
    // On the press: a ball has flown on by the time the finger lifts.
    icon->Button->OnPress(this, [this, icon] { IconClicked(icon); });
    icon->GetNode()->SetWorldPosition(_startPosition->WorldPosition());
    _activeIcons.push_back(icon);
}

void PageMiniGamePetFrenzy::FixedUpdate() {
    if (!_isGameRunning || !IsAutoPlay()) return;
    const bool taps = World::Get<Random>().Range(0, kAutoTapDraws) >= kAutoTapFrom;
    if (taps && !_activeIcons.empty()) IconClicked(ListExtensions::RandomElement(_activeIcons));
}

// The icon is taken by value because a caller may pass an element of _activeIcons, which the erase
// below removes while the icon is still needed.
void PageMiniGamePetFrenzy::IconClicked(Ref<PetFrenzyIconView> icon) {
    if (icon->CurrentClicked < icon->RequiredClicked) {
        ++icon->CurrentClicked;
        icon->SetUi();
        return icon->PlayChainVfx();
    }
    // Reached only when the chains are used up. The Clicked test keeps one ball from being counted
    // twice.
    if (icon->Clicked || !_isGameRunning) return;

    icon->InPlay = false;
    icon->Clicked = true;
    _caughtResources.push_back(icon->SGachaItem);
    _sfxHit->Play();
    Burst(icon->GetNode()->WorldPosition(), _rarityColor.at(static_cast<size_t>(RarityOf(icon->SGachaItem))));
    std::erase(_activeIcons, icon);
    _bouncingBalls->RemoveBall(icon);
    _petFrenzyIconPool.Return(icon);
}

void PageMiniGamePetFrenzy::Burst(Vec3 position, Color color) {
    const Ref<ParticleEmitter> burst = _vfxPool.Spawn();
    burst->Settings.Colors = {color};
    burst->GetNode()->SetWorldPosition(position);
    // A pooled emitter may still carry the handler of its last burst; clearing it first keeps to
    // one Return for each play.
    burst->Finished.Clear();
    // The handler is stored in the emitter itself, so a strong reference here would make the
    // emitter keep itself alive.
    burst->Finished.Add(this, [this, spent = Weak<ParticleEmitter>(burst)] { _vfxPool.Return(spent.Lock()); });
    burst->Play();
}

Task<> PageMiniGamePetFrenzy::ReportNoCatchAsync() {
    return PageManager::WaitUntilPageIsRemoved(MainAppDialogues::ShowGenericDialogue(
        "Oh No!", "You failed to catch any pets :(",
        DialogueOptions{.Primary = {.Label = "Close"}, .AutoClose = IsAutoPlay(), .AutoCloseDelay = kAutoCloseMs}));
}

Task<> PageMiniGamePetFrenzy::CollectAsync() {
    RewardDisplayList rewards;
    // A fake game makes its rewards from the caught items without calling the server. A real one
    // sends only the uids, and what it shows is the server's answer.
    if (MiniGame()->FakeMiniGame()) {
        for (const SGachaItem& item : _caughtResources)
            rewards.push_back(MakeRef<RewardDisplay>(SRewardDisplay{item.Resource}));
    } else {
        SPetFrenzyResult result{{Record().Uid}};
        for (const SGachaItem& item : _caughtResources) result.CaughtPetUids.push_back(item.Uid);
        const auto answer = co_await APIManager::Instance().DoServerCall(
            [result](APIManager& api) { return api.SendPetFrenzyResultAsync(result); }, "StartGameAsync");
        // The page may be destroyed during the call, and the lines below use its members. After a
        // failed call no reward page opens, and StartGameAsync goes straight on to close the game.
        if (!answer.IsOk() || IsDestroyed()) co_return;
        rewards = RewardDisplay::FromRecords(*answer.Value);
    }

    _pageTransition.PlayOut(GetNode()).Forget();
    // Ends only when the reward page has been removed, so the ClosePage in StartGameAsync comes
    // after it.
    co_await CelebrateAsync(
        PageManager::Instance().OpenPage<PageCollectMultiplePet>({.Resources = CombineRewardDisplays(rewards).Values(),
                                                                  .TopMenuUpdatePauseId = Data().TopMenuUpdatePauseId,
                                                                  .AutoClose = IsAutoPlay()},
                                                                 PageLayer::Overlay));
}

}  // namespace Zorvala
