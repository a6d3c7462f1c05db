#pragma once

#include "Engine/Core/World.h"
#include "Schema/Enums.h"

namespace Zorvala {

struct OptionsRegistry;

/// The cheats and test actions of the debug panel, and the numbers that they use. Its switches are `DebugSwitches`.
/// The actions return at once.
class DebugOptions {
public:
    /// Makes the options with their defaults and registers them, whether or not the panel is enabled.
    static void OnStartup();
    /// Null until start-up.
    static DebugOptions* Current() { return World::Find<DebugOptions>(); }

    void AddGold() const { AddItem(ItemType::Gold); }
    void AddGachaponToken() const { AddItem(ItemType::GachaponToken); }
    void AddGachaponShield() const { AddItem(ItemType::GachaponShield); }
    void AddShopRedemptionToken() const { AddItem(ItemType::ShopExchangeTicket); }
    void AddPremiumGachaponToken() const { AddItem(ItemType::LotteryToken); }
    void AddVipPoint() const { AddItem(ItemType::VipPoint); }
    void AddPet() const;
    void UnlockGachaponMachine() const;
    void StartBossBattle() const;

    int Amount = 0;
    int PetId = 0;
    int ID = 0;

private:
    void Register(OptionsRegistry& registry);
    void AddItem(ItemType item) const;
};

}  // namespace Zorvala
