/*
 * Fills the debug panel with named options and carries out what they start. Register builds the
 * categories once from three kinds of option: actions that run and may close the panel, quiet
 * actions that leave it open, and values bound to a field. The amount and ids typed into the panel
 * live in this object and are read when an action is pressed, so they have to be set first.
 * Switches are written to the shared DebugSwitches, where other code can read them.
 */
#include "Game/DebugOptions/DebugOptions.h"

#include "Base/Format.h"
#include "Engine/Assets/Assets.h"
#include "Game/Core/PageOpening.h"
#include "Game/Core/PageShortcuts.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/DebugOptions/DebugSwitches.h"
#include "Game/DebugOptions/MachineCheats.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Modules/Lottery/PageLottery.h"
#include "Game/Modules/MiniGame/MiniGameShortcuts.h"
#include "Game/Modules/Tutorial/BossBattleTutorialPlayer.h"
#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"
#include "Game/Modules/Tutorial/RollModeTutorialPlayers.h"
#include "Game/Server/APIManager.h"
#include "Platform/DebugPanel/OptionsRegistry.h"
#include "Schema/Database/Database.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DDiscoveryPet.h"

namespace Zorvala {
namespace {

// Leaves ClosesPanel at the default of DebugAction.
DebugOption Action(std::string name, std::function<void()> run) {
    return {std::move(name), DebugAction{std::move(run)}};
}

// Keeps the panel open, so that the action can be pressed several times in a row, for example to
// add gold repeatedly.
DebugOption QuietAction(std::string name, std::function<void()> run) {
    return {std::move(name), DebugAction{.Run = std::move(run), .ClosesPanel = false}};
}

// Binds an option to a field by reference: the panel reads the current value on each get and
// writes straight into it. The field therefore has to live as long as the registered option.
template <class T>
DebugOption Value(std::string name, T& field, Callback<> changed = {}) {
    const auto set = [&field, changed](T value) {
        // Written before the callback runs, so that whatever the callback triggers already sees
        // the new value.
        field = value;
        changed();
    };
    return {std::move(name), DebugValue<T>{[&field] { return field; }, set}};
}

/// Nothing outside a battle.
template <class Operation>
void InBattle(Operation operation) {
    // The local reference holds the battle while the operation runs, even if the operation ends
    // it.
    if (const Ref<BattleController> battle = BattleController::Instance()) ((*battle).*operation)();
}

}  // namespace

// Both objects come from the World, and the options keep pointers into this one, so it has to stay
// alive while the registry can call them.
void DebugOptions::OnStartup() {
    World::Get<DebugOptions>().Register(World::Get<OptionsRegistry>());
}

void DebugOptions::Register(OptionsRegistry& registry) {
    // A reference, not a copy: the values below bind to its fields, and a copy would leave them
    // pointing at a local that is gone after this method.
    DebugSwitches& switches = Switches();
    auto& categories = registry.Categories;

    // Each assignment replaces the whole category, so registering again does not double its
    // options. Amount applies to the additions here, and Pet Id also chooses the opponent of Start
    // Boss Battle.
    categories["Resource"] = {
        QuietAction("Add Gold", [this] { AddGold(); }),
        QuietAction("Add Gachapon Token", [this] { AddGachaponToken(); }),
        QuietAction("Add Gachapon Shield", [this] { AddGachaponShield(); }),
        QuietAction("Add Shop Redemption Token", [this] { AddShopRedemptionToken(); }),
        QuietAction("Add Premium Gachapon Token", [this] { AddPremiumGachaponToken(); }),
        QuietAction("Add Vip Point", [this] { AddVipPoint(); }),
        QuietAction("Add Pet", [this] { AddPet(); }),
        Value("Amount", _itemAmount),
        Value("Pet Id", _petId),
    };
    // ID is read by Unlock Gachapon Machine alone; the cheats for the current machine take no id.
    categories["Gachapon Machine"] = {
        QuietAction("Unlock Gachapon Machine", [this] { UnlockGachaponMachine(); }),
        Action("Show Lottery Page", ShowLotteryPage),
        Action("Kill Random Pet", KillRandomPet),
        Action("Give Current Machine Pets", GiveCurrentMachinePets),
        Action("Complete Current Machine", CompleteCurrentMachine),
        Value("ID", _id),
    };
    categories["Initial Tutorial"] = {
        Action("Start Initial Tutorial", StartInitialTutorial),
        Value("Skip Tutorial", switches.SkipTutorial),
        Value("Skip Tutorial Video", switches.SkipTutorialVideo),
    };
    categories["Modular Tutorial"] = {
        Action("Start Boss Battle Tutorial", StartBossBattleTutorial),
        Action("Start Daily Dungeon Tutorial", StartDailyDungeonTutorial),
        Action("Start Auto Roll Tutorial", StartAutoRollTutorial),
        Action("Start Roll Multiplier Tutorial", StartRollMultiplierTutorial),
    };
    // Changing the switch also sends the unlock event, because writing the flag alone would tell
    // no listener about it.
    categories["Feature Unlock"] = {
        Action("Show Feature Unlock Animation", ShowFeatureUnlockAnimation),
        Value("Unlock All Features", switches.UnlockAllFeatures,
              [] { FeatureUnlockManager::Instance().DispatchUnlockedEvt(); }),
    };
    categories["Star Milestone"] = {Action("Show Star Milestone Animation", ShowStarMilestoneAnimation)};
    categories["Ads"] = {Action("Show Ads", ShowAds)};
    // Start Boss Battle needs this object for its pet id, hence the lambda; the simulator is a
    // static method and is passed directly.
    categories["Battle"] = {
        Action("Open Battle Simulator", OpenBattleSimulator),
        Action("Start Boss Battle", [this] { StartBossBattle(); }),
        Value("Battle Always Win", switches.BattleAlwaysWin),
    };
    // The battle's own developer controls, beside the options' members.
    categories["Battle Wheel"] = {
        QuietAction("Current Index", [] { InBattle(&BattleController::CurrentIndex); }),
        QuietAction("Roll To Next", [] { InBattle(&BattleController::RollToNext); }),
    };
    categories["MiniGame"] = {
        Action("Test Wild Whack", TestMiniGameWildWhack), Action("Test Bank Vault", TestMiniGameBankVault),
        Action("Test Bank Match", TestMiniGameBankMatch), Action("Test Pet Frenzy", TestMiniGamePetFrenzy),
        Action("Test Spin Wheel", TestMiniGameSpinWheel), Value("Auto Mini Game", switches.AutoMiniGame),
        Value("Skip Mini Game", switches.SkipMiniGame),
    };
    categories["Timeline"] = {QuietAction("Reset Timeline Cache", ResetTimelineCache)};
    categories["IAP"] = {
        Action("Show Out Of Gold Bundle", ShowOutOfGoldBundle),
        Action("Show Out Of Roll Bundle", ShowOutOfRollBundle),
    };
    categories["DLC"] = {
        QuietAction("Clear DLC", ClearDLC),
        QuietAction("Load Database", LoadDatabase),
    };
}

void DebugOptions::ShowLotteryPage() {
    PageOpening::OpenPage<PageLottery>(PageLayer::Overlay);
}

void DebugOptions::KillRandomPet() {
    MachineCheats::KillRandomPet();
}

// The task is started and not awaited, so the panel does not wait for it and gets no result.
void DebugOptions::GiveCurrentMachinePets() {
    MachineCheats::GiveCurrentMachinePetsAsync().Forget();
}

void DebugOptions::CompleteCurrentMachine() {
    MachineCheats::CompleteCurrentMachineAsync().Forget();
}

void DebugOptions::StartInitialTutorial() {
    MakeRef<InitialTutorialPlayer>()->StartInitialTutorial().Forget();
}

// The upcoming boss is looked up at the moment of the press, so the tutorial follows the player's
// present progress.
void DebugOptions::StartBossBattleTutorial() {
    MakeRef<BossBattleTutorialPlayer>()->StartTutorialAsync(GachaponInventory::Instance().GetUpcomingBoss()).Forget();
}

void DebugOptions::StartDailyDungeonTutorial() {
    MakeRef<DailyDungeonTutorialPlayer>()->StartTutorialAsync(GachaponInventory::Instance().GetUpcomingBoss()).Forget();
}

// This tutorial gets no boss, unlike the boss battle and daily dungeon ones.
void DebugOptions::StartAutoRollTutorial() {
    MakeRef<AutoRollTutorialPlayer>()->StartTutorialAsync(nullptr).Forget();
}

void DebugOptions::StartRollMultiplierTutorial() {
    MakeRef<RollMultiplierTutorialPlayer>()->StartTutorialAsync(nullptr).Forget();
}

void DebugOptions::ShowFeatureUnlockAnimation() {
    PageOpening::OpenSimpleZorvalaPage<PageFeatureUnlock>(FeatureUnlockType::DailyLogin, PageLayer::Overlay);
}

// Does in code what the panel's Unlock All Features value does, in the same order: first the flag,
// then the event.
void DebugOptions::SetUnlockAllFeatures(bool value) {
    Switches().UnlockAllFeatures = value;
    FeatureUnlockManager::Instance().DispatchUnlockedEvt();
}

void DebugOptions::ShowStarMilestoneAnimation() {
    PageShortcuts::TestStarMilestoneAnimation();
}

void DebugOptions::ShowAds() {
    ZorvalaAdsManager::Instance().PlayAds("").Forget();
}

void DebugOptions::OpenBattleSimulator() {
    PageShortcuts::SimulateBattle();
}

void DebugOptions::TestMiniGameWildWhack() {
    MiniGameShortcuts::PlayMiniGameAttack(false);
}

void DebugOptions::TestMiniGameBankVault() {
    MiniGameShortcuts::PlayMiniGameSteal();
}

void DebugOptions::TestMiniGameBankMatch() {
    MiniGameShortcuts::PlayMiniGameMatch();
}

void DebugOptions::TestMiniGamePetFrenzy() {
    MiniGameShortcuts::PlayMiniGamePetFrenzy();
}

void DebugOptions::TestMiniGameSpinWheel() {
    MiniGameShortcuts::PlayMiniGameSpin();
}

void DebugOptions::ResetTimelineCache() {
    SocialManager::ResetTimelineCache();
}

void DebugOptions::ShowOutOfGoldBundle() {
    MainApp::Instance().ShowOutOfGoldBundle();
}

void DebugOptions::ShowOutOfRollBundle() {
    MainApp::Instance().ShowOutOfRollBundle();
}

void DebugOptions::ClearDLC() {
    World::Get<Assets>().Store().ClearCache();
}

// When the asset cannot be read, nothing is loaded and the call ends quietly.
void DebugOptions::LoadDatabase() {
    if (const auto bytes = World::Get<Assets>().LoadBytes(Database::kAssetAddress)) Database::Load(*bytes);
}

// Adds the amount set in the panel; with an amount of 500, one press asks for 500 of the item.
void DebugOptions::AddItem(ItemType item) const {
    APIManager::Instance().AddResourcesAsync(item, _itemAmount).Forget();
}

// Takes both panel values: the pet id says which pet, the amount how many.
void DebugOptions::AddPet() const {
    APIManager::Instance().AddResourcesAsync(ResourceType::Pet, _petId, _itemAmount).Forget();
}

// Asks for one machine with the id from the panel, whatever Amount says.
void DebugOptions::UnlockGachaponMachine() const {
    // A machine that the inventory already has is not requested a second time.
    if (GachaponInventory::Instance().GetResourceByTypeId(_id)) return;
    APIManager::Instance().AddResourcesAsync(ResourceType::Gachapon, _id, 1).Forget();
}

// Builds a battle against the pet from the panel and goes to it without any stage progress being
// checked here.
void DebugOptions::StartBossBattle() const {
    // The field starts at 0, which is no pet: say so instead of failing to build the opponent.
    if (!PetRules::LevelRow(_petId, 1)) {
        MainApp::Instance().ShowGenericDialogue("Start Boss Battle",
                                                Format("There is no pet {0}. Set Pet Id first.", _petId), "Okay");
        return;
    }
    // The opponent is made in two steps: a pet from the id, then a monster from that pet.
    const Ref<InstancePet> boss = InstanceResourceFactory::CreatePet(_petId);
    // Null for a pet that has no discovery row, which is allowed here.
    const DDiscoveryPet* row = DDiscoveryPet::GetEntityByKeyPetId(_petId);
    // The stage supplies the environment: a pet whose discovery row names stage 4 is fought there,
    // and one without a row on stage 1. This constructor leaves the mission as Adventure and the
    // opponent unlocked.
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(row ? row->IStageId() : 1, InstanceMonster::FromPet(boss)));
}

}  // namespace Zorvala
