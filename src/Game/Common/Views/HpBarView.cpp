/*
 * Turns health into a fraction and tweens the bar to it, with Show writing bar and number
 * together.
 */
#include "Game/Common/Views/HpBarView.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"

namespace Zorvala {

namespace {

constexpr float kRunSeconds = 0.4f;

}  // namespace

ZORVALA_COMPONENT(HpBarView);

void HpBarView::SetUi(const Ref<BattlePet>& battlePet) {
    SetUi(battlePet->GetStat(StatType::Health), battlePet->MaxHealth());
}

void HpBarView::SetUi(int currentValue, int maxValue) {
    // 30 of 100 gives 0.3.
    const float fraction = InverseLerp(0, static_cast<float>(maxValue), static_cast<float>(currentValue));
    // Two tweens at once would both write to the bar.
    _motion.Kill();
    // Starts from what the bar shows now, so a hit during a run continues smoothly.
    _motion = Tween::Number(this, _hpBar->Value(), fraction, kRunSeconds,
                            [this, maxValue](float now) { Show(now, maxValue); });
}

void HpBarView::SetUi(int hp) {
    _motion.Kill();
    Show(1, hp);
}

void HpBarView::DeclareFields(Fields& fields) {
    fields.Required("hpBar", _hpBar);
}

void HpBarView::Show(float fraction, int maxValue) {
    _hpBar->SetValue(fraction);
    // The number runs along: at 0.65 of 100 it reads 65.
    _hpBar->SetLabel(Format("{0:N0}", RoundToInt(fraction * maxValue)));
}

}  // namespace Zorvala
