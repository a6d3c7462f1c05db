#include "Engine/Feedback/FloatingTextStep.h"

#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

constexpr float kPopShare = 0.25f;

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
    const Vec3 drift = Vec3{World::Get<CosmeticRandom>().Range(-_scatter, _scatter), _rise} * scale;
    node->SetScale(0);
    Tween::Scale(node, scale * Scale, _duration * kPopShare, Ease::OutBack);
    Tween::LocalMove(node, node->LocalPosition() + drift, _duration, Ease::OutCubic);
    return Tween::Fade(text, 0, _duration, Ease::InQuint).OnComplete([node] { node->Destroy(); }).Wait();
}

}  // namespace Zorvala
