/*
 * Finds what lies under a point by walking the node trees from front to back. HitTest tries the
 * canvases from last to first, and FrontmostWithin asks a node's children, last one first, before
 * the node itself. The first solid node ends the search, and PressTargetAt then climbs from it to
 * a press handler.
 */
#include "Engine/Input/HitTest.h"

#include <ranges>

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Clip.h"
#include "Engine/Ui/Graphic.h"

namespace Zorvala {
namespace {

// Components that are not running count as absent in the whole search.
template <class T>
T* RunningAs(const Ref<Component>& component) {
    return component->IsRunning() ? dynamic_cast<T*>(component.Get()) : nullptr;
}

/// Whether touches at the point pass by the node and everything inside it.
bool LetsThrough(const Node& node, bool inside) {
    return std::ranges::any_of(node.Components(), [inside](const Ref<Component>& component) {
        if (const auto* group = RunningAs<CanvasGroup>(component)) return !group->BlocksRaycasts();
        // A clip turns away points outside its node's rectangle, for the children as well, since
        // the caller stops there.
        return !inside && RunningAs<Clip>(component);
    });
}

// A pointer target is solid across its node's rectangle; a graphic decides by its own shape,
// whatever `inside` says.
bool IsSolid(const Node& node, Vec2 worldPoint, bool inside) {
    return std::ranges::any_of(node.Components(), [&](const Ref<Component>& component) {
        if (inside && RunningAs<IPointerTarget>(component)) return true;
        auto* graphic = RunningAs<Graphic>(component);
        return graphic && graphic->Raycast() && graphic->Contains(worldPoint);
    });
}

Node* FrontmostWithin(Node& node, const Affine& parentToWorld, Vec2 worldPoint) {
    // A zero scale would leave the transform below without an inverse.
    if (!node.IsActive() || node.Scale().X == 0 || node.Scale().Y == 0) return nullptr;

    const Affine toWorld = parentToWorld * node.LocalToParent();
    const bool inside = node.LocalRect().Contains(toWorld.Inverse().Point(worldPoint).XY());
    if (LetsThrough(node, inside)) return nullptr;

    // Children are searched even when the point is outside this node, since they may reach beyond
    // its rectangle.
    for (const Ref<Node>& child : node.Children() | std::views::reverse) {
        if (Node* hit = FrontmostWithin(*child, toWorld, worldPoint)) return hit;
    }
    return IsSolid(node, worldPoint, inside) ? &node : nullptr;
}

}  // namespace

Ref<Node> HitTest(Vec2 screenPoint) {
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Node& root = *(*canvas)->GetNode();
        // A canvas may sit under another node, whose transform then has to be included.
        const Affine parentToWorld = root.Parent() ? root.Parent()->LocalToWorld() : Affine();
        if (Node* hit = FrontmostWithin(root, parentToWorld, Canvas::ScreenToWorld(screenPoint))) return hit;
    }
    return nullptr;
}

Ref<Node> PressTargetAt(Vec2 screenPoint) {
    for (Node* node = HitTest(screenPoint).Get(); node; node = node->Parent()) {
        // Climbs from the frontmost hit alone, so a solid node without a handler still shields the
        // nodes behind it.
        if (std::ranges::any_of(node->Components(), RunningAs<IPressHandler>)) return node;
    }
    return nullptr;
}

}  // namespace Zorvala
