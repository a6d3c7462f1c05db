#pragma once

#include <map>

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class FeedbackPlayer;
class InstancePet;
class SimpleTimerView;
class VantorImage;

/// The buttons of the discovery scene, among them an unseen one over each spot where wild pets appear.
class PageDiscovery : public ZorvalaPage<> {
public:
    void SetCountLabel(int count) { SpottedButton->SetLabel(std::to_string(count)); }
    void SetStage(int stageId);
    /// In seconds.
    void SetTimer(int timeLeft);
    void SpawnPet(int index, const Ref<InstancePet>& pet);
    void DeSpawnPet(int index) { _spawnedPets.erase(index); }

    void DeclareFields(Fields& fields) override;
    /// The buttons answer only once the page is fully in.
    void TransitInEnded() override;

    Ref<ZorvalaButton> BackButton, SpottedButton, RaidButton, StageButton;
    Ref<VantorImage> StageIcon;
    /// In the order of the scene's spots.
    std::vector<Ref<ZorvalaButton>> PetButtons;

private:
    void PetClicked(int index);
    void SpottedClicked();
    void StageClicked();
    void RaidButtonClicked();
    void BackButtonClicked();

    Ref<FeedbackPlayer> _clickSfx;
    Ref<SimpleTimerView> _simpleTimerView;
    bool _disableClick = false;
    std::map<int, Ref<InstancePet>> _spawnedPets;
};

}  // namespace Zorvala
