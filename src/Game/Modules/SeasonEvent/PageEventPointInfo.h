#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class BaseAnimation;
class InstanceEvent;
class ZorvalaButton;

/// The rules of a tournament: what each kind of roll earns.
class PageEventPointInfo : public Component {
public:
    void Init(const InstanceEvent& event);
    Task<> Open();
    Task<> Close();
    void DeclareFields(Fields& fields) override;

private:
    Ref<BaseAnimation> _baseAnimation;
    Ref<ZorvalaButton> _closeButton;
    /// The hidden template of a rule, with a text named "rule" and a resource icon.
    Ref<Node> _infoObj;
};

}  // namespace Zorvala
