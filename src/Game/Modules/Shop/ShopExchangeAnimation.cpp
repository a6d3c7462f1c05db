/*
 * Plays a purchase as a lift, a drop, a rest and a fade, one after the other, about three seconds
 * in all. It works on a copy, so the shop's own picture stays in its slot.
 */
#include "Game/Modules/Shop/ShopExchangeAnimation.h"

#include "Engine/Core/Wait.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"

namespace Zorvala {

namespace {

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kDropSeconds = 0.5f;
constexpr int kRestMs = 1000;
constexpr float kFadeSeconds = 1;

}  // namespace

ZORVALA_COMPONENT(ShopExchangeAnimation);

void ShopExchangeAnimation::DeclareFields(Fields& fields) {
    fields.Required("takeItemPosition", TakeItemPosition);
}

Task<> ShopExchangeAnimation::DoAnimationAsync(Ref<Image> source) {
    // Cloned beside the source, then moved under this node so that it no longer belongs to the
    // slot.
    const Ref<Image> copy = Clone(source, source->GetNode()->Parent());
    const Ref<Node> node = copy->GetNode();
    copy->SetSprite(source->Sprite());
    node->SetParent(GetNode(), true);

    co_await Tween::Scale(node, kLiftScale, kLiftSeconds, Ease::Linear);
    // Only the height changes, so the picture falls straight down from its slot.
    co_await Tween::MoveY(node, TakeItemPosition->WorldPosition().Y, kDropSeconds, Ease::OutBounce);
    co_await Delay(kRestMs);
    co_await Tween::Fade(copy, 0, kFadeSeconds, Ease::InQuad);
    node->Destroy();
}

}  // namespace Zorvala
