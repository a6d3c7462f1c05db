#include "Game/Modules/Gachapon/GachaponEnvironment.h"

#include "Engine/Feedback/FeedbackPlayer.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponEnvironment);

// TODO(PetViewUi): the lead restores the pet slots here
void GachaponEnvironment::DeclareFields(Fields& fields) {
    fields.Required("bgm", _bgm);
}
bool GachaponEnvironment::Loaded() const {
    return true;
}
Ref<PetViewUi> GachaponEnvironment::FindPetViewUi(int) const {
    return nullptr;
}
void GachaponEnvironment::SetPet(const std::vector<Ref<InstancePet>>& pets) {}
void GachaponEnvironment::SetPet(const Ref<InstancePetAlbum>& petAlbum) {}
void GachaponEnvironment::SetPet(const DGachapon* dGachapon) {}
void GachaponEnvironment::SetPet(int gachaponId) {}
void GachaponEnvironment::SetAlbumPet(int petAlbumId) {}
void GachaponEnvironment::Enliven(int petId) {}
void GachaponEnvironment::ClearLoaded() {}
void GachaponEnvironment::PlaceOn(const std::vector<Ref<Node>>& anchors) {}
void GachaponEnvironment::SetAlbumPositions() {}
void GachaponEnvironment::ShowStarBar(bool show) {}
void GachaponEnvironment::ShowBaseStarBar(bool show) {}
void GachaponEnvironment::DisablePetViewsClickSound() {}
void GachaponEnvironment::SetPetPokeable() {}
void GachaponEnvironment::SetPetOpenDetail() {}
void GachaponEnvironment::SetPetHidden(Vec3 positionOffset) {}
void GachaponEnvironment::AnimationPetIn(float duration, float interval, Ease moveEase, Ease fadeEase) {}
void GachaponEnvironment::Shake() {}
void GachaponEnvironment::PlayIdle() {}
void GachaponEnvironment::PlayIdleIfAlive() {}
void GachaponEnvironment::PlayEmote() {}
void GachaponEnvironment::PlayRandomSleep(int count) {}
void GachaponEnvironment::PlayRandomIdle(int count) {}
void GachaponEnvironment::PlayRandomGetHit(int count) {}
void GachaponEnvironment::PlayOnSome(Slots slots, int count, Act act) {}

}  // namespace Zorvala
