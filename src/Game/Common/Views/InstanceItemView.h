#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class InstanceResource;
class ProgressBar;
class SimpleTimerView;
class Text;
class VantorImage;
class ZorvalaResourceManager;

/// The counter of one of the player's items, with its cap, a bar and the time until the next refill.
class InstanceItemView : public Component {
public:
    /// Follows that manager's holdings from now on.
    void Init(const Ref<ZorvalaResourceManager>& resourceManager);
    void Dispose();
    void UpdateUi();

    void DeclareFields(Fields& fields) override;

    /// An allowance on top of the item's cap.
    Callback<int()> AdditionalLimitGetter;

private:
    void Start() override;
    void OnResourceUpdated(const Ref<InstanceResource>& resource, int64_t quantity);
    void ShowCountdown();
    void StopCountdown();

    Weak<ZorvalaResourceManager> _resourceManager;
    ItemType _itemType = ItemType::None;
    bool _showLimitCap = false;
    Ref<Text> _label;
    Ref<ProgressBar> _progressBar;
    Ref<SimpleTimerView> _timerView;
    bool _showRegenTimerIfZero = false;
    bool _showRegenTimerIfNotMax = false;
    Ref<VantorImage> _icon96;
};

}  // namespace Zorvala
