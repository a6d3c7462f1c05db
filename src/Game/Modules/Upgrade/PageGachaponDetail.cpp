/*
 * Shows one machine's level, rates, lives and cost, and lets the player upgrade or repair it.
 * SetUi fills the screen and also stores the figures that the celebration starts from and the flag
 * that says which button acts. An upgrade click passes a gate, sends the request and, on success,
 * plays the celebration and refreshes the page. The boss state is compared before and after, and a
 * boss still pending is shown once the page has closed.
 */
#include "Game/Modules/Upgrade/PageGachaponDetail.h"
#include "Base/Format.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppDialogues.h"

namespace Zorvala {
namespace {

constexpr int kRefillDelayMilliseconds = 1000;

void ShowFirst(const std::vector<Ref<Node>>& nodes, int64_t count) {
    // With five nodes and a count of 3, nodes 0 to 2 are shown. A count above the number of nodes
    // shows them all, and zero or less hides them all.
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

Task<bool> RequestUpgradeAsync(Ref<InstanceGachapon> machine) {
    // The guard ends with this coroutine, so input is blocked for the request but not for the
    // celebration that follows.
    const ScopeGuard blocker = BlockInput();
    co_return (co_await GachaponInventory::Instance().ApiUpgradeGachapon(machine)).IsSuccess();
}

}  // namespace

ZORVALA_COMPONENT(PageGachaponDetail);

void PageGachaponDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("upgradeCost", _upgradeCost);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("unlockButton", _unlockButton);
    fields.Required("repairButton", _repairButton);
    fields.Required("upgradeAlert", _upgradeAlert);
    fields.Required("repairAlert", _repairAlert);
    fields.Required("currentLevelLabel", _currentLevelLabel);
    fields.Required("nextLevelLabel", _nextLevelLabel);
    fields.Required("currentPetRateLabel", _currentPetRateLabel);
    fields.Required("nextPetRateLabel", _nextPetRateLabel);
    fields.Required("currentMiniGameRateLabel", _currentMiniGameRateLabel);
    fields.Required("nextMiniGameRateLabel", _nextMiniGameRateLabel);
    fields.Required("hideWithoutNextLevel", _hideWithoutNextLevel);
    fields.Required("hearts", _hearts);
    fields.Required("shields", _shields);
    fields.Required("shieldsBacking", _shieldsBacking);
    fields.Required("nextLevelRect", NextLevelRect);
    fields.Required("heartRect", HeartRect);
    fields.Required("shieldRect", ShieldRect);
}

void PageGachaponDetail::OnCreate() {
    _closeButton->OnClick(this, &PageGachaponDetail::ClosePage);
    _upgradeButton->OnClickAsync(this, [this] { return UpgradeClicked(true); });
    _repairButton->OnClickAsync(this, &PageGachaponDetail::RepairClicked);
    _unlockButton->OnClick(&BossAnnouncement::OpenBossMission);
}

void PageGachaponDetail::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    SetUi(Data().Data);
}

void PageGachaponDetail::TransitOutEnded() {
    ZorvalaPage::TransitOutEnded();
    // Finds nothing if the tutorial has already taken the boss.
    _boss.ShowIfPending();
}

void PageGachaponDetail::ClosePage() {
    if (!_disable) ZorvalaPage::ClosePage();
}

void PageGachaponDetail::SetUi(const std::string& uid) {
    // A uid that the inventory does not know leaves the page as it was.
    if (const auto machine = GachaponInventory::Instance().GetResourceByUid(uid)) SetUi(machine);
}

void PageGachaponDetail::SetUi(Ref<InstanceGachapon> machine) {
    _machine = std::move(machine);
    ShowLivesAndShields();
    ShowLevels();
    ShowActions();
}

void PageGachaponDetail::ShowLivesAndShields() {
    const ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    const GachaponInventory& machines = resources.GachaponInventory();
    _shown.LifeCount = machines.CurrentLife();
    // All hearts show when lives are full or no next level exists; otherwise as many as there are
    // lives, such as two out of three.
    ShowFirst(_hearts, machines.IsLifeFull() || !_machine->HasNextLevel() ? std::ssize(_hearts) : _shown.LifeCount);
    ShowFirst(_shields, resources.GetItemQuantity(ItemType::GachaponShield));
    ShowFirst(_shieldsBacking, resources.ItemInventory().GetShieldLimitCap());
}

void PageGachaponDetail::ShowLevels() {
    // Replaces the whole struct, so the life count that ShowLivesAndShields has just stored must
    // be passed in again or it would be lost.
    _shown = PageGachaponUpgradeAnimationParam::Of(*_machine, _shown.LifeCount);
    for (const Ref<Text>& label : _currentLevelLabel) label->SetText(Format("Lv. {0}", _shown.LevelFrom));
    for (const Ref<Text>& label : _nextLevelLabel) label->SetText(Format("Lv. {0}", _shown.LevelTo));
    _currentPetRateLabel->SetText(Format("{0:P}", _shown.PetRateFrom));
    _currentMiniGameRateLabel->SetText(Format("{0:P}", _shown.GameRateFrom));

    for (const Ref<Node>& node : _hideWithoutNextLevel) node->SetActive(_machine->HasNextLevel());
    if (!_machine->HasNextLevel()) return;
    _nextPetRateLabel->SetText(Format("{0:P}", _shown.PetRateTo));
    _nextMiniGameRateLabel->SetText(Format("{0:P}", _shown.GameRateTo));
}

void PageGachaponDetail::ShowActions() {
    using enum CanLevelUpResult;
    const CanLevelUpResult result = _machine->CanLevelUp();
    const ResourceList cost = _machine->UpgradeAndRepairCost();
    const bool affordable = ZorvalaResourceManager::Instance().HasSufficientResource(cost);
    _upgradeAlert->SetActive(result == CanLevel && affordable);
    // Disabled only for lack of resources. While a boss stands in the way the button stays
    // enabled, because its click is what opens the boss mission.
    _upgradeButton->SetDisabled(result == CanLevel && !affordable);
    _repairAlert->SetActive(result == NeedRepair && affordable);
    if (result == Locked) return;

    _upgradeButton->SetActive(result == CanLevel || result == BossNotDefeated);
    _repairButton->SetActive(result == NeedRepair);
    _unlockButton->SetActive(result == MaxedLevel);
    _upgradeCost->SetActive(result != MaxedLevel);
    if (result == MaxedLevel) return;
    _upgradeCost->SetModels(cost);
    // Decides which handler acts: UpgradeClicked returns when this is false, RepairClicked when it
    // is true.
    _isUpgrade = result != NeedRepair;
}

bool PageGachaponDetail::PassUpgradeGate() const {
    switch (_machine->CanLevelUp()) {
        case CanLevelUpResult::Locked:
            MainAppDialogues::ShowGenericDialogue("Error", "Locked", "Okay");
            return false;
        case CanLevelUpResult::MaxedLevel:
            MainAppDialogues::ShowGenericDialogue("Error", "Already Max Level", "Okay");
            return false;
        case CanLevelUpResult::BossNotDefeated:
            BossAnnouncement::OpenBossMission();
            return false;
        // A machine in need of repair would pass here as well; UpgradeClicked holds it back
        // earlier through _isUpgrade.
        default:
            return true;
    }
}

Task<> PageGachaponDetail::UpgradeClicked(bool showBossAppear) {
    // The gate is asked last because it can open a dialogue or the boss mission. A click during a
    // running upgrade stops at the first test and opens nothing.
    if (_isUpgrading || !_isUpgrade || !PassUpgradeGate()) co_return;
    _boss.RememberBossState();
    _isUpgrading = true;
    // Clears the flag however the coroutine ends, also when a wait inside it is cancelled;
    // otherwise later clicks would be ignored.
    const ScopeGuard done([this] { _isUpgrading = false; });

    const bool upgraded = co_await RequestUpgradeAsync(_machine);
    if (upgraded) co_await CelebrateAsync();
    if (showBossAppear) _boss.NoticeNewBoss();
    // Comes after NoticeNewBoss, so that the tutorial can take a boss found by this very upgrade.
    if (upgraded) _boss.OfferToTutorial(_machine);
}

Task<> PageGachaponDetail::CelebrateAsync() {
    // _shown still holds the figures from before the upgrade. The celebration has to get them
    // before SetUi below replaces them.
    const PageHandle page = PageManager::Instance().OpenPage<PageGachaponUpgradeAnimation>(_shown, PageLayer::Overlay);
    // The page beneath is refreshed one second into the celebration, not when the request returns.
    // The wait is tied to this page's lifetime, since the next line uses its members.
    co_await Delay(kRefillDelayMilliseconds, Lifetime());
    SetUi(_machine->Uid());
    co_await PageManager::WaitUntilPageIsRemoved(page);
}

Task<> PageGachaponDetail::RepairClicked() {
    if (_disable || _isUpgrade) co_return;
    // The page can be gone by the time the answer arrives, so IsDestroyed is tested after the wait
    // and before any member is used again.
    if (!(co_await GachaponInventory::Instance().ApiRepairLife()).IsSuccess() || IsDestroyed()) co_return;
    SetUi(_machine->Uid());
    // A repair leads straight on to the upgrade. SetUi has to run first: it sets _isUpgrade again,
    // without which this call would return at once.
    co_await UpgradeClicked(true);
}

}  // namespace Zorvala
