#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceEvent;
class SimpleTimerView;
class VantorImage;
class ZorvalaButton;

/// The lobby's button for one event, with the time that the event has left.
class EventButtonView : public Component {
public:
    void SetData(Ref<InstanceEvent> instanceEvent);
    void SetEventEnded();
    void ShowLock(bool show) { _lockIcon->SetActive(show); }

    void DeclareFields(Fields& fields) override;

    Ref<ZorvalaButton> Button;

private:
    void OnCreate() override;
    void OnClicked();

    Ref<VantorImage> _icon;
    Ref<SimpleTimerView> _timeLeftView;
    Ref<Node> _lockIcon;
    Ref<InstanceEvent> _instanceEvent;
};

}  // namespace Zorvala
