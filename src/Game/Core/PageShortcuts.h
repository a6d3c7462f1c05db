#pragma once

#include <string>

#include "Game/Common/Rewards/PageCollectResourceParam.h"

/// For developers: each opens one presentation on made-up data, without playing up to it, and returns at once.
/// Those of the mini games are in MiniGameShortcuts.
namespace Zorvala::PageShortcuts {

// Without a message the robot says its welcome.
void ShowRobotFullScreenDialogue(const std::string& message = {});
void ShowRobotCompactDialogue(const std::string& message = {}, float position = 0.5f);
void CloseRobotCompactDialogueAsync();

void PlayGachaponUpgradeAnimation(int lifeCount);
void ShowGachaponUnlockAnimation(int gachaponId);
void ShowDailyLogin();
void ShowStageUnlock();
void ShowPetCatchRetry(int petId);
void PlayIntroVideo();
void StartMilstoneTutorial(StarMilestoneType starMilestoneType);
void SimulateBattle();

void TestFormatNumber(int64_t number);
void TestResourceSelection(int maxSelection = 1, bool autoDeselect = true);
void TestBossAppearAnimation(int petId);
void TestStarMilestoneAnimation(int from = 1);
void TestStarQuestAnimation();
void TestFusePet();
void TestEventPage();

void TestCollectPet(int petId);
/// Does nothing when the player has no fused pet.
void TestCollectFusionPet();
void TestCollectMultiplePet();
void TestCollectResource();
void TestCollectResource2(CollectResourceTitleType titleType);
void TestCollectResource3(CollectResourceTitleType titleType);
void TestCollectResource4(CollectResourceTitleType titleType);
void TestCollectResourceQuick();
void TestCollectFrameEmblemBgAvatar(CollectResourceTitleType titleType);

}  // namespace Zorvala::PageShortcuts
