#pragma once

#include "Game/Modules/Tutorial/Pages/PageMaskedPointer.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Enums.h"

namespace Zorvala {

class InstanceGachapon;
class InstancePet;
class InstanceStarMilestone;
class PageCompactRobotDialogue;

/// How a masked pointer looks, and what it takes for a tap.
struct PointerOptions {
    Vec2 Offset;
    float Opacity = 0.8f;
    bool FullScreenTap = false;
    bool ShowPointer = true;
    bool Hold = false;
    PointerCallback Pressed, Released;
};

/// Starts the tutorial of a feature that progress has just unlocked, and has the steps that all tutorials are made of.
/// Nothing is stored: a tutorial that cannot run when its trigger comes is not offered again.
/// A step whose page fails to load is skipped; one whose page is cleared with its scene cancels the script.
class TutorialManager : public BaseManager<TutorialManager> {
public:
    static constexpr float kDialoguePosition = 0.4f;

    // The triggers.
    FeatureUnlockType HasGachaponUnlock(const Ref<InstanceGachapon>& gachapon) const;
    /// Goes by the highest unlocked machine, whichever was upgraded.
    void TriggerTutorialViaGachaponLevelUp(Ref<InstancePet> showBossAppearAnimationPet);
    /// Ends when the tutorial has.
    Task<> StartMilestoneTutorialAsync(const Ref<InstanceStarMilestone>& instanceStarMilestone);
    void StartMilestoneTutorial(StarMilestoneType type) { StartMilestoneTutorialAsync(type).Forget(); }

    // The robot. At most one compact dialogue is open.
    /// Ends when the player has closed it.
    static Task<> ShowFullScreenDialogueAsync(std::string message, std::string voiceOver = {});
    /// Ends when the page is loaded. It stays until it is closed.
    static Task<> ShowCompactDialogue(std::string message, float position = 0.5f, std::string voiceOver = {});
    static Task<> CloseCompactDialogue();
    static Ref<PageCompactRobotDialogue> RobotCompactDialogue();
    static bool CompactRobotClosed() { return !Instance()._robotCompactDialogue; }

    // The pointer. At most one is open.
    /// Ends when the page is in. It stays until it is closed.
    static Task<> ShowMaskPointer(PointerCallback callback, Ref<Node> maskRect, PointerOptions options = {});
    static Task<> CloseMaskPointer();
    static bool MaskPointerClosed() { return !Instance()._maskPointerModel; }
    /// Starts to close both the pointer and the compact dialogue.
    static void CloseGuidance();
    /// Until somebody has closed the pointer, and the compact dialogue is gone too.
    static Task<> WaitUntilGuidanceClosed();
    // These end when the player has tapped the target and the guidance is gone.
    static Task<> ShowSimpleMaskedPointerTap(Ref<Node> maskedRect, PointerOptions options = {});
    static Task<> ShowSimpleMaskedPointerTapWithCompactDialogue(std::string message, Ref<Node> maskedRect,
                                                                PointerOptions options = {},
                                                                float dialoguePosition = kDialoguePosition,
                                                                std::string voiceOver = {});

    // The lobby and its announcements.
    static bool IsLobbyOpen();
    static Task<> CloseAllPageUntilLobby();
    /// Ends when the player has closed the page.
    static Task<> ShowFeatureUnlockAnimation(FeatureUnlockType featureUnlockType, Callback<> pageShownCallback = {});
    /// Does nothing without a pet.
    static Task<> ShowBossAppearAnimation(Ref<InstancePet> showBossAppearAnimationPet);
    // The teaser stays broken until it is restored, which also moves it on to the next unlock.
    static Task<> PlayStarUnlockBreakButton(FeatureUnlockType unlockType);
    static Task<> PlayStageUnlockBreakButton(FeatureUnlockType unlockType);
    static void RestoreStarUnlockButton();
    static void RestoreStageUnlockButton();
    /// Returns to the lobby, breaks the star teaser and announces the feature. `beforePageCallback` runs just before
    /// the announcement opens, and `pageShownCallback` once it is in; the latter restores the teaser, in its own order.
    static Task<> AnnounceStarUnlock(FeatureUnlockType unlockType,
                                     Callback<> pageShownCallback = &TutorialManager::RestoreStarUnlockButton,
                                     Callback<> beforePageCallback = {});

private:
    Task<> StartMilestoneTutorialAsync(StarMilestoneType starMilestoneType);
    Task<> StartSimpleLockBreakAnimation(FeatureUnlockType unlockType);
    /// Closes the held page, and lets go of it once it is gone.
    Task<> CloseHeldPage(PageHandle TutorialManager::* held);

    Task<> DoLotteryTutorial();
    Task<> DoDailyLoginTutorial();
    Task<> DoDailyQuestTutorial();
    Task<> DoPetAlbumTutorial();
    Task<> DoEventTutorial();
    Task<> DoShopTutorial();
    Task<> DoExchangeShopTutorial();
    Task<> DoSocialTutorial();

    PageHandle _robotCompactDialogue;
    PageHandle _maskPointerModel;
};

}  // namespace Zorvala
