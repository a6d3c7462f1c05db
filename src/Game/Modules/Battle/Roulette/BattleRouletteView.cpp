/*
 * Turns the battle's wheel and plays a tick for each stretch of rotation covered. Creation fills
 * it with blank slices, which later options replace. Update first applies the endless spin, if it
 * is on, and then measures how far the wheel has moved, so turns made by other means tick as well.
 * The tick counter and the last rotation belong together and are reset together.
 */
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"

#include "Engine/Core/Time.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"

namespace Zorvala {

namespace {

constexpr float kRampSeconds = 0.25f;
constexpr int kBlinks = 4;

}  // namespace

ZORVALA_COMPONENT(BattleRouletteView);

void BattleRouletteView::SetEvenlySpacedModels(RouletteOptionList options, const std::vector<Color>& colors) {
    SpinWheelView::SetEvenlySpacedModels(options, colors.empty() ? ColorsFor(options) : colors);
}

void BattleRouletteView::UpdateComp(const Ref<SliceModel>& model, const Ref<BattleRouletteItemView>& comp) {
    SpinWheelView::UpdateComp(model, comp);
    comp->SetUi(model->Data);
}

void BattleRouletteView::SetBattlePhase(BattlePhase phase) {
    // The phase's value is the index, so both lists need a sprite for each of the values 0 to 3.
    // With at(), a short list throws.
    _rouletteBase->SetSprite(_rouletteBases.at(static_cast<size_t>(phase)));
    _rouletteMarker->SetSprite(_rouletteMarkers.at(static_cast<size_t>(phase)));
}

void BattleRouletteView::ResetSfxCounter() {
    _sfxCounter = 0;
    // Without this, a jump made since the last frame would count as distance turned.
    _prevZ = CurrentRotation();
}

void BattleRouletteView::DoEndlessSpin(float speed) {
    ResetSfxCounter();
    // An earlier ramp still running would keep writing to SpinSpeed against the new one.
    _speedTween.Kill();
    SpinSpeed = 0;
    _speedTween = Tween::Number(this, 0, speed, kRampSeconds, [this](float now) { SpinSpeed = now; }, Ease::InOutQuad);
    UseSpinSpeed = true;
}

Task<> BattleRouletteView::Blink(const Ref<RouletteOption>& option) {
    const Ref<BattleRouletteItemView> slice = GetCompByData(option);
    return slice ? slice->BlinkAsync(kBlinks) : Task<>();
}

void BattleRouletteView::DeclareFields(Fields& fields) {
    SpinWheelView::DeclareFields(fields);
    fields.Required("bases", _rouletteBases);
    fields.Required("markers", _rouletteMarkers);
    fields.Required("base", _rouletteBase);
    fields.Required("marker", _rouletteMarker);
    fields.Required("sliceColors", _sliceColors);
    fields.Required("numSlices", NumSlices);
    fields.Required("spinSfx", _spinSfx);
    fields.Required("sfxDistance", _sfxDistance);
}

void BattleRouletteView::OnCreate() {
    SpinWheelView::OnCreate();
    RouletteOptionList blanks(NumSlices);
    // The list starts out with null references, but ColorsFor and SetUi read through each option,
    // so each slice needs a real one.
    for (auto& blank : blanks) blank = MakeRef<RouletteOption>();
    SetEvenlySpacedModels(blanks);
}

void BattleRouletteView::Update() {
    if (UseSpinSpeed) SetToRotation(CurrentRotation() + SpinSpeed * Time::Delta());

    const float z = CurrentRotation();
    // Adds the distance in either direction. For a tick distance of 30, frames of 12 degrees tick
    // on the third, at 36; the 6 left over are dropped by the reset.
    _sfxCounter += std::abs(z - std::exchange(_prevZ, z));
    if (_sfxCounter > _sfxDistance) {
        _sfxCounter = 0;
        _spinSfx->Play();
    }
}

// Gives each option the colour at the index of the first option with the same item, wrapping round
// the palette. Items A, B, A get colours 0, 1, 0; with three colours, a new item at index 4 gets
// colour 1. Options without an InstanceRouletteItem count as the same, so blank slices share one
// colour. The palette must not be empty.
std::vector<Color> BattleRouletteView::ColorsFor(const RouletteOptionList& options) const {
    std::vector<Color> colors;
    for (const Ref<RouletteOption>& option : options) {
        const auto first = std::ranges::find_if(
            options, [&](const auto& each) { return each->InstanceRouletteItem == option->InstanceRouletteItem; });
        colors.push_back(_sliceColors[(first - options.begin()) % _sliceColors.size()]);
    }
    return colors;
}

}  // namespace Zorvala
