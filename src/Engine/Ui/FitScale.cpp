/*
 * Rescales the node to its parent on creation and in each late update, writing only values that
 * differ.
 */
#include "Engine/Ui/FitScale.h"

#include <algorithm>

namespace Zorvala {

ZORVALA_COMPONENT(FitScale);

void FitScale::DeclareFields(Fields& fields) {
    fields.Optional("largest", _largest);
    fields.Optional("fillHeight", _fillHeight);
}

void FitScale::OnCreate() {
    // Kept because Fit overwrites the height when filling, and must not measure its own result.
    _size = GetNode()->Size();
    Fit();
}

void FitScale::LateUpdate() {
    Fit();
}

void FitScale::Fit() {
    const Ref<Node>& node = GetNode();
    const Node* parent = node->Parent();
    const Vec2 size = _fillHeight ? _size : node->Size();
    if (parent == nullptr || size.X <= 0 || size.Y <= 0) return;
    const Vec2 room = parent->Size();
    const float scale = std::clamp(std::min(room.X / size.X, room.Y / size.Y), 0.0f, _largest);
    if (node->Scale() != Vec3{scale, scale, 1}) node->SetScale(Vec3{scale, scale, 1});
    if (_fillHeight && scale > 0) {
        // A 100 by 200 node in a 200 by 600 parent gets scale 2 and height 600 / 2 = 300.
        const Vec2 filled{size.X, std::max(size.Y, room.Y / scale)};
        if (node->Size() != filled) node->SetSize(filled);
    }
}

}  // namespace Zorvala
