#include "Engine/Feedback/FloatingTextStep.h"

#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

constexpr float kPopShare = 0.25f;
/// How far past its size the pop carries a copy for a moment.
constexpr float kPopOvershoot = 0.1f;

}  // namespace

ZORVALA_COMPONENT(FloatingTextStep);

void FloatingTextStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Required("template", _template);
    fields.Optional("text", Value);
    fields.Optional("rise", _rise);
    fields.Optional("scatter", _scatter);
    fields.Optional("duration", _duration);
}

Task<> FloatingTextStep::PerformAsync(CancelToken token) {
    const Ref<Text> text = Clone(_template, _template->GetNode()->Parent());
    text->SetText(Value);
    if (!Gradient.empty()) text->SetGradient(Gradient);
    if (Outline) text->SetOutline(Outline);

    const Ref<Node> node = text->GetNode();
    const Vec3 scale = node->Scale();
    const Vec3 from = node->LocalPosition();
    const Vec3 drift = Vec3{World::Get<CosmeticRandom>().Range(-_scatter, _scatter), _rise} * scale;
    const float halfHeight = text->PreferredSize().Y * scale.Y * Scale * (1 + kPopOvershoot) / 2;
    const auto [startY, endY] = Path(from.Y, from.Y + drift.Y, halfHeight);
    _rising.push_back({node, endY, halfHeight});

    node->SetLocalPosition({from.X, startY, from.Z});
    node->SetScale(0);
    Tween::Scale(node, scale * Scale, _duration * kPopShare, Ease::OutBack);
    Tween::LocalMove(node, Vec3{from.X + drift.X, endY, from.Z}, _duration, Ease::OutCubic);
    return Tween::Fade(text, 0, _duration, Ease::InQuint).OnComplete([node] { node->Destroy(); }).Wait();
}

// All copies rise on the same curve for the same time, so one that starts and ends a gap below another, which is
// further along, stays at least that gap below it in between.
std::pair<float, float> FloatingTextStep::Path(float startY, float endY, float halfHeight) {
    std::erase_if(_rising, [](const Rising& rising) { return !rising.Copy; });
    for (const Rising& above : _rising) {
        const float gap = above.HalfHeight + halfHeight;
        startY = std::min(startY, above.Copy.Lock()->LocalPosition().Y - gap);
        endY = std::min(endY, above.EndY - gap);
    }
    return {startY, endY};
}

}  // namespace Zorvala
