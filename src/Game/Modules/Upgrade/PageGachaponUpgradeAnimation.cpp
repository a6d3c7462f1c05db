/*
 * Plays the celebration from a record of values taken before the upgrade, so it doesn't depend on
 * the machine, which has moved on by then. TransitInStarted works out how long the hearts need and
 * uses that time to hold back the bar and both counters. The hearts run beside them as a separate
 * task. The close button answers only after the transition in has ended.
 */
#include "Game/Modules/Upgrade/PageGachaponUpgradeAnimation.h"

#include "Base/Format.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {
namespace {

constexpr const char* kLevelFormat = "Lv<size=200%>{0}</size>";

// The starting value is written at once because the tween waits out its delay first, and until
// then the label would show whatever text it had before.
void CountRate(const Ref<Text>& label, float from, float to, float seconds, float delay) {
    const auto show = [text = label.Get()](float rate) { text->SetText(Format("{0:P}", rate)); };
    show(from);
    Tween::Number(label, from, to, seconds, show, Ease::InOutQuad).Delay(delay);
}

}  // namespace

// Must be called before the upgrade is applied, as it reads the machine's present state. A machine
// at level 3 gives levels 3 and 4. Without a next level the target shares stay 0, though LevelTo
// is still one higher.
PageGachaponUpgradeAnimationParam PageGachaponUpgradeAnimationParam::Of(const InstanceGachapon& machine,
                                                                        int lifeCount) {
    PageGachaponUpgradeAnimationParam card;
    card.LifeCount = lifeCount;
    card.LevelFrom = machine.CurrentLevel();
    card.LevelTo = card.LevelFrom + 1;
    card.PetRateFrom = machine.CurrentPetRates();
    card.GameRateFrom = machine.CurrentMiniGameRates();
    if (machine.HasNextLevel()) {
        card.PetRateTo = machine.NextPetRates();
        card.GameRateTo = machine.NextMiniGameRates();
    }
    return card;
}

ZORVALA_COMPONENT(PageGachaponUpgradeAnimation);

void PageGachaponUpgradeAnimation::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petLabel", _petLabel);
    fields.Required("gameLabel", _gameLabel);
    fields.Required("petLabelDelay", _petLabelDelay);
    fields.Required("gameLabelDelay", _gameLabelDelay);
    fields.Required("petLabelDuration", _petLabelDuration);
    fields.Required("gameLabelDuration", _gameLabelDuration);
    fields.Required("lifeAnimationDelay", _lifeAnimationDelay);
    fields.Required("lifeAnimationInterval", _lifeAnimationInterval);
    fields.Required("lifeAnimationDuration", _lifeAnimationDuration);
    fields.Required("barAnimation", _barAnimation);
    fields.Required("petLevelFromLabel", _petLevelFromLabel);
    fields.Required("petLevelToLabel", _petLevelToLabel);
    fields.Required("gameLevelFromLabel", _gameLevelFromLabel);
    fields.Required("gameLevelToLabel", _gameLevelToLabel);
    fields.Required("hearts", _hearts);
    fields.Required("heartSfx", _heartSfx);
    fields.Required("vfxSfx", _vfxSfx);
}

void PageGachaponUpgradeAnimation::TransitInStarted() {
    ShowLevels();
    // Everything below is timed from this moment, so adding the hearts' time to each delay keeps
    // the counters behind the hearts.
    const float afterHearts = HeartSeconds();
    _barAnimation->SetInStartDelay(afterHearts);
    CountRate(_petLabel, Data().PetRateFrom, Data().PetRateTo, _petLabelDuration, afterHearts + _petLabelDelay);
    CountRate(_gameLabel, Data().GameRateFrom, Data().GameRateTo, _gameLabelDuration, afterHearts + _gameLabelDelay);
    AnimateHeartsAsync().Forget();
    ZorvalaPage::TransitInStarted();
}

void PageGachaponUpgradeAnimation::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    _closeButton->OnClick(this, &PageGachaponUpgradeAnimation::ClosePage);
}

void PageGachaponUpgradeAnimation::ShowLevels() {
    for (const Ref<Text>& label : {_petLevelFromLabel, _gameLevelFromLabel})
        label->SetText(Format(kLevelFormat, Data().LevelFrom));
    for (const Ref<Text>& label : {_petLevelToLabel, _gameLevelToLabel})
        label->SetText(Format(kLevelFormat, Data().LevelTo));
}

// With at most 5 lives, 3 left, an interval of 0.2 and a duration of 0.5, two hearts return and
// the result is 0.2 * 2 + 0.5 = 0.9 seconds. With no life lost it is 0, and the counters wait for
// their own delays only.
float PageGachaponUpgradeAnimation::HeartSeconds() const {
    const int restored = GachaponInventory::Instance().MaxLife() - Data().LifeCount;
    return restored > 0 ? _lifeAnimationInterval * restored + _lifeAnimationDuration : 0;
}

Task<> PageGachaponUpgradeAnimation::AnimateHeartsAsync() {
    std::vector<Ref<Node>> heartsToAnimate;
    for (int i = 0; i < std::ssize(_hearts); ++i) {
        // With 3 lives and five hearts, the hearts at index 0 to 2 are lit from the start, and
        // those at 3 and 4 are hidden and queued to light up in turn.
        _hearts[i]->SetActive(i < Data().LifeCount);
        if (i >= Data().LifeCount) heartsToAnimate.push_back(_hearts[i]);
    }
    co_await DelaySeconds(_lifeAnimationDelay, Lifetime());
    for (const Ref<Node>& heart : heartsToAnimate) {
        heart->SetActive(true);
        _heartSfx->Play();
        co_await DelaySeconds(_lifeAnimationInterval, Lifetime());
    }
    // Played even when no heart had to be restored, right after the first delay.
    _vfxSfx->Play();
}

}  // namespace Zorvala
