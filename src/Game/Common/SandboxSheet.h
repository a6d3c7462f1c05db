#pragma once

#include <optional>
#include "Engine/Scene/Component.h"
#include "Platform/SandboxOutcome.h"
#include "Platform/Store/Store.h"

namespace Zorvala {

class Text;
class ZorvalaButton;

/// What the sandbox store and the sandbox ads show in place of a payment or a video. It stands for another program's
/// window, so it is no page: it lies over the whole canvas, input blockers included.
class SandboxSheet : public Component {
public:
    static Task<SandboxOutcome> PresentPurchase(StoreProduct product);
    static Task<SandboxOutcome> PresentAd(std::string placementName);

    void DeclareFields(Fields& fields) override;

private:
    static Ref<SandboxSheet> Open(const std::string& widget);
    /// Without patience the sheet waits for the player's choice as long as it takes.
    Task<SandboxOutcome> AwaitChoiceAsync(std::optional<float> patienceSeconds);

    Ref<Text> _subject, _price;
    Ref<ZorvalaButton> _succeedButton, _cancelButton, _failButton;
    std::optional<SandboxOutcome> _choice;
};

}  // namespace Zorvala
