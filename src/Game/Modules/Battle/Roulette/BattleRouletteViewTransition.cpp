/*
 * Fades the wheel and slides it vertically between its in and out heights, both at once and with
 * the same duration and easing.
 */
#include "Game/Modules/Battle/Roulette/BattleRouletteViewTransition.h"

#include "Engine/Ui/CanvasGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattleRouletteViewTransition);

void BattleRouletteViewTransition::DoKill() {
    // The fade is not the tween that StartTween returns, so it is kept here and has to be stopped
    // separately.
    _fade.Kill();
    TweenAnimation::DoKill();
}

void BattleRouletteViewTransition::DeclareFields(Fields& fields) {
    TweenAnimation::DeclareFields(fields);
    fields.Optional("inY", _inY);
    fields.Optional("outY", _outY);
}

void BattleRouletteViewTransition::ApplyOutState() {
    _canvasGroup->SetAlpha(0);
    // Keeps the current X, as the transition moves the node in Y alone.
    GetNode()->SetAnchoredPosition({GetNode()->AnchoredPosition().X, _outY});
}

Tween BattleRouletteViewTransition::StartTween(Direction direction, float seconds, const Curve& ease) {
    const bool in = direction == Direction::In;
    _fade = Tween::Fade(_canvasGroup.Lock(), in ? 1 : 0, seconds, ease);
    return Tween::AnchorMoveY(GetNode(), in ? _inY : _outY, seconds, ease);
}

}  // namespace Zorvala
