/*
 * Tells which nodes a finger could press at this moment and where. PressableNodes collects
 * candidates without regard to what covers them, and TouchPoint then probes a candidate's
 * rectangle through the game's own hit-testing. Nothing is remembered between calls, so the
 * answers hold only until the next frame.
 */
#include "Dev/Reach.h"

#include "Engine/Input/HitTest.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {

std::optional<Vec2> TouchPoint(const Ref<Node>& node) {
    // The middle first; a backdrop or a card may be free only nearer its edges.
    constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.2f, 0.5f},
                               {0.8f, 0.5f}, {0.5f, 0.97f}, {0.03f, 0.5f}, {0.5f, 0.03f}};
    if (!node || !node->IsActiveInHierarchy()) return std::nullopt;
    const Rect area = node->WorldRect();
    if (area.Empty()) return std::nullopt;
    const Rect screen{{}, World::Get<Screen>().Size()};
    const bool takesPresses = node->GetComponent<IPressHandler>() != nullptr;
    for (const Vec2 spot : kSpots) {
        // Spots are shares of the area: {0.5, 0.75} in one at {100, 100} sized {200, 80} is {200,
        // 160}, before the conversion to the screen.
        const Vec2 point = Canvas::WorldToScreen(area.Min + area.Size() * spot);
        if (!screen.Contains(point)) continue;
        const Ref<Node> hit = takesPresses ? PressTargetAt(point) : HitTest(point);
        // A node that handles presses must itself be the target; for another, a hit on any of its
        // descendants will do.
        if (takesPresses ? hit == node : hit && hit->IsWithin(node.Get())) return point;
    }
    return std::nullopt;
}

std::vector<Ref<Node>> PressableNodes() {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        for (const auto& handler : canvas->GetNode()->GetComponentsInChildren<IPressHandler>()) {
            const Ref<Node> node = handler.As<Component>()->GetNode();
            const auto clickable = node->GetComponent<Clickable>();
            // A node with several press handlers in a row is listed once, and a Clickable that is
            // not interactable is left out.
            if ((nodes.empty() || nodes.back() != node) && (!clickable || clickable->Interactable()))
                nodes.push_back(node);
        }
    }
    return nodes;
}

// The first label that is not empty wins, so an icon's blank text does not hide the caption after
// it.
std::string CaptionOf(const Ref<Node>& node) {
    for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) {
        if (!text->Value().empty()) return text->Value();
    }
    return "";
}

}  // namespace Zorvala
