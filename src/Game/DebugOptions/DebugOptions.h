#pragma once

#include "Engine/Core/World.h"
#include "Game/DebugOptions/DebugSwitches.h"
#include "Schema/Enums.h"

namespace Zorvala {

struct OptionsRegistry;

/// The cheats and test actions of the debug panel, the numbers that they use and its switches, which are held in
/// `DebugSwitches`. The actions return at once.
class DebugOptions {
public:
    /// Makes the options with their defaults and registers them, whether or not the panel is enabled.
    static void OnStartup();
    /// Null until start-up.
    static DebugOptions* Current() { return World::Find<DebugOptions>(); }

    // Resource
    void AddGold() const { AddItem(ItemType::Gold); }
    void AddGachaponToken() const { AddItem(ItemType::GachaponToken); }
    void AddGachaponShield() const { AddItem(ItemType::GachaponShield); }
    void AddShopRedemptionToken() const { AddItem(ItemType::ShopExchangeTicket); }
    void AddPremiumGachaponToken() const { AddItem(ItemType::LotteryToken); }
    void AddVipPoint() const { AddItem(ItemType::VipPoint); }
    void AddPet() const;
    // Gachapon Machine
    void UnlockGachaponMachine() const;
    static void ShowLotteryPage();
    static void KillRandomPet();
    static void GiveCurrentMachinePets();
    static void CompleteCurrentMachine();
    // Initial Tutorial
    static void StartInitialTutorial();
    // Modular Tutorial
    static void StartBossBattleTutorial();
    static void StartDailyDungeonTutorial();
    static void StartAutoRollTutorial();
    static void StartRollMultiplierTutorial();
    // Feature Unlock
    static void ShowFeatureUnlockAnimation();
    // Star Milestone
    static void ShowStarMilestoneAnimation();
    // Ads
    static void ShowAds();
    // Battle
    static void OpenBattleSimulator();
    void StartBossBattle() const;
    // MiniGame
    static void TestMiniGameWildWhack();
    static void TestMiniGameBankVault();
    static void TestMiniGameBankMatch();
    static void TestMiniGamePetFrenzy();
    static void TestMiniGameSpinWheel();
    // Timeline
    static void ResetTimelineCache();
    // IAP
    static void ShowOutOfGoldBundle();
    static void ShowOutOfRollBundle();
    // DLC
    static void ClearDLC();
    static void LoadDatabase();

    // The switches, which the game reads through AppConfig.
    static bool SkipTutorial() { return Switches().SkipTutorial; }
    static void SetSkipTutorial(bool value) { Switches().SkipTutorial = value; }
    static bool SkipTutorialVideo() { return Switches().SkipTutorialVideo; }
    static void SetSkipTutorialVideo(bool value) { Switches().SkipTutorialVideo = value; }
    static bool UnlockAllFeatures() { return Switches().UnlockAllFeatures; }
    /// Also has the menus check their locks again.
    static void SetUnlockAllFeatures(bool value);
    static bool BattleAlwaysWin() { return Switches().BattleAlwaysWin; }
    static void SetBattleAlwaysWin(bool value) { Switches().BattleAlwaysWin = value; }
    static bool AutoMiniGame() { return Switches().AutoMiniGame; }
    static void SetAutoMiniGame(bool value) { Switches().AutoMiniGame = value; }
    static bool SkipMiniGame() { return Switches().SkipMiniGame; }
    static void SetSkipMiniGame(bool value) { Switches().SkipMiniGame = value; }

    int Amount() const { return _itemAmount; }
    void SetAmount(int value) { _itemAmount = value; }
    int PetId() const { return _petId; }
    void SetPetId(int value) { _petId = value; }
    int ID() const { return _id; }
    void SetID(int value) { _id = value; }

private:
    static DebugSwitches& Switches() { return World::Get<DebugSwitches>(); }
    void Register(OptionsRegistry& registry);
    void AddItem(ItemType item) const;

    int _itemAmount = 0;
    int _petId = 0;
    int _id = 0;
};

}  // namespace Zorvala
