#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// The lobby's menu, which leads to the settings, the daily logins and the mailbox.
class PageMenu : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void Start() override;

private:
    void UpdateNotification();
    void SettingClicked();
    void DailyTaskClicked();
    void MailClicked();

    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaButton> _settingButton;
    Ref<ZorvalaButton> _dailyTaskButton;
    Ref<ZorvalaButton> _mailButton;
    Ref<Node> _settingNotification;
    Ref<SimpleTooltip> _dailyTaskTooltip;
};

}  // namespace Zorvala
