#pragma once

#include "Engine/Core/Ref.h"

namespace Zorvala {

class InstanceGachapon;
class InstancePet;

/// The boss that a machine's level-up has brought within reach, kept until the page that caused it has closed.
class BossAnnouncement {
public:
    static void OpenBossMission();

    /// Call it before the level-up.
    void RememberBossState();
    /// Keeps the upcoming boss, if it can be fought now and could not be before.
    void NoticeNewBoss();
    /// When the machine's level opens boss battles, their tutorial starts and takes the boss.
    void OfferToTutorial(const Ref<InstanceGachapon>& machine);
    bool IsPending() const { return bool(_showBossAppear); }
    void ShowIfPending();

private:
    Ref<InstancePet> _showBossAppear;
    bool _beforeUpgradeCanFightBoss = false;
};

}  // namespace Zorvala
