/*
 * Detects that a level-up has brought a boss within reach and hands that boss to the tutorial or
 * to an animation page. The calls go around the level-up in a fixed order: remember before it,
 * notice after it, then offer, and show last. Handing the boss on empties the field, so it is not
 * announced twice.
 */
#include "Game/Modules/Upgrade/BossAnnouncement.h"

#include "Game/Core/PageOpening.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Adventure/PageBossMissionDetail.h"
#include "Game/Modules/Collection/PageBossAppearAnimation.h"
#include "Game/Modules/Tutorial/TutorialManager.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {

void BossAnnouncement::OpenBossMission() {
    PageOpening::OpenPage<PageBossMissionDetail>(PageLayer::Overlay);
}

void BossAnnouncement::RememberBossState() {
    _beforeUpgradeCanFightBoss = GachaponInventory::Instance().CanFightBoss();
}

void BossAnnouncement::NoticeNewBoss() {
    const GachaponInventory& machines = GachaponInventory::Instance();
    // Only a change from false to true counts, so a boss that could be fought before is not
    // announced again.
    if (!_beforeUpgradeCanFightBoss && machines.CanFightBoss()) _showBossAppear = machines.GetUpcomingBoss();
}

void BossAnnouncement::OfferToTutorial(const Ref<InstanceGachapon>& machine) {
    TutorialManager& tutorials = TutorialManager::Instance();
    if (tutorials.HasGachaponUnlock(machine) != FeatureUnlockType::BossBattle) return;
    // The exchange leaves nothing for ShowIfPending. The tutorial is triggered even when no boss
    // is pending, and is then given null.
    tutorials.TriggerTutorialViaGachaponLevelUp(std::exchange(_showBossAppear, nullptr));
}

void BossAnnouncement::ShowIfPending() {
    if (!_showBossAppear) return;
    PageOpening::OpenSimpleZorvalaPage<PageBossAppearAnimation>(_showBossAppear, PageLayer::Overlay);
    _showBossAppear = nullptr;
}

}  // namespace Zorvala
