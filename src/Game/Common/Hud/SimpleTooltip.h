#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

class Text;

/// A small text bubble. Its owner hides it, usually on the next tap anywhere.
class SimpleTooltip : public Component {
public:
    void ShowToolTip(const std::string& tooltip, bool autoClose = false, float duration = 3);
    void HideTooltip();

    void DeclareFields(Fields& fields) override;

private:
    Task<> HideAfterAsync(float seconds, CancelToken token);

    Ref<Text> _label;
    SimpleToken _token;
};

}  // namespace Zorvala
