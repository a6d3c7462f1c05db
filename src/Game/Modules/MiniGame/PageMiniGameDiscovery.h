#pragma once

#include "Game/Modules/MiniGame/PageMiniGame.h"

namespace Zorvala {

class InstancePet;
class PetUiSpriteLibraryView;

/// Shows the wild pet that the roll found, between two others, and leaves for its catch.
class PageMiniGameDiscovery : public PageMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;
    void TransitInEnded() override;

    void StartCatch();

private:
    std::vector<int> DrawDecoys() const;

    Ref<PetUiSpriteLibraryView> _catchPetUiSpriteLibraryView, _petLeftUiSpriteLibraryView, _petRightUiSpriteLibraryView;
    Ref<ZorvalaButton> _startButton;
    /// None when the record names no known pet; the page then leaves at once.
    Ref<InstancePet> _pet;
};

}  // namespace Zorvala
