/*
 * Shows one of three states: a boss that can be fought, a boss that is still locked, or no boss
 * left. SetDetail picks the state from GachaponInventory each time the page starts to come in and
 * after each gachapon upgrade. It keeps the boss in _boss, which the battle and detail buttons
 * read when they are clicked, so they act on the boss last shown.
 */
#include "Game/Modules/Adventure/PageBossMissionDetail.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"
#include "Schema/Tables/DDiscoveryPet.h"

namespace Zorvala {

namespace {

constexpr int kDefaultStageId = 1;

// At the top level the boss stands before the next machine; below it, before the next level of the
// same machine. A machine at level 5 of 10 therefore gets the second text, and one at 10 of 10 the
// first.
std::string WhyFight(const InstanceGachapon& highest) {
    return highest.CurrentLevel() == highest.MaxLevel()
               ? "You need to clear this boss to unlock new gachapon machine!"
               : "You need to clear this boss before you can continue to upgrade your gachapon machine";
}

// The machine has to reach the level just below the boss's: a boss of level 5 asks for level 4.
// For a boss of level 1 that would read "level 0", so below 2 the text asks for the pets to be
// maxed instead.
std::string HowToUnlock(const GachaponInventory::UpcomingBoss& boss, const InstanceGachapon& highest) {
    if (boss.Level < 2)
        return Format("Max level all pets in {0} Gachapon Machine to unlock Boss fight {1}", highest.Name(),
                      boss.Pet->Name());
    return Format("Upgrade {0} Gachapon Machine to level {1} to unlock Boss fight {2}", highest.Name(), boss.Level - 1,
                  boss.Pet->Name());
}

// A boss without a row in DDiscoveryPet gives an empty list, and the reward view then gets no
// models.
ResourceList RewardsOf(const InstancePet& boss) {
    const DDiscoveryPet* row = DDiscoveryPet::GetEntityByKeyPetId(boss.PetId());
    return row ? InstanceResourceFactory::ParseResources(row->RRewards()) : ResourceList();
}

}  // namespace

ZORVALA_COMPONENT(PageBossMissionDetail);

void PageBossMissionDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("battleButton", _battleButton);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("detailButton", _detailButton);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("txtTitle", _txtTitle);
    fields.Required("txtInfo", _txtInfo);
    fields.Required("infoPanel", _infoPanel);
    fields.Required("battlePanel", _battlePanel);
    fields.Required("upgradePanel", _upgradePanel);
    fields.Required("bossPanel", _bossPanel);
    fields.Required("allDefeatedPanel", _allDefeatedPanel);
    fields.Required("rewardPoolView", _rewardPoolView);
    fields.Required("battleButtonRect", BattleButtonRect);
}

void PageBossMissionDetail::OnCreate() {
    _closeButton->OnClick(this, &PageBossMissionDetail::ClosePage);
    _battleButton->OnClick(this, &PageBossMissionDetail::BattleClicked);
    _upgradeButton->OnClick(this, &PageBossMissionDetail::UpgradeClicked);
    _detailButton->OnClick(this, &PageBossMissionDetail::ShowPetDetail);
    // An upgrade can change both the upcoming boss and whether it may be fought, so everything is
    // worked out again rather than patched.
    GachaponInventory::Instance().GachaponUpgradedEvt.Add(this, [this](const Ref<InstanceGachapon>&) { SetDetail(); });
}

void PageBossMissionDetail::TransitInStarted() {
    SetDetail();
    ZorvalaPage::TransitInStarted();
}

void PageBossMissionDetail::SetDetail() {
    const auto boss = GachaponInventory::Instance().FindUpcomingBoss();
    const auto highest = GachaponInventory::Instance().HighestUnlockGachapon();
    // An empty pet is the sign that no boss is left, and it decides between the boss panel and the
    // all-defeated panel.
    _boss = boss.Pet;
    _infoPanel->SetActive(true);
    _bossPanel->SetActive(static_cast<bool>(_boss));
    _allDefeatedPanel->SetActive(!_boss);
    // Everything below dereferences _boss, so the case without one has to leave here.
    if (!_boss) return ShowAllDefeated();

    const bool unlocked = GachaponInventory::Instance().CanFightBoss();
    _petInfoView->SetPet(_boss);
    _petInfoView->SetDesaturated(!unlocked);
    // Exactly one of these two panels is on while there is a boss: the fight, or the way to unlock
    // it.
    _battlePanel->SetActive(unlocked);
    _upgradePanel->SetActive(!unlocked);
    _rewardPoolView->SetModels(RewardsOf(*_boss));
    _txtTitle->SetText(unlocked ? "BOSS FIGHT" : "BOSS FIGHT - LOCKED");
    _txtInfo->SetText(unlocked ? WhyFight(*highest) : HowToUnlock(boss, *highest));
}

// Both panels are turned off because an earlier SetDetail, run while there was still a boss, may
// have left one of them on.
void PageBossMissionDetail::ShowAllDefeated() {
    _battlePanel->SetActive(false);
    _upgradePanel->SetActive(false);
    _txtTitle->SetText("BOSS FIGHT");
    _txtInfo->SetText("You have defeated every boss!");
}

// The battle is built here from the boss rather than taken from StageManager's list of wild pets.
// Its stage comes from the boss's DDiscoveryPet row: a row with stage 4 gives a fight on stage 4,
// and no row gives stage 1.
void PageBossMissionDetail::BattleClicked() {
    if (!_boss) return;
    const DDiscoveryPet* row = DDiscoveryPet::GetEntityByKeyPetId(_boss->PetId());
    MainApp::Instance().GoToBattle(
        MakeRef<SBattle>(row ? row->IStageId() : kDefaultStageId, InstanceMonster::FromPet(_boss)));
}

// The highest machine becomes the active one before the upgrade page opens on it, so the inventory
// and the new page agree on the machine. This page closes first, and the local reference carries
// the machine over.
void PageBossMissionDetail::UpgradeClicked() {
    const auto highest = GachaponInventory::Instance().HighestUnlockGachapon();
    GachaponInventory::Instance().SetActive(highest);
    ClosePage();
    PageOpening::OpenSimpleZorvalaPage<PagePetUpgrade>(highest, PageLayer::Overlay);
}

// FromPet gives the boss the monster form, the same one that BattleClicked hands to SBattle. The
// page opens through _detail and this one stays open, unlike in UpgradeClicked.
void PageBossMissionDetail::ShowPetDetail() {
    _detail.Open<PagePetDetailLite>({InstanceMonster::FromPet(_boss), false});
}

}  // namespace Zorvala
