/*
 * Translates the callers' short description of a dialogue into the parameter of the dialogue page
 * and opens that page. The overloads for one button and for a failed advertisement both end in the
 * one that takes `DialogueOptions`, so the rules for buttons are kept in one place. The
 * application object's bundle offers and its connection blocker are here too; the blocker needs
 * the main canvas to be set.
 */
#include "Game/Common/GenericDialogue/PageGenericDialogue.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/MainApp.h"
#include "Game/Modules/IAP/PagePopupBundle.h"

namespace Zorvala {
namespace {

GenericDialogueParam::Button ToButtonParam(const DialogueButton& button) {
    if (button.Label.empty()) return std::nullopt;
    // The outer braces make the optional, the inner ones the button in it.
    return {{.Label = button.Label, .CloseOnClick = button.CloseOnClick, .Callback = button.Callback}};
}

// `shown` is the caller's own field, so the offers are tracked apart: an open gold offer holds
// back a second gold offer but not a roll offer. Without a bundle nothing opens and the handle
// stays as it was.
void ShowOffer(const Ref<InstanceBundle>& bundle, PageHandle& shown) {
    if (bundle && (!shown || shown->HasEnded())) shown = PagePopupBundle::Open({bundle}, true);
}

}  // namespace

PageHandle MainAppDialogues::ShowGenericDialogue(std::string title, std::string message, std::string primaryButton,
                                                 DialogueCallback primaryCallback) {
    // `CloseOnClick` keeps its default of true here. An empty label gives a dialogue without
    // buttons.
    return ShowGenericDialogue(std::move(title), std::move(message),
                               {.Primary = {std::move(primaryButton), std::move(primaryCallback)}});
}

PageHandle MainAppDialogues::ShowGenericDialogue(std::string title, std::string message, DialogueOptions options) {
    GenericDialogueParam param;
    param.Title = std::move(title);
    param.Message = std::move(message);
    param.PrimaryButton = ToButtonParam(options.Primary);
    param.SecondaryButton = ToButtonParam(options.Secondary);
    param.TertiaryButton = ToButtonParam(options.Tertiary);
    // `CloseCallback` counts only together with the close button; otherwise it is dropped.
    if (options.ShowCloseButton) param.CloseButton = {.CloseOnClick = true, .Callback = options.CloseCallback};
    param.AutoClose = options.AutoClose;
    param.AutoCloseDelay = options.AutoCloseDelay;
    return PageOpening::OpenPage<PageGenericDialogue>(std::move(param), PageLayer::Overlay);
}

PageHandle MainAppDialogues::ShowGenericInputDialogue(GenericInputDialogueParam param) {
    return PageOpening::OpenPage<PageGenericInputDialogue>(std::move(param), PageLayer::Overlay);
}

void MainAppDialogues::ShowAdsLoadError(Callback<> retryCallback) {
    const DialogueButton close{"Close"};
    // Adapts a callback that takes nothing to the type of a button's callback. It is built even
    // when `retryCallback` is empty, but the choice below then leaves it out, so an empty callback
    // is not called.
    const DialogueButton retry{"Retry", [retryCallback] { retryCallback(); }};
    // With a callback Retry is the primary button and Close the secondary; without one Close is
    // the primary and only button.
    ShowGenericDialogue("Ads Unavailable", "No ads available right now. Please try again in a bit.",
                        retryCallback ? DialogueOptions{retry, close} : DialogueOptions{close});
}

void MainApp::ShowOutOfGoldBundle() {
    ShowOffer(BundleManager::Instance().GetOutOfGoldBundle(), _outOfGoldShown);
}

void MainApp::ShowOutOfRollBundle() {
    ShowOffer(BundleManager::Instance().GetOutOfRollBundle(), _outOfRollBundleShown);
}

void MainApp::InternetConnectionLost() {
    _mainUiCanvas->RobotLoaderView->ShowBlocker(DelayBlockerView::kUsualDelay);
}

void MainApp::InternetConnectionRestored() {
    _mainUiCanvas->RobotLoaderView->HideBlocker();
}

}  // namespace Zorvala
