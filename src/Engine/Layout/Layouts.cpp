/*
 * Builds live node trees from parsed layouts and keeps those layouts for reuse. An address goes
 * through the layout cache to the parser; the blueprint that results is walked twice, first to
 * make all nodes and components, then to fill in their fields. Only then is the tree put under its
 * parent and its components created. Cloning takes the same path, starting from the blueprint that
 * the prototype was built from. Nodes carry a shared origin that holds on to their layout, so they
 * do not depend on the cache.
 */
#include "Engine/Layout/Layouts.h"

#include "Base/ScopeGuard.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/LayoutParser.h"

namespace Zorvala {

/// Makes the nodes of one blueprint, sets their fields and brings them to life.
class LayoutBuilder {
public:
    static Ref<Node> Build(const std::shared_ptr<const Layout>& layout, const Ref<Node>& parent) {
        return LayoutBuilder(layout, nullptr, *layout->Root).Run(parent, false);
    }

    // The copy comes from the blueprint, not from the prototype's present state, so changes made
    // to the prototype since it was built are not carried over. Its origin is handed on as the
    // outer one, the copy's tie to the nodes outside the cloned part.
    static Ref<Node> Clone(const Node& prototype, const Ref<Node>& parent) {
        const auto& origin = prototype._origin;
        if (!origin) throw LayoutError("'" + prototype.Path() + "' comes from no layout, so it cannot be cloned");
        return LayoutBuilder(origin->Source, origin, *origin->Source->Nodes[prototype._originIndex]).Run(parent, true);
    }

private:
    // The root is kept as a bare reference into the layout. The new origin takes over the shared
    // pointer, and so keeps the blueprint in place while the builder runs.
    LayoutBuilder(std::shared_ptr<const Layout> layout, std::shared_ptr<const LayoutOrigin> outer,
                  const Blueprint& root)
        : _root(root), _origin(std::make_shared<LayoutOrigin>(std::move(layout), std::move(outer), root.Index)) {
        _origin->Nodes.reserve(root.Count);
    }

    Ref<Node> Run(const Ref<Node>& parent, bool forceActive) {
        const Ref<Node> root = MakeNodes(_root, nullptr);
        if (forceActive) root->SetActive(true);
        // If a field is refused or the parent cannot be set, the half-built tree is destroyed
        // before the error goes on to the caller.
        ScopeGuard undo([&] { root->Destroy(); });
        SetFields(_root, *root);
        root->SetParent(parent);
        undo.Dismiss();

        // Components are created after their fields are set and the node has its parent, so they
        // start out with both in place.
        root->CreateComponents();
        root->RefreshComponents();
        return root;
    }

    Ref<Node> MakeNodes(const Blueprint& blueprint, Node* parent) {
        const Ref<Node> node = MakeRef<Node>(blueprint.Name);
        const NodePose& pose = blueprint.Pose;
        node->_parent = parent;
        node->_active = pose.Active;
        // Worked out from the parent's finished value, so parents must come first: an active child
        // of an inactive parent gets false.
        node->_activeInHierarchy = pose.Active && (!parent || parent->_activeInHierarchy);
        node->_anchorMin = pose.AnchorMin;
        node->_anchorMax = pose.AnchorMax;
        node->_pivot = pose.Pivot;
        node->_sizeDelta = pose.SizeDelta;
        node->_anchoredPosition = pose.Position.XY();
        node->_localPosition.Z = pose.Position.Z;
        node->_eulerAngles = pose.EulerAngles;
        node->_scale = pose.Scale;
        node->RefreshRect();
        node->RefreshTransform();
        node->_origin = _origin;
        node->_originIndex = blueprint.Index;
        // Added before the children are made, so the origin lists the subtree with parents ahead
        // of their children.
        _origin->Nodes.emplace_back(node);

        for (const LayoutRecord& component : blueprint.Components) node->Attach(component.Factory());
        for (const auto& child : blueprint.Children) node->_children.push_back(MakeNodes(*child, node.Get()));
        return node;
    }

    // Runs only when the whole tree exists, so a field may refer to a node that comes later in the
    // layout. Components and children are matched to the blueprint by position, which relies on
    // MakeNodes having added them in the same order.
    void SetFields(const Blueprint& blueprint, Node& node) {
        for (size_t i = 0; i < blueprint.Components.size(); ++i) {
            Component& component = *node._components[i];
            Fields fields(blueprint.Components[i], _origin.get(), &node);
            // Read here for all components alike, and before RefuseUnknown, which would otherwise
            // meet it as an unread field.
            if (bool enabled = true; fields.Optional("enabled", enabled)) component.SetEnabled(enabled);
            component.DeclareFields(fields);
            fields.RefuseUnknown();
        }
        for (size_t i = 0; i < blueprint.Children.size(); ++i) SetFields(*blueprint.Children[i], *node._children[i]);
    }

    const Blueprint& _root;
    std::shared_ptr<LayoutOrigin> _origin;
};

Layouts::Layouts() {
    SetSource(nullptr);
}

Layouts::~Layouts() = default;

void Layouts::SetSource(Source source) {
    _source = std::move(source);
    _parser = std::make_unique<LayoutParser>(_source);
    // Layouts from the former source are forgotten. Templates and nodes that hold one keep it
    // through their own shared pointers.
    _layouts.clear();
}

// The reference points into the map and holds until SetSource clears it. When parsing throws,
// nothing is stored, so the next call tries again.
const std::shared_ptr<const Layout>& Layouts::Parsed(const std::string& address) {
    auto known = _layouts.find(address);
    if (known == _layouts.end()) known = _layouts.emplace(address, _parser->Parse(address)).first;
    return known->second;
}

Ref<Node> Layouts::Instantiate(const std::string& address, const Ref<Node>& parent) {
    return LayoutBuilder::Build(Parsed(address), parent);
}

Ref<NodeTemplate> Layouts::LoadTemplate(const std::string& address) {
    auto loaded = MakeRef<NodeTemplate>();
    loaded->_layout = Parsed(address);
    return loaded;
}

Ref<Node> NodeTemplate::Instantiate(const Ref<Node>& parent) const {
    return LayoutBuilder::Build(_layout, parent);
}

Ref<Node> Layouts::InstantiateText(const std::string& xml, const Ref<Node>& parent) {
    return LayoutBuilder::Build(_parser->ParseText("Inline", xml), parent);
}

bool Layouts::Exists(const std::string& address) const {
    // Asks only whether there is a text, so a layout with errors in it exists too. The test of
    // _source keeps an empty function from being called, which would throw.
    return _layouts.contains(address) || (_source && _source(address));
}

std::string Layouts::ThemeValue(std::string_view name) {
    const std::string* value = _parser->ThemeValue(name);
    if (!value) throw LayoutError("The theme has no value @" + std::string(name));
    return *value;
}

Ref<Node> Instantiate(const std::string& address, const Ref<Node>& parent) {
    return World::Get<Layouts>().Instantiate(address, parent);
}

// A null parent passes the check; only one that was destroyed ends the flow.
Ref<Node> Clone(const Ref<Node>& prototype, const Ref<Node>& parent) {
    // A flow that outlives its page ends here, as quietly as if its wait had been cancelled.
    if (prototype->IsDestroyed() || (parent.Get() && parent->IsDestroyed())) throw Cancelled();
    return LayoutBuilder::Clone(*prototype, parent);
}

Color ThemeColor(std::string_view name) {
    const auto color = Color::Parse(World::Get<Layouts>().ThemeValue(name));
    if (!color) throw LayoutError("The theme's value @" + std::string(name) + " is no colour");
    return *color;
}

}  // namespace Zorvala
