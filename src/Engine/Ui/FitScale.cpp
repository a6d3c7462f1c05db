#include "Engine/Ui/FitScale.h"

#include <algorithm>

namespace Zorvala {

ZORVALA_COMPONENT(FitScale);

void FitScale::DeclareFields(Fields& fields) {
    fields.Optional("largest", _largest);
}

void FitScale::OnCreate() {
    Fit();
}

void FitScale::LateUpdate() {
    Fit();
}

void FitScale::Fit() {
    const Ref<Node>& node = GetNode();
    const Node* parent = node->Parent();
    const Vec2 size = node->Size();
    if (parent == nullptr || size.X <= 0 || size.Y <= 0) return;
    const Vec2 room = parent->Size();
    const float scale = std::clamp(std::min(room.X / size.X, room.Y / size.Y), 0.0f, _largest);
    if (node->Scale() != Vec3{scale, scale, 1}) node->SetScale(Vec3{scale, scale, 1});
}

}  // namespace Zorvala
