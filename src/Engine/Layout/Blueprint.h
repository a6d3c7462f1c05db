#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

// A layout after parsing, with its widgets and theme values written out. Internal to the layout system.
namespace Zorvala {

struct Blueprint;

/// The ids of one file, or of one use of a widget.
using IdScope = std::map<std::string, const Blueprint*, std::less<>>;

struct LayoutAttribute {
    std::string Name;
    std::string Value;
    /// "file:line" of where the value was written.
    std::string Place;
    /// Where an id in the value is looked up.
    const IdScope* Scope = nullptr;
};

/// The fields of a component, or of a record within one.
struct LayoutRecord {
    std::string Tag;
    std::string Place;
    std::vector<LayoutAttribute> Attributes;
    std::vector<LayoutRecord> Records;
    Component::Factory Factory = nullptr;
};

/// Where a node sits and how it starts.
struct NodePose {
    bool Active = true;
    Vec2 AnchorMin, AnchorMax, Pivot, SizeDelta;
    Vec3 Position, EulerAngles, Scale{1, 1, 1};
};

/// One node of a layout.
struct Blueprint {
    std::string Name;
    LayoutRecord NodeFields;
    NodePose Pose;
    std::vector<LayoutRecord> Components;
    std::vector<std::unique_ptr<Blueprint>> Children;
    /// The ids inside the widgets that this node is the root of.
    std::vector<const IdScope*> InnerScopes;
    /// The place in the layout's nodes, depth first, and the size of the subtree.
    int Index = 0;
    int Count = 1;
};

struct Layout {
    std::unique_ptr<Blueprint> Root;
    std::vector<const Blueprint*> Nodes;
    std::vector<std::unique_ptr<IdScope>> Scopes;
};

/// The nodes made by one instantiation. A clone finds what lies outside its subtree in the outer one.
struct LayoutOrigin {
    std::shared_ptr<const Layout> Source;
    std::shared_ptr<const LayoutOrigin> Outer;
    int FirstIndex = 0;
    std::vector<Weak<Node>> Nodes;

    Ref<Node> NodeOf(const Blueprint& blueprint) const {
        const int index = blueprint.Index - FirstIndex;
        if (index >= 0 && index < static_cast<int>(Nodes.size())) return Nodes[index].Lock();
        return Outer ? Outer->NodeOf(blueprint) : nullptr;
    }
};

}  // namespace Zorvala
