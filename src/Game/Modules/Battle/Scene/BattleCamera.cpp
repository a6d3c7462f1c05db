/*
 * Moves the battle's camera to a given shot, at once or over time, and passes shakes on to
 * optional shakers.
 */
#include "Game/Modules/Battle/Scene/BattleCamera.h"

#include "Engine/Tween/Tween.h"
#include "Game/UiAnimation/AnimationShaker.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattleCamera);

Task<> BattleCamera::SlideTo(const TransformData& shot, float duration, Ease ease) {
    // Earlier tweens must go first, even before a jump, or they would keep pulling the camera
    // towards the old shot.
    Tween::KillAll(GetNode());
    if (duration <= 0) {
        shot.ApplyDataToTransformLocal(GetNode(), false);
        return {};
    }
    Tween::LocalMove(GetNode(), shot.Position, duration, ease);
    // The move has the same duration, so waiting for the rotation covers both.
    return Tween::Rotate(GetNode(), shot.Rotation, duration, ease).Wait();
}

void BattleCamera::Shake() {
    if (_shaker) _shaker->Shake();
}

void BattleCamera::ShakeLite() {
    if (_shakerLite) _shakerLite->Shake();
}

void BattleCamera::DeclareFields(Fields& fields) {
    fields.Required("start", _startTransformData);
    fields.Required("battle", _battleTransformData);
    fields.Required("catch", _catchTransformData);
    fields.Required("catchAir", _catchAirTransformData);
    fields.Required("catchGround", _catchGroundTransformData);
    fields.Optional("shaker", _shaker);
    fields.Optional("shakerLite", _shakerLite);
}

}  // namespace Zorvala
