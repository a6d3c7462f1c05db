/*
 * Opens and closes the pages that guide a player, and offers each step as a task that a script can
 * await. The compact dialogue and the pointer are held in two handles on the manager, and opening
 * a new one first closes the one held. Closing goes through one shared routine that empties a
 * handle after its page has ended, so other steps can wait on the handle itself. An announcement
 * goes back to the lobby, breaks the teaser button and opens the unlock page, in that order.
 */
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Collection/PageBossAppearAnimation.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"
#include "Game/Modules/Tutorial/Pages/PageFullscreenRobotDialogue.h"
#include "Game/Modules/Tutorial/TutorialManager.h"

// The steps that every tutorial is made of.
namespace Zorvala {

namespace {

constexpr int kBreakMs = 500;

// The teaser comes by value, so the coroutine's own reference lasts over the delay. Input is
// blocked for the 500 ms, and the teaser is left broken at the end because restoring it is a
// separate step.
Task<> PlayBreak(Ref<BaseFeatureUnlockButton> teaser, FeatureUnlockType unlockType) {
    const ScopeGuard blocker = BlockInput();
    teaser->SetUnlock(unlockType);
    teaser->PlayBreakAnimation();
    co_await Delay(kBreakMs);
}

void Restore(const Ref<BaseFeatureUnlockButton>& teaser) {
    teaser->Restore();
    teaser->SetUnlock();
}

}  // namespace

Task<> TutorialManager::ShowFullScreenDialogueAsync(std::string message, std::string voiceOver) {
    // This handle stays local. The dialogue is therefore outside the one-at-a-time rule of the
    // compact one, and CloseGuidance does not touch it.
    const PageHandle dialogue = PageManager::Instance().OpenPage<PageFullscreenRobotDialogue>(
        {.Message = std::move(message), .VoiceOver = std::move(voiceOver)}, PageLayer::Overlay);
    co_await PageManager::WaitUntilPageTransitedIn(dialogue);
    co_await PageManager::WaitUntilPageIsRemoved(dialogue);
}

Task<> TutorialManager::ShowCompactDialogue(std::string message, float position, std::string voiceOver) {
    // The earlier dialogue must be gone before the new handle is stored below. Overwriting a live
    // handle would leave its page open with nothing here able to close it.
    co_await CloseCompactDialogue();

    PageCompactRobotDialogueParam param;
    param.NormalisedVerticalPosition = position;
    param.Message = std::move(message);
    param.VoiceOver = std::move(voiceOver);
    const PageHandle dialogue = PageManager::Instance().OpenPage<PageCompactRobotDialogue>(param, PageLayer::System);
    Instance()._robotCompactDialogue = dialogue;
    // HasEnded covers a page that ends without having loaded; a wait for Page() alone would then
    // not finish.
    co_await WaitUntil([dialogue] { return dialogue->Page() || dialogue->HasEnded(); });
}

Task<> TutorialManager::CloseCompactDialogue() {
    return Instance().CloseHeldPage(&TutorialManager::_robotCompactDialogue);
}

Ref<PageCompactRobotDialogue> TutorialManager::RobotCompactDialogue() {
    const PageHandle& dialogue = Instance()._robotCompactDialogue;
    return dialogue ? dialogue->Page().As<PageCompactRobotDialogue>() : nullptr;
}

Task<> TutorialManager::ShowMaskPointer(PointerCallback callback, Ref<Node> maskRect, PointerOptions options) {
    co_await CloseMaskPointer();

    const PageMaskedPointerParam param{.MaskRectTarget = maskRect,
                                       .ShowPointer = options.ShowPointer,
                                       .PointerPositionOffset = options.Offset,
                                       .ScreenOpacity = options.Opacity,
                                       .OnPointerClicked = callback,
                                       .OnPointerPressed = options.Pressed,
                                       .OnPointerReleased = options.Released,
                                       .FullScreenTap = options.FullScreenTap,
                                       .Hold = options.Hold};
    const PageHandle pointer = PageManager::Instance().OpenPage<PageMaskedPointer>(param, PageLayer::System);
    Instance()._maskPointerModel = pointer;
    co_await PageManager::WaitUntilPageTransitedIn(pointer);
}

Task<> TutorialManager::CloseMaskPointer() {
    return Instance().CloseHeldPage(&TutorialManager::_maskPointerModel);
}

// Takes the handle as a pointer to member, so that the dialogue and the pointer share one routine.
// An empty or already ended handle skips the block and the wait and is simply cleared.
Task<> TutorialManager::CloseHeldPage(PageHandle TutorialManager::* held) {
    const PageHandle page = this->*held;
    if (page && !page->HasEnded()) {
        // A second tap must not reach the control under the fading pointer.
        const ScopeGuard blocker = BlockInput();
        PageManager::Instance().ClosePage(page);
        co_await WaitUntil([page] { return page->HasEnded(); });
    }
    // Another step may have stored a new page while this one waited. Comparing with the copy taken
    // at the start keeps that newer handle from being dropped.
    if (this->*held == page) this->*held = nullptr;
}

// Neither close is awaited, so this can be the pointer's tap callback. A script that needs the
// result waits in WaitUntilGuidanceClosed.
void TutorialManager::CloseGuidance() {
    CloseMaskPointer().Forget();
    CloseCompactDialogue().Forget();
}

Task<> TutorialManager::WaitUntilGuidanceClosed() {
    // The pointer is only waited for, since its tap callback is what closes it. With no pointer
    // held, the dialogue is closed at once.
    if (const PageHandle pointer = Instance()._maskPointerModel) {
        co_await PageManager::WaitUntilPageIsRemoved(pointer);
        if (Instance()._maskPointerModel == pointer) Instance()._maskPointerModel = nullptr;
    }
    co_await CloseCompactDialogue();
}

Task<> TutorialManager::ShowSimpleMaskedPointerTap(Ref<Node> maskedRect, PointerOptions options) {
    ScopeGuard blocker = BlockInput();
    co_await ShowMaskPointer([] { CloseMaskPointer().Forget(); }, maskedRect, options);
    // The tap that ends this step must get through, so input is released before the wait and not
    // at the end of the scope.
    blocker.Release();
    // The tap merely starts the close. The handle is emptied after the page has ended, so the next
    // step does not begin under a fading pointer.
    co_await WaitUntil(&MaskPointerClosed);
}

Task<> TutorialManager::ShowSimpleMaskedPointerTapWithCompactDialogue(std::string message, Ref<Node> maskedRect,
                                                                      PointerOptions options, float dialoguePosition,
                                                                      std::string voiceOver) {
    ScopeGuard blocker = BlockInput();
    // The robot speaks while the pointer comes in. A pointer still going is gone first, so that this step's pointer
    // is the one held from here on.
    co_await CloseMaskPointer();
    ShowMaskPointer(&CloseGuidance, maskedRect, options).Forget();
    // Only the dialogue is awaited before input is released, not the pointer's entry.
    co_await ShowCompactDialogue(message, dialoguePosition, voiceOver);
    blocker.Release();
    co_await WaitUntilGuidanceClosed();
}

bool TutorialManager::IsLobbyOpen() {
    return PageManager::Find<PageLobby>() != nullptr;
}

Task<> TutorialManager::CloseAllPageUntilLobby() {
    const ScopeGuard blocker = BlockInput();
    PageManager::Instance().CloseAllPagesUntilLobby();
    co_await WaitUntil([] { return PageManager::Instance().IsIdle(); });
    // Throwing ends the calling script here, before its later steps reach for a lobby that is not
    // there.
    if (!IsLobbyOpen()) throw Cancelled();
}

Task<> TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType featureUnlockType, Callback<> pageShownCallback) {
    const PageHandle page =
        PageManager::Instance().OpenSimpleZorvalaPage<PageFeatureUnlock>(featureUnlockType, PageLayer::Overlay);
    co_await PageManager::WaitUntilPageTransitedIn(page);
    // Runs between the page's entry and its removal, so whatever it changes in the menu is done
    // before the player is back there.
    pageShownCallback();
    co_await PageManager::WaitUntilPageIsRemoved(page);
}

Task<> TutorialManager::ShowBossAppearAnimation(Ref<InstancePet> showBossAppearAnimationPet) {
    if (!showBossAppearAnimationPet) co_return;
    // The guard lives until the page is removed, which blocks input for the whole animation.
    const ScopeGuard blocker = BlockInput();
    co_await PageManager::WaitUntilPageIsRemoved(PageManager::Instance().OpenSimpleZorvalaPage<PageBossAppearAnimation>(
        showBossAppearAnimationPet, PageLayer::Overlay));
}

Task<> TutorialManager::PlayStarUnlockBreakButton(FeatureUnlockType unlockType) {
    return PlayBreak(MainCanvas()->MainLeftMenuView->StarFeatureUnlockButton(), unlockType);
}

Task<> TutorialManager::PlayStageUnlockBreakButton(FeatureUnlockType unlockType) {
    return PlayBreak(MainCanvas()->MainLeftMenuView->StageFeatureUnlockButton(), unlockType);
}

void TutorialManager::RestoreStarUnlockButton() {
    Restore(MainCanvas()->MainLeftMenuView->StarFeatureUnlockButton());
}

void TutorialManager::RestoreStageUnlockButton() {
    Restore(MainCanvas()->MainLeftMenuView->StageFeatureUnlockButton());
}

Task<> TutorialManager::AnnounceStarUnlock(FeatureUnlockType unlockType, Callback<> pageShownCallback,
                                           Callback<> beforePageCallback) {
    // Must come first: if no lobby is left this throws, and the teaser is not broken without
    // anything to restore it.
    co_await CloseAllPageUntilLobby();
    co_await PlayStarUnlockBreakButton(unlockType);
    beforePageCallback();
    co_await ShowFeatureUnlockAnimation(unlockType, pageShownCallback);
}

}  // namespace Zorvala
