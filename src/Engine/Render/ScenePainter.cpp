/*
 * Walks the node tree and has each visible node's components draw through the painter into the
 * draw list. BeginFrame comes first, since it sets the screen rectangle and resets the list. World
 * nodes are collected, sorted and then painted, while canvases are painted straight in tree order.
 * Both walks share one scratch list of renderables, refilled at each node.
 */
#include "Engine/Render/ScenePainter.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Scenes.h"

namespace Zorvala {

void ScenePainter::BeginFrame(bool isKept) {
    const Screen& screen = World::Get<Screen>();
    _screen = {{}, screen.Size()};
    _list.Reset(screen.Size(), screen.PixelsPerUnit());
    _painter.BeginFrame(screen.PixelsPerUnit(), Time::Now(), isKept);
}

void ScenePainter::PaintBackdrop(const Sprite& backdrop) {
    // The larger ratio covers both axes: a 1080 by 1920 sprite on a 1080 by 2400 screen scales by
    // 1.25 to 1350 by 2400.
    const float scale = std::max(_screen.Width() / backdrop.Size.X, _screen.Height() / backdrop.Size.Y);
    _painter.SetView(View::Flat(_screen.Size()));
    _painter.BeginGraphic({}, {}, {}, 1);
    _painter.DrawSprite(backdrop, {}, backdrop.Size * scale, 0, {});
}

void ScenePainter::PaintWorld(const Camera& camera) {
    _painter.SetView(camera.CurrentView());
    _items.clear();
    const Affine worldToCamera = camera.GetNode()->LocalToWorld().Inverse();
    for (const Ref<Node>& root : World::Get<Scenes>().Roots()) {
        Collect(*root, {.Clip = _screen}, camera.Layer, worldToCamera);
    }
    // Negating the distance puts far before near: at equal order, 5 is drawn before 2. Sequence
    // settles ties in tree order, since this sort is not stable.
    std::ranges::sort(
        _items, {}, [](const WorldItem& item) { return std::tuple(item.State.Order, -item.Distance, item.Sequence); });

    for (const WorldItem& item : _items) {
        // Collecting left the list holding the last node it entered, so it is refilled for this
        // one.
        FindRenderables(*item.Owner);
        PaintEntered(item.State);
        if (!item.State.IsSortedAsOne) continue;
        for (const Ref<Node>& child : item.Owner->Children()) PaintTree(*child, item.State);
    }
}

void ScenePainter::PaintCanvas(const Node& root) {
    _painter.SetView(View::Flat(_screen.Size()));
    // Starts from the parent's transform because Enter multiplies in the root's own.
    PaintTree(root, {.ToWorld = root.Parent() ? root.Parent()->LocalToWorld() : Affine(), .Clip = _screen});
}

bool ScenePainter::Enter(const Node& node, DrawState& state) {
    if (!node.IsActive()) return false;
    state.ToWorld = state.ToWorld * node.LocalToParent();
    FindRenderables(node);
    for (const Renderable* renderable : _renderables) renderable->Affect(state, _painter.CurrentView());
    return state.Opacity > 0 && !state.Clip.Empty();
}

void ScenePainter::PaintEntered(const DrawState& state) {
    _list.SetClip(state.Clip);
    _list.SetFade(state.Fade);
    for (Renderable* renderable : _renderables) Guarded("Drawing", [&] { renderable->Render(_painter, state); });
}

void ScenePainter::PaintTree(const Node& node, DrawState state) {
    if (!Enter(node, state)) return;
    // Has to precede the children, whose entering overwrites the shared list.
    PaintEntered(state);
    for (const Ref<Node>& child : node.Children()) PaintTree(*child, state);
}

void ScenePainter::Collect(const Node& node, DrawState state, std::string_view layer, const Affine& worldToCamera) {
    if (!Enter(node, state) || state.IsCanvas) return;
    // A node of another layer adds no item, yet unless it is sorted as one its children are still
    // walked, since one may switch to this layer.
    if (!_renderables.empty() && state.Layer == layer) {
        _items.push_back({&node, state, worldToCamera.Point(state.ToWorld.Origin).Z, _items.size()});
    }
    if (state.IsSortedAsOne) return;
    for (const Ref<Node>& child : node.Children()) Collect(*child, state, layer, worldToCamera);
}

void ScenePainter::FindRenderables(const Node& node) {
    _renderables.clear();
    for (const Ref<Component>& component : node.Components()) {
        auto* renderable = component->IsEnabled() ? dynamic_cast<Renderable*>(component.Get()) : nullptr;
        if (renderable != nullptr) _renderables.push_back(renderable);
    }
}

}  // namespace Zorvala
