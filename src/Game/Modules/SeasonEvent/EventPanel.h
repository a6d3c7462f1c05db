#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceEvent;
class ProgressBar;
class Text;
class VantorImage;
class ZorvalaResourceIconView;

/// What the panels of the three kinds of event share: the art, the point icon, the bar and the time left.
class EventPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;

protected:
    /// Takes the event, and shows its art, its point and the number of gifts collected.
    void ShowEvent(Ref<InstanceEvent> event);
    /// The way to the next milestone; `offset` is the share of the bar that is always filled.
    void ShowProgress(const std::string& completedText, float offset = 0);
    /// A standing event, which runs for years, shows no time.
    void ShowTimeLeft(const std::string& prefix, std::string (*format)(TimeSpan));

    Ref<InstanceEvent> _event;
    Ref<Text> _txtProgressTitle, _txtRewardTitle;

private:
    Ref<VantorImage> _titleImage, _backing;
    Ref<ZorvalaResourceIconView> _eventPointIcon;
    Ref<ProgressBar> _progressSlider;
    Ref<Text> _txtProgressValue, _txtExpire, _txtTotalRewardsCount;
};

}  // namespace Zorvala
