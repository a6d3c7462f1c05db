#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Renderable.h"

namespace Zorvala {

class Camera;

/// Walks the scene and turns it into a draw list.
class ScenePainter {
public:
    /// See `Painter::BeginFrame`.
    void BeginFrame(bool isKept);
    /// Covers the screen with the sprite.
    void PaintBackdrop(const Sprite& backdrop);
    /// Everything of the camera's layer that is outside canvases, by order and then from far to near.
    void PaintWorld(const Camera& camera);
    void PaintCanvas(const Node& root);

    const DrawList& List() const { return _list; }

private:
    struct WorldItem {
        const Node* Owner;
        DrawState State;
        float Distance;
        std::size_t Sequence;
    };

    /// Applies the node to the state that it inherits. False when nothing of its subtree shows.
    bool Enter(const Node& node, DrawState& state);
    void PaintEntered(const DrawState& state);
    void PaintTree(const Node& node, DrawState state);
    void Collect(const Node& node, DrawState state, std::string_view layer, const Affine& worldToCamera);
    void FindRenderables(const Node& node);

    DrawList _list;
    Painter _painter{_list};
    Rect _screen;
    /// Those of the node last entered.
    std::vector<Renderable*> _renderables;
    std::vector<WorldItem> _items;
};

}  // namespace Zorvala
