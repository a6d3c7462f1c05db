/*
 * Starts the avatar at its spawn point, then moves and scales it into place before the bar comes
 * in.
 */
#include "Game/Modules/MiniGame/MiniGameUserBarView.h"

#include "Engine/Tween/Tween.h"

namespace Zorvala {

ZORVALA_COMPONENT(MiniGameUserBarView);

void MiniGameUserBarView::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Required("avatarRect", _avatarRect);
    fields.Required("avatarShownPosition", _avatarShownPosition);
    fields.Required("avatarSpawnPosition", _avatarSpawnPosition);
    fields.Required("barAnimation", _barAnimation);
    fields.Optional("barDelay", _barDelay);
}

void MiniGameUserBarView::OnCreate() {
    _avatarRect->SetWorldPosition(_avatarSpawnPosition->WorldPosition());
}

Task<> MiniGameUserBarView::TransitInAsync() {
    co_await DoInStartDelayAsync();
    // Ends tweens still running on the avatar, which would otherwise compete with the new ones.
    Tween::KillAll(_avatarRect);
    // Not awaited: it runs alongside the move, for the same duration.
    Tween::Scale(_avatarRect, 1.f, _transitInDuration);
    co_await Tween::Move(_avatarRect, _avatarShownPosition->WorldPosition(), _transitInDuration);
    co_await Delay(ToMilliseconds(_barDelay));
    co_await _barAnimation->TransitInAsync();
}

}  // namespace Zorvala
