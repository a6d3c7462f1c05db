/*
 * Binds pets to a fixed set of slots, stands the slots on one of two sets of anchors, and plays
 * their animations. The SetPet overloads lead to the one that takes a vector, which records the
 * filled slots in _bound. Loaded and PlaceOn work from that record, while the animations and click
 * handlers work from _petViews. Random reactions go through PlayOnSome, which spreads them over a
 * short moment.
 */
#include "Game/Modules/Gachapon/GachaponEnvironment.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {
namespace {

constexpr float kAlbumStarScale = 0.55f;
constexpr int kLongestReactionMilliseconds = 150;

// Three looks: owned and alive idles in colour, owned but not alive holds a grey hit pose, and not
// owned plays the grey dead animation, whatever IsAlive says.
void Show(PetViewUi& slot, const Ref<InstancePet>& pet) {
    slot.SetPet(pet);
    slot.SetDesaturated(!pet->Owned() || !pet->IsAlive());
    if (!pet->Owned()) {
        slot.PlayAnimDead();
    } else if (pet->IsAlive()) {
        slot.PlayAnimIdle();
    } else {
        slot.SetGetHitStatic();
    }
}

void Poke(PetViewUi& slot) {
    slot.PlayAnimGetHit();
    slot.PlayPetSfx().Forget();
}

}  // namespace

ZORVALA_COMPONENT(GachaponEnvironment);

void GachaponEnvironment::DeclareFields(Fields& fields) {
    fields.Optional("shakeParticle", _shakeParticle);
    fields.Required("petViews", _petViews);
    fields.Required("machinePetPositions", _machinePetPositions);
    fields.Required("albumPetPositions", _albumPetPositions);
    fields.Required("bgm", _bgm);
    // PlaceOn indexes the anchors by slot without a check of its own, so a layout with too few
    // anchors is reported here.
    if (std::min(_machinePetPositions.size(), _albumPetPositions.size()) < _petViews.size()) {
        fields.Fail("needs both anchors for every pet view");
    }
}

// False until the first binding. A binding of no pets counts as loaded, so a wait for it ends.
bool GachaponEnvironment::Loaded() const {
    return _bound && std::ranges::all_of(*_bound, [](const auto& slot) { return slot->Loaded(); });
}

Ref<PetViewUi> GachaponEnvironment::FindPetViewUi(int petId) const {
    for (const auto& slot : _petViews) {
        if (slot->Pet && slot->Pet->PetId() == petId) return slot;
    }
    return nullptr;
}

// With five slots and three pets, slots 0 to 2 are shown and recorded, and slots 3 and 4 are
// switched off. With more pets than slots, the surplus is left out.
void GachaponEnvironment::SetPet(const std::vector<Ref<InstancePet>>& pets) {
    _bound.emplace();
    for (size_t i = 0; i < _petViews.size(); ++i) {
        _petViews[i]->SetActive(i < pets.size());
        if (i < pets.size()) Show(*_bound->emplace_back(_petViews[i]), pets[i]);
    }
    SetMachinePositions();
}

void GachaponEnvironment::SetPet(const Ref<InstancePetAlbum>& petAlbum) {
    SetPet(petAlbum->Pets());
}

// A null row leaves the slots as they are.
void GachaponEnvironment::SetPet(const DGachapon* dGachapon) {
    if (dGachapon) SetAlbumPet(dGachapon->IPetAlbumId());
}

// Takes a machine's id; an album's id goes to SetAlbumPet. Both are plain ints, so the compiler
// does not catch a mix-up.
void GachaponEnvironment::SetPet(int gachaponId) {
    SetPet(DGachapon::GetEntityByKeyGachaponId(gachaponId));
}

void GachaponEnvironment::SetAlbumPet(int petAlbumId) {
    SetPet(MakeRef<InstancePetAlbum>(petAlbumId));
}

// Puts the inventory's pet into the slot in place of the one bound before. Nothing happens if the
// pet has no slot here or the inventory gives none.
void GachaponEnvironment::Enliven(int petId) {
    const Ref<PetViewUi> slot = FindPetViewUi(petId);
    const Ref<InstancePet> pet = PetInventory::Instance().GetPet(petId);
    if (slot && pet) Show(*slot, pet);
}

void GachaponEnvironment::ClearLoaded() {
    for (const auto& slot : _petViews) {
        // PlaceOn may have hung the slot under an anchor, so it is brought back to this node.
        slot->GetNode()->SetParent(GetNode());
        slot->SetActive(true);
        slot->UnsetPet();
    }
}

void GachaponEnvironment::PlaceOn(const std::vector<Ref<Node>>& anchors) {
    for (size_t i = 0; _bound && i < _bound->size(); ++i) {
        const Ref<Node>& slot = (*_bound)[i]->GetNode();
        // Parent first: the resets below are local, so they put the slot exactly on its new
        // anchor.
        slot->SetParent(anchors[i]);
        slot->SetLocalPosition({});
        slot->SetEulerAngles({});
        slot->SetScale(1);
    }
}

// Belongs after SetPet, which ends by putting the slots on the machine anchors.
void GachaponEnvironment::SetAlbumPositions() {
    PlaceOn(_albumPetPositions);
    for (const auto& slot : _bound.value_or(Slots())) slot->SetAlbumBaseStarHolderScale(kAlbumStarScale);
}

void GachaponEnvironment::ShowStarBar(bool show) {
    for (const auto& slot : _petViews) {
        if (slot->PetInfoView()) slot->PetInfoView()->ShowStarBar(show);
    }
}

void GachaponEnvironment::ShowBaseStarBar(bool show) {
    for (const auto& slot : _petViews) {
        if (slot->PetInfoView()) slot->PetInfoView()->ShowBaseStarBar(show);
    }
}

void GachaponEnvironment::DisablePetViewsClickSound() {
    for (const auto& slot : _petViews) slot->Button()->ClickFeedback = nullptr;
}

void GachaponEnvironment::SetPetPokeable() {
    for (const auto& slot : _petViews) slot->Button()->OnPress(slot, [slot = slot.Get()] { Poke(*slot); });
}

void GachaponEnvironment::SetPetOpenDetail() {
    for (const auto& slot : _petViews) {
        // The pet is read at the press, not now, so the handler follows a later binding.
        slot->Button()->OnPress(slot, [slot = slot.Get()] { PagePetDetailLite::Open(slot->Pet, true); });
    }
}

// Sets the start that AnimationPetIn undoes: its tweens bring the picture back to zero and the
// alpha to 1.
void GachaponEnvironment::SetPetHidden(Vec3 positionOffset) {
    for (const auto& slot : _petViews) {
        slot->GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        slot->PetImage()->GetNode()->SetAnchoredPosition(positionOffset.XY());
    }
}

// Starts are staggered by the interval. With a duration of 0.5 and an interval of 0.1, the fifth
// slot starts at 0.4 and ends at 0.9. Slots that are switched off take up their interval too.
void GachaponEnvironment::AnimationPetIn(float duration, float interval, Ease moveEase, Ease fadeEase) {
    float delay = 0;
    for (const auto& slot : _petViews) {
        Tween::AnchorMove(slot->PetImage()->GetNode(), {}, duration, moveEase).Delay(delay);
        Tween::Fade(slot->GetNode()->GetOrAddComponent<CanvasGroup>(), 1, duration, fadeEase).Delay(delay);
        delay += interval;
    }
}

void GachaponEnvironment::Shake() {
    if (_shakeParticle) _shakeParticle->Play();
}

GachaponEnvironment::Slots GachaponEnvironment::LivelySlots() const {
    Slots slots = _petViews;
    std::erase_if(slots, [](const auto& slot) { return !slot->Pet || !slot->Pet->IsAlive() || !slot->Pet->Owned(); });
    return slots;
}

void GachaponEnvironment::PlayIdle() {
    MainAppLog::Log(std::string(41, '>') + " PLAY IDLE");
    for (const auto& slot : _petViews) slot->PlayAnimIdle();
}

void GachaponEnvironment::PlayIdleIfAlive() {
    for (const auto& slot : LivelySlots()) slot->PlayAnimIdle();
}

void GachaponEnvironment::PlayEmote() {
    for (const auto& slot : _petViews) {
        if (slot->Pet && slot->Pet->IsAlive()) slot->PlayAnimEmote();
    }
}

void GachaponEnvironment::PlayRandomSleep(int count) {
    PlayOnSome(LivelySlots(), count, [](PetViewUi& slot) { slot.PlayAnimSleep(); });
}

void GachaponEnvironment::PlayRandomIdle(int count) {
    PlayOnSome(LivelySlots(), count, [](PetViewUi& slot) { slot.PlayAnimIdle(); });
}

void GachaponEnvironment::PlayRandomGetHit(int count) {
    PlayOnSome(_petViews, count, &Poke);
}

// The slots come by value, so the shuffle leaves _petViews in the order that pets and anchors rely
// on. Taking the front of the shuffled copy picks no entry twice, and a count above its size is
// cut down to it.
void GachaponEnvironment::PlayOnSome(Slots slots, int count, Act act) {
    ListExtensions::ShuffleList(slots);
    for (int i = 0; i < std::min<int>(count, slots.size()); ++i) PlayShortlyAsync(slots[i], act).Forget();
}

// The random wait keeps the chosen pets from reacting in step. Act is a plain function pointer, so
// no captured state has to survive the wait.
Task<> GachaponEnvironment::PlayShortlyAsync(Ref<PetViewUi> slot, Act act) {
    co_await Delay(World::Get<Random>().Range(0, kLongestReactionMilliseconds), Lifetime());
    act(*slot);
}

}  // namespace Zorvala
