#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/DebugPanel/OptionsRegistry.h"

namespace Zorvala {

class ZorvalaButton;

/// The screen of the options registry, and the tab at the screen's edge that opens it. It is no page, so that it stays
/// within reach above the blockers and leaves the page stack as the game made it.
class DebugPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Open();
    void Close();
    void AddCategory(const std::string& name, const std::vector<DebugOption>& options);
    void Bind(const Ref<Node>& cell, const DebugAction& action);
    void Bind(const Ref<Node>& cell, const DebugValue<bool>& value);
    void Bind(const Ref<Node>& cell, const DebugValue<int>& value);

    Ref<ZorvalaButton> _openButton;
    Ref<ZorvalaButton> _closeButton;
    Ref<Node> _screen;
    Ref<Node> _categoryPrefab;
    /// One for each kind of control, in the order of DebugOption's.
    std::vector<Ref<Node>> _cellPrefabs;
    std::vector<Ref<Node>> _categories;
};

}  // namespace Zorvala
