#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace Zorvala {

class DGachapon;
class FeedbackPlayer;
class InstancePet;
class InstancePetAlbum;
class ParticleEmitter;
class PetViewUi;

/// The stage around a machine or on an album's page, with a slot for each pet of the album.
class GachaponEnvironment : public Component {
public:
    const std::vector<Ref<PetViewUi>>& PetViews() const { return _petViews; }
    const Ref<FeedbackPlayer>& Bgm() const { return _bgm; }
    /// Pets are bound, and each has its pictures.
    bool Loaded() const;
    Ref<PetViewUi> FindPetViewUi(int petId) const;

    /// Slot i takes pet i, and stands on its machine anchor. A pet that is not owned, or not alive, is grey.
    void SetPet(const std::vector<Ref<InstancePet>>& pets);
    void SetPet(const Ref<InstancePetAlbum>& petAlbum);
    void SetPet(const DGachapon* dGachapon);
    void SetPet(int gachaponId);
    void SetAlbumPet(int petAlbumId);
    /// Shows the player's pet of that species as it is now, after it was won or revived.
    void Enliven(int petId);
    void ClearLoaded();

    void SetMachinePositions() { PlaceOn(_machinePetPositions); }
    void SetAlbumPositions();
    void ShowStarBar(bool show);
    void ShowBaseStarBar(bool show);
    void DisablePetViewsClickSound();
    void SetPetPokeable();
    void SetPetOpenDetail();

    void SetPetHidden(Vec3 positionOffset);
    void AnimationPetIn(float duration, float interval, Ease moveEase, Ease fadeEase);
    void Shake();
    void PlayIdle();
    void PlayIdleIfAlive();
    void PlayEmote();
    void PlayRandomSleep(int count);
    void PlayRandomIdle(int count);
    void PlayRandomGetHit(int count);

    void DeclareFields(Fields& fields) override;

private:
    using Slots = std::vector<Ref<PetViewUi>>;
    using Act = void (*)(PetViewUi&);

    Slots LivelySlots() const;
    void PlaceOn(const std::vector<Ref<Node>>& anchors);
    void PlayOnSome(Slots slots, int count, Act act);
    Task<> PlayShortlyAsync(Ref<PetViewUi> slot, Act act);

    Ref<ParticleEmitter> _shakeParticle;
    Slots _petViews;
    std::vector<Ref<Node>> _machinePetPositions;
    std::vector<Ref<Node>> _albumPetPositions;
    Ref<FeedbackPlayer> _bgm;
    /// The slots that show a pet; absent before the first binding.
    std::optional<Slots> _bound;
};

}  // namespace Zorvala
