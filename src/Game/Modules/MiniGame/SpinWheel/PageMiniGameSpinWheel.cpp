/*
 * Plays back a finished roll on a wheel, one spin for each granted item that has a slice.
 * FillWheel builds the slices and the list of grants as the page comes in; each click or auto play
 * then takes the next grant, turns the wheel to its slice, blinks the lights and reveals the item.
 * _currentIndex is the shared progress: the spin label, the end of the game and the star count on
 * the HUD all derive from it. The page closes itself after the last reveal.
 */
#include "Game/Modules/MiniGame/SpinWheel/PageMiniGameSpinWheel.h"

#include "Base/Format.h"
#include "Base/Random.h"
#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceGachaGroup.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/MiniGame/SpinWheel/PinPhysicController.h"
#include "Schema/Tables/DGachaGroup.h"

namespace Zorvala {
namespace {

constexpr int kFirstAutoSpinMs = 2000;
constexpr int kNextAutoSpinMs = 500;
/// The lights start this long before the wheel stops.
constexpr int kBlinkLeadMs = 500;

}  // namespace

ZORVALA_COMPONENT(PageMiniGameSpinWheel);

void PageMiniGameSpinWheel::DeclareFields(Fields& fields) {
    PrizeMiniGame::DeclareFields(fields);
    fields.Required("spinWheelView", _spinWheelView);
    fields.Required("pinPhysicController", _pinPhysicController);
    fields.Required("spinButton", _spinButton);
    fields.Required("spinCountLabel", _spinCountLabel);
    fields.Required("spinEndVfx", _spinEndVfx);
    fields.Required("lights", _lights);
    fields.Required("numRotation", _numRotation);
    fields.Required("spinDuration", _spinDuration);
    fields.Required("spinPadding", _spinPadding);
    fields.Required("nailSubDivider", _nailSubDivider);
    fields.Required("minSlice", _minSlice);
    fields.Required("numBlinkBlinksAfterSpin", _numBlinkBlinksAfterSpin);
    fields.Required("blinkDuration", _blinkDuration);
    fields.Required("sfxSpinClicked", _sfxSpinClicked);
    fields.Required("sfxBlink", _sfxBlink);
    fields.Required("sfxShowReward", _sfxShowReward);
    fields.Optional("spinEasing", _spinEasing);
}

void PageMiniGameSpinWheel::OnCreate() {
    // Stays off until TransitInStarted has filled the wheel, as there is nothing to spin to before
    // that.
    _spinButton->Button()->SetInteractable(false);
    _spinButton->OnClickAsync(this, &PageMiniGameSpinWheel::OnSpinClickedAsync);
}

void PageMiniGameSpinWheel::TransitInStarted() {
    PrizeMiniGame::TransitInStarted();
    // The label counts the grants, so the wheel has to be filled first.
    FillWheel();
    ShowSpinCount();
    _spinButton->Button()->SetInteractable(true);
    AutoPlayAfter(kFirstAutoSpinMs, {this, &PageMiniGameSpinWheel::OnSpinClickedAsync});
}

void PageMiniGameSpinWheel::TransitInEnded() {
    PrizeMiniGame::TransitInEnded();
    // With no grant no spin would ever reach the closing step in OnSpinClickedAsync, so the page
    // closes here.
    if (_grantedResources.empty()) ClosePage();
}

// The order matters: pool slices first, then the grants matched against them, then the fillers,
// and only then the view, which needs the final list.
void PageMiniGameSpinWheel::FillWheel() {
    for (const Ref<InstanceGachaGroup>& group : PoolGroups()) {
        for (const std::string& text : group->DGachaGroup()->RResources()) AddSlice(text);
    }
    for (const SGachaItem& item : Record().Resources) {
        // Two grants with the same text share one slice, and each still gets its own spin.
        if (const WheelPrize slice = FindSlice(item.Resource)) _grantedResources.push_back({item, slice});
    }
    AddFillers();

    const int sliceCount = static_cast<int>(_allResources.size());
    _spinWheelView->NailSubDivider = _nailSubDivider;
    _spinWheelView->SetEvenlySpacedModels(_allResources);
    _spinWheelView->SetToIndex(World::Get<Random>().Range(0, sliceCount));
    // The controller counts gaps between nails and not slices: 8 slices with 3 nails each make 24.
    _pinPhysicController->NumSlices = _nailSubDivider * sliceCount;
    _pinPhysicController->Simulate = true;
}

void PageMiniGameSpinWheel::AddSlice(const std::string& resourceText) {
    // Text that gives no resource adds no slice, so a grant with that text finds none either.
    if (const Ref<InstanceResource> resource = InstanceResourceFactory::ParseResource(resourceText))
        _allResources.push_back(MakeRef<MiniGameSpinWheelItemModel>(resource, resourceText));
}

/// None when no slice of the pool holds the text: such a prize gets no spin.
WheelPrize PageMiniGameSpinWheel::FindSlice(const std::string& resourceText) const {
    const auto found = std::ranges::find(_allResources, resourceText, &MiniGameSpinWheelItemModel::RawResource);
    return found != _allResources.end() ? *found : nullptr;
}

// Repeats the first slices to reach _minSlice, each at most once. With 5 slices and a minimum of
// 8, the first 3 are repeated; with a minimum of 12, all 5 are, which makes 10. The empty text
// keeps FindSlice from matching a filler to a grant.
void PageMiniGameSpinWheel::AddFillers() {
    const int count = static_cast<int>(_allResources.size());
    for (int i = 0; i < std::min(_minSlice - count, count); ++i) {
        _allResources.push_back(MakeRef<MiniGameSpinWheelItemModel>(_allResources[i]->Resource, ""));
    }
}

void PageMiniGameSpinWheel::ShowSpinCount() {
    // Left and total: with 3 grants, the first spin turns 3/3 into 2/3.
    _spinCountLabel->SetText(Format("{0}/{1}", SpinsLeft(), SpinsLeft() + _currentIndex));
}

// The player's total already holds the stars of pets not yet revealed. The caller subtracts this
// sum so that the HUD gives nothing away: with a total of 20 and pets of 3 and 2 stars to come, it
// shows 15.
int PageMiniGameSpinWheel::StarsStillHidden() const {
    int stars = 0;
    for (size_t i = _currentIndex; i < _grantedResources.size(); ++i) {
        if (const auto pet = _grantedResources[i].Slice->Resource.As<InstancePet>()) stars += pet->BaseStar();
    }
    return stars;
}

Task<> PageMiniGameSpinWheel::OnSpinClickedAsync() {
    // A click and an auto play can both arrive for the same spin; the second one ends here.
    if (_isSpinning || SpinsLeft() == 0) co_return;
    const ScopeGuard spinning = RaiseFlag(_isSpinning);
    _spinButton->Button()->SetInteractable(false);
    _sfxSpinClicked->Play();
    // The index moves on before the first wait, so the label drops at once and StarsStillHidden
    // later leaves out the item being revealed.
    const Grant grant = _grantedResources[_currentIndex++];
    ShowSpinCount();

    SpinTo(_spinWheelView->GetIndexOf(grant.Slice));
    // The spin is not awaited, only timed: at 4 seconds this waits 3500 ms, and the blinking
    // begins while the wheel still turns.
    co_await Delay(RoundToInt(_spinDuration * 1000) - kBlinkLeadMs, Lifetime());
    co_await BlinkAsync();
    _sfxShowReward->Play();
    co_await RevealAsync(grant.Item, std::nullopt, InstancePlayer::Current()->TotalPetStar() - StarsStillHidden());

    if (SpinsLeft() == 0) co_return ClosePage();
    _spinButton->Button()->SetInteractable(true);
    // The flag is still raised here, but it drops when this coroutine ends, well before the delay
    // is over.
    AutoPlayAfter(kNextAutoSpinMs, {this, &PageMiniGameSpinWheel::OnSpinClickedAsync});
}

void PageMiniGameSpinWheel::SpinTo(int index) {
    _spinWheelView->SpinToIndex(index, {.Duration = _spinDuration,
                                        .AdditionalSpin = _numRotation,
                                        .LockToMiddle = false,
                                        .Clockwise = true,
                                        .NonMiddlePadding = _spinPadding,
                                        .Easing = _spinEasing});
}

// Each blink takes two waits and ends with the lights on. 3 blinks at 100 ms last 600 ms, so the
// reveal follows about 100 ms after the wheel's stop.
Task<> PageMiniGameSpinWheel::BlinkAsync() {
    _spinEndVfx->Play();
    _sfxBlink->Play();
    for (int i = 0; i < _numBlinkBlinksAfterSpin; ++i) {
        _lights->SetActive(false);
        co_await Delay(_blinkDuration, Lifetime());
        _lights->SetActive(true);
        co_await Delay(_blinkDuration, Lifetime());
    }
}

}  // namespace Zorvala
