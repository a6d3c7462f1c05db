#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Scrolls two pieces of terrain without end: the first leapfrogs the second, which keeps its place.
class TerrainLoop : public Component {
public:
    void SetScroll(bool scroll) { _scroll = scroll; }

    void DeclareFields(Fields& fields) override;

private:
    void Update() override;
    void DoScroll();

    Ref<Node> _terrain1;
    bool _scroll = false;
    /// Units a second, along z.
    float _scrollSpeed = 1;
};

}  // namespace Zorvala
