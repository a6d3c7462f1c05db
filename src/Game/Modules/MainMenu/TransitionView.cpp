/*
 * Closes and opens the iris by tweening the scale of the masking shape, where 0 is shut and
 * _outScale is open. Both directions share ScaleShapeAsync, and ShowShapeAt derives the cover and
 * the tip's alpha from the scale at every step. The tip is set before closing starts, so it is
 * ready when the content fades in.
 */
#include "Game/Modules/MainMenu/TransitionView.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Util/ListExtensions.h"
#include "Platform/Prefs/Prefs.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DTips.h"

namespace Zorvala {
namespace {

constexpr float kTransitSeconds = 0.5f;
/// The share of the iris's travel over which the tip fades.
constexpr float kContentFadeShare = 0.15f;
constexpr const char* kLastTipKey = "LAST_SET_TIP";

}  // namespace

ZORVALA_COMPONENT(TransitionView);

void TransitionView::DeclareFields(Fields& fields) {
    fields.Required("cover", _cover);
    fields.Required("maskingShape", _maskingShape);
    fields.Required("outScale", _outScale);
    fields.Required("content", _content);
    fields.Optional("tipHeader", _tipHeader);
    fields.Optional("tipLabel", _tipLabel);
}

Task<> TransitionView::TransitInAsync() {
    SetTip();
    co_await ScaleShapeAsync(0, Ease::OutQuad);
}

// Without the wait, the opening would kill the tween of a closing that is still running.
Task<> TransitionView::TransitOutAsync() {
    while (_inTransit) co_await NextFrame();
    co_await ScaleShapeAsync(_outScale, Ease::InQuad);
}

Task<> TransitionView::ScaleShapeAsync(float scale, Ease ease) {
    Tween::KillAll(_maskingShape);
    const ScopeGuard inTransit = RaiseFlag(_inTransit);
    // Starts from the present scale, so the shape does not jump if it was left partway.
    co_await Tween::Number(
        _maskingShape, _maskingShape->Scale().X, scale, kTransitSeconds, [this](float value) { ShowShapeAt(value); },
        ease);
}

// With an _outScale of 10, the cover is active below 9.99, and the content's alpha falls from 1 at
// scale 0 to 0.5 at 0.75 and 0 at 1.5.
void TransitionView::ShowShapeAt(float scale) {
    constexpr float kNearlyOpen = 0.999f;
    _maskingShape->SetScale(scale);
    _cover->SetActive(scale < _outScale * kNearlyOpen);
    _content->SetAlpha(1 - InverseLerp(0, _outScale * kContentFadeShare, scale));
}

bool TransitionView::IsCovering() const {
    // The flag counts the first moments of closing, when the cover is still inactive.
    return _inTransit || _cover->IsActive();
}

void TransitionView::SetTip() {
    if (!_tipLabel) return;
    Prefs& prefs = World::Get<PlainPrefs>();
    // A table without rows has no tip to pick, and leaves the stored one.
    const bool picks = Database::IsLoaded() && !DTips::All().empty();
    // The pick is stored and then read back, so a fresh tip and a remembered one take the same
    // path.
    if (picks) prefs.SetString(kLastTipKey, ListExtensions::RandomElement(DTips::All())->SDescription());
    const std::string tip = prefs.GetString(kLastTipKey);
    if (_tipHeader) _tipHeader->SetActive(picks || !tip.empty());
    _tipLabel->SetText(tip);
}

}  // namespace Zorvala
