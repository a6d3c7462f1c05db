#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Text;

ZORVALA_ENUM(ChildAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
ZORVALA_ENUM(FitContent, None, Width, Height, Both);

/// Places the shown children of its node. It does so once at the end of a frame in which something changed.
class LayoutGroup : public Component {
public:
    /// Brings every group up to date now, for code that is about to read positions or sizes.
    static void RebuildAll();

    void MarkDirty() { _dirty = true; }
    void DeclareFields(Fields& fields) override;

protected:
    /// A child that takes part, and the size that it is to get.
    struct Item {
        Ref<Node> Child;
        Vec2 Size;
        /// 1 on each axis along which the child's anchors stretch it.
        Vec2 Stretch;
        float Flex = 0;
        /// Set when a side follows this text.
        Ref<Text> Measured;
        bool AutoWidth = false;
        bool AutoHeight = false;
    };

    virtual void Arrange(std::vector<Item>& items) = 0;

    /// The node's rectangle without the padding.
    Rect Inner() const;
    /// Where spare room is shared out: (0, 0) puts the children at the top left and (1, 1) at the bottom right.
    Vec2 Alignment() const;
    bool FitsWidth() const { return _fit == FitContent::Width || _fit == FitContent::Both; }
    bool FitsHeight() const { return _fit == FitContent::Height || _fit == FitContent::Both; }
    /// Resizes the node around content of that size, on the axes that fit.
    void FitAround(Vec2 content);
    /// `offset` leads from the inner top left corner to the item's, rightwards and downwards.
    void Place(const Item& item, Vec2 offset) const;

    void OnEnable() override;
    void OnRectChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

private:
    friend class LayoutGroups;

    static std::optional<Item> ItemOf(const Ref<Node>& child);
    /// False when there was nothing to do.
    bool RebuildIfNeeded();

    Insets _padding;
    ChildAlign _align = ChildAlign::Center;
    FitContent _fit = FitContent::None;
    bool _dirty = true;
    bool _listed = false;
};

}  // namespace Zorvala
