/*
 * Two endless loops share a fixed set of spots: SpawnLoop puts the pet of a random unlocked battle
 * on a free spot, and DeSpawnLoop clears the spots whose time is up. A spot's number is its index
 * in _opponents and the key under which PageDiscovery knows the pet. Between calls each number is
 * in either _freeSpots or _occupiedSpots, so a change to one list has to be matched in the other.
 * The battles come from StageManager's generated stage, while the scenery follows its environment
 * stage id, so the two can differ.
 */
#include "Game/Modules/Adventure/DiscoverySceneController.h"

#include "Base/Math.h"
#include "Base/Random.h"
#include "Engine/Animation/SpriteAnimator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStage.h"
#include "Game/Data/SBattle.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Adventure/PageDiscovery.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Game/Modules/Battle/Scene/SceneEnvironmentController.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

namespace {

constexpr int kBlinks = 3;
constexpr int kBlinkMilliseconds = 50;
constexpr int kDeSpawnCheckMilliseconds = 1000;

int Between(int min, int maxExclusive) {
    return World::Get<Random>().Range(min, maxExclusive);
}

// The list is a copy, so dropping the locked battles leaves the stage's own list as it is. Without
// a generated stage it is empty, and SpawnAsync then skips its turn.
std::vector<Ref<SBattle>> OpenBattles() {
    const Ref<InstanceStage> stage = StageManager::Instance().GeneratedStage();
    if (!stage) return {};
    std::vector<Ref<SBattle>> battles = stage->Battles();
    std::erase_if(battles, [](const Ref<SBattle>& battle) { return battle->Locked; });
    return battles;
}

void SetMonsterUi() {
    const auto page = PageManager::Find<PageDiscovery>();
    const Ref<InstanceStage> stage = StageManager::Instance().GeneratedStage();
    if (!page || !stage) return;
    // Locked battles count here too, though OpenBattles leaves them out of the spawns.
    page->SetCountLabel(static_cast<int>(stage->Battles().size()));
    const DateTime now = DateTimeManager::Instance().GetServerTimestamp();
    // Without a reset time the difference is now minus now, so the timer gets 0 seconds.
    const TimeSpan left = stage->SUserStage()->ResetTs.value_or(now) - now;
    page->SetTimer(RoundToInt(static_cast<float>(left.TotalSeconds())));
}

void SetStageUi(int stageId) {
    if (const auto page = PageManager::Find<PageDiscovery>()) page->SetStage(stageId);
}

}  // namespace

ZORVALA_COMPONENT(DiscoverySceneController);

void DiscoverySceneController::DeclareFields(Fields& fields) {
    BaseSceneController::DeclareFields(fields);
    fields.Required("petHolder", _petHolder);
    fields.Required("opponents", _opponents);
    fields.Required("initialSpawnRateTimerMin", _initialSpawnRateTimerMin);
    fields.Required("initialSpawnRateTimerMax", _initialSpawnRateTimerMax);
    fields.Required("spawnRateTimerMin", _spawnRateTimerMin);
    fields.Required("spawnRateTimerMax", _spawnRateTimerMax);
    fields.Required("deSpawnRateTimerMin", _deSpawnRateTimerMin);
    fields.Required("deSpawnRateTimerMax", _deSpawnRateTimerMax);
    fields.Required("trainer", _trainer);
    fields.Required("maleTrainer", _maleTrainer);
    fields.Required("femaleTrainer", _femaleTrainer);
    fields.Required("sceneEnvironmentController", _sceneEnvironmentController);
}

void DiscoverySceneController::OnCreate() {
    // The first spawn turns the holder on, and from then on the pets are shown and hidden one by
    // one.
    _petHolder->SetActive(false);
    for (int spot = 0; spot < std::ssize(_opponents); ++spot) _freeSpots.push_back(spot);
    AccountManager::Instance().GenderChangeEvt.Add(this, [this](GenderType) { SetTrainer(); });
}

void DiscoverySceneController::Start() {
    BaseSceneController::Start();
    SpawnLoop().Forget();
    DeSpawnLoop().Forget();
    SetTrainer();
}

// Runs once at the start and again on each change of gender. With GenderType::None the trainer
// keeps the library it already has.
void DiscoverySceneController::SetTrainer() {
    const GenderType gender = AccountManager::Instance().Player()->SGameUser().Gender;
    if (gender != GenderType::None) _trainer->SetLibrary(gender == GenderType::Female ? _femaleTrainer : _maleTrainer);
}

// The page is filled at once; the task that is returned covers the loading of the scenery alone.
Task<> DiscoverySceneController::SetStageAsync() {
    const int stageId = StageManager::Instance().EnvironmentStageId();
    SetMonsterUi();
    SetStageUi(stageId);
    return _sceneEnvironmentController->SetStageAsync(stageId);
}

// Changes the stage's icon and name and the scenery. The pets, their count and the timer stay, as
// they belong to the generated stage.
Task<> DiscoverySceneController::SwitchEnvironment(int stageId) {
    SetStageUi(stageId);
    return _sceneEnvironmentController->SwitchEnvironment(stageId);
}

Task<> DiscoverySceneController::SpawnLoop() {
    co_await Delay(Between(_initialSpawnRateTimerMin, _initialSpawnRateTimerMax), Lifetime());
    while (true) {
        // Not awaited, so the blinking of a new pet doesn't lengthen the wait before the next one.
        SpawnAsync().Forget();
        co_await Delay(Between(_spawnRateTimerMin, _spawnRateTimerMax), Lifetime());
    }
}

Task<> DiscoverySceneController::SpawnAsync() {
    const std::vector<Ref<SBattle>> battles = OpenBattles();
    // With no free spot or no open battle this turn is dropped, and the next try comes after
    // another full wait. The check stands before the token is reset, so a dropped turn doesn't
    // stop a blink that is still running.
    if (_freeSpots.empty() || battles.empty()) co_return;

    const int spot = World::Get<Random>().Pick(_freeSpots);
    // A new spawn stops the blinking of the one before where it stands.
    const CancelToken token = _spawnToken.ResetToken().Or(Lifetime());
    // The spot changes lists before the first co_await, so that another spawn or a check during
    // the blinking already finds it taken.
    std::erase(_freeSpots, spot);
    // The stay is drawn in milliseconds, but Time::Real() counts in seconds: a draw of 8000 gives
    // a leave time 8.0 above the present one.
    _occupiedSpots[spot] =
        Time::Real() + TimeSpan::FromMilliseconds(Between(_deSpawnRateTimerMin, _deSpawnRateTimerMax)).TotalSeconds();

    // The pick is made among all open battles, including those already shown, so one pet can stand
    // on two spots.
    const Ref<InstancePet> pet = World::Get<Random>().Pick(battles)->Monster;
    const Ref<BattlePetView> view = _opponents[spot];
    _petHolder->SetActive(true);
    view->SetActive(true);
    view->SetPet(MakeRef<BattlePet>(pet, 0));
    // The page needs the pet under this spot number, or a click on the spot finds nothing to
    // fight.
    if (const auto page = PageManager::Find<PageDiscovery>()) page->SpawnPet(spot, pet);

    // Each pass takes 50 ms hidden and 50 ms shown, so three take about 300 ms. A pass ends with
    // the pet shown, which leaves it visible after a full run.
    for (int blink = 0; blink < kBlinks; ++blink) {
        view->SetActive(false);
        co_await Delay(kBlinkMilliseconds, token);
        view->SetActive(true);
        co_await Delay(kBlinkMilliseconds, token);
    }
}

// As it looks once per 1000 ms, a pet can stay up to about a second beyond its leave time.
Task<> DiscoverySceneController::DeSpawnLoop() {
    while (true) {
        CheckDeSpawn();
        co_await Delay(kDeSpawnCheckMilliseconds, Lifetime());
    }
}

void DiscoverySceneController::CheckDeSpawn() {
    // The loop walks a copy because it erases from _occupiedSpots on the way.
    const OrderedMap<int, double> occupied = _occupiedSpots;
    for (const auto& [spot, leaveTime] : occupied) {
        if (leaveTime >= Time::Real()) continue;
        _occupiedSpots.erase(spot);
        _freeSpots.push_back(spot);
        // The page forgets the pet as well, so that its unseen button does nothing while the spot
        // is empty.
        if (const auto page = PageManager::Find<PageDiscovery>()) page->DeSpawnPet(spot);
        _opponents[spot]->SetActive(false);
    }
}

}  // namespace Zorvala
