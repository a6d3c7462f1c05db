/*
 * Opens the settings, daily login and mailbox pages above the lobby's menu, each on the overlay
 * layer. Start wires the buttons and follows the mailbox, whose unclaimed mails decide the
 * notification mark. The daily logins alone are gated: while they are locked, a click shows a
 * tooltip instead of the page.
 */
#include "Game/Modules/MainMenu/PageMenu.h"

#include "Game/Common/Hud/SimpleTooltip.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Modules/Mailbox/PageMailbox.h"
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"
#include "Game/Modules/Progression/PageDailyLogins.h"
#include "Game/Util/ScreenTapDetector.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageMenu);

void PageMenu::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("settingButton", _settingButton);
    fields.Required("dailyTaskButton", _dailyTaskButton);
    fields.Required("mailButton", _mailButton);
    fields.Required("settingNotification", _settingNotification);
    fields.Required("dailyTaskTooltip", _dailyTaskTooltip);
}

void PageMenu::Start() {
    // The listener is bound to the tooltip itself, so a tap reported by the detector hides it
    // without passing through the page.
    MainCanvas()->ScreenTapDetector->OnAllTap.Add(_dailyTaskTooltip, &SimpleTooltip::HideTooltip);
    MailboxManager::Instance().MailboxUpdatedEvt.Add(this, &PageMenu::UpdateNotification);
    // The event reports only later changes, so the mark's first state is set here.
    UpdateNotification();

    _closeButton->OnClick(this, &PageMenu::ClosePage);
    _settingButton->OnClick(this, &PageMenu::SettingClicked);
    _dailyTaskButton->OnClick(this, &PageMenu::DailyTaskClicked);
    _mailButton->OnClick(this, &PageMenu::MailClicked);
}

void PageMenu::UpdateNotification() {
    // Despite the field's name, the mark follows the mails and not the settings.
    _settingNotification->SetActive(MailboxManager::Instance().HasUnclaimedMails());
}

void PageMenu::SettingClicked() {
    PageOpening::OpenPage<PageAppSettingMenu>(PageLayer::Overlay);
}

void PageMenu::DailyTaskClicked() {
    if (!IsFeatureOpen(FeatureUnlockType::DailyLogin)) {
        // The message comes from the unlock manager for the same feature that the gate tested.
        _dailyTaskTooltip->ShowToolTip(
            FeatureUnlockManager::Instance().GetToolTipMessage(FeatureUnlockType::DailyLogin));
        return;
    }
    PageOpening::OpenSimpleZorvalaPage<PageDailyLogins>(true, PageLayer::Overlay);
}

void PageMenu::MailClicked() {
    PageOpening::OpenSimpleZorvalaPage<PageMailbox>(true, PageLayer::Overlay);
}

}  // namespace Zorvala
