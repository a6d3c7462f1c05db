#pragma once

#include "Game/Data/ResourceList.h"
#include "Game/Modules/MiniGame/PrizeMiniGame.h"

namespace Zorvala {

class FlipResourceIconView;
class InstanceResource;

/// The match game: whichever cards are turned, they show a sequence drawn beforehand, until the prize is up three
/// times.
class PageMiniGameMatchThree : public PrizeMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

    Task<> OnCardClicked(Ref<FlipResourceIconView> card);
    void RandomClick();
    /// None after the last.
    Ref<InstanceResource> GetNextResource();

private:
    void DrawSequence();
    Task<> FinishAsync();

    std::vector<Ref<FlipResourceIconView>> _flipResourceIconViews;
    /// By the index of a pool group.
    std::vector<Ref<Sprite>> _ballSprites;
    Ref<FeedbackPlayer> _sfxOpen;

    Ref<InstanceResource> _grantedResource;
    /// None when the pool lacks the prize.
    Ref<InstanceGachaGroup> _grantedGroup;
    ResourceList _openOrder;
    bool _lockClick = false;
};

}  // namespace Zorvala
