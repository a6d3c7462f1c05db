/*
 * Brings a page in or out, with the animation from its layout if there is one and otherwise with a
 * stock transition made of tweens. PlayStock serves both directions on one scale, where 1 is shown
 * and 0 is hidden. It starts the moves of the children, then waits for the fade of the whole page,
 * which takes equally long.
 */
#include "Game/Common/PageTransition.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {
namespace {

constexpr float kInSeconds = 0.28f;
constexpr float kOutSeconds = 0.14f;
constexpr float kPoppedOutScale = 0.8f;
constexpr float kSlideDistance = 500;

// Anchors that span the parent plus a size delta of zero or more make the node at least as large
// as its parent. A stretched child with a margin of 20 on each side has a delta of -40, so it does
// not count and is moved.
bool FillsTheScreen(const Node& node) {
    return node.AnchorMax() - node.AnchorMin() == Vec2{1, 1} && node.SizeDelta().X >= 0 && node.SizeDelta().Y >= 0;
}

/// Runs from `from` to `to`, where 1 is the pose that the node has now and 0 its hidden pose.
void Move(const Ref<Node>& node, StockTransition stock, float from, float to, float seconds, Ease ease) {
    // Scale and position are read once, so each step is computed from the same pose and not from
    // the step before. At a shown value of 0.5, PopIn gives 0.9 of the scale and SlideUp an offset
    // of 250.
    const auto apply = [stock, node = node.Get(), scale = node->Scale(),
                        position = node->AnchoredPosition()](float shown) {
        if (stock == StockTransition::PopIn) {
            node->SetScale(scale * Lerp(kPoppedOutScale, 1.f, shown));
        } else {
            node->SetAnchoredPosition(position - Vec2{0, kSlideDistance * (1 - shown)});
        }
    };
    // Sets the first pose at once, so the node is not seen elsewhere before the tween's first
    // step.
    apply(from);
    Tween::Number(node, from, to, seconds, apply, ease);
}

Task<> PlayStock(Ref<Node> page, StockTransition stock, bool in) {
    if (stock == StockTransition::None) co_return;
    const float from = in ? 0 : 1, to = 1 - from, seconds = in ? kInSeconds : kOutSeconds;
    if (stock != StockTransition::Fade) {
        const Ease inEase = stock == StockTransition::PopIn ? Ease::OutBack : Ease::OutCubic;
        for (const Ref<Node>& child : page->Children()) {
            if (!FillsTheScreen(*child)) Move(child, stock, from, to, seconds, in ? inEase : Ease::InQuad);
        }
    }
    const auto group = page->GetOrAddComponent<CanvasGroup>();
    // A fade still running on this group would go on writing the alpha against the new one.
    Tween::KillAll(group);
    group->SetAlpha(from);
    co_await Tween::Fade(group, to, seconds, in ? Ease::OutQuart : Ease::Linear);
}

}  // namespace

Task<> PageTransition::PlayIn(const Ref<Node>& page) const {
    return _animation ? _animation->TransitInAsync() : PlayStock(page, _stock, true);
}

Task<> PageTransition::PlayOut(const Ref<Node>& page) const {
    return _animation ? _animation->TransitOutAsync() : PlayStock(page, _stock, false);
}

void PageTransition::Conceal(const Ref<Node>& page) const {
    // Zero is the alpha that PlayStock fades in from. None is left out because PlayStock returns
    // early for it and would never make the page visible again.
    if (!_animation && _stock != StockTransition::None) page->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

void ReadField(const FieldValue& value, PageTransition& field) {
    if (value.Text().starts_with('#')) {
        ReadField(value, field._animation);
    } else {
        ReadField(value, field._stock);
    }
}

}  // namespace Zorvala
