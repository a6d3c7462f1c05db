#pragma once

#include <algorithm>

#include "Base/Text.h"
#include "Engine/Ui/ItemHolder.h"

namespace Zorvala {

/// The name of the header's node in a category grid's row template.
inline constexpr const char* kHeaderPanelName = "HeaderPanel";

/// One row of a category grid, which shows either cells or a category's header. A derived class finds its labels under
/// the header panel in CollectViews and writes them in ShowHeader, calling these in both.
template <class TCategory, class T>
class MyCellGroupViewsHolder : public RowHolder {
public:
    virtual void ShowHeader(const TCategory& category) { _headerPanel->SetActive(true); }
    virtual void ClearHeader() { _headerPanel->SetActive(false); }

protected:
    void CollectViews() override { _headerPanel = Root->Find(kHeaderPanelName); }
    /// The node at that path under the header panel, such as "Fit/Label": each name is a child of the one before it.
    /// None when a step is missing.
    Ref<Node> FindUnderHeader(std::string_view path) const {
        Ref<Node> node = _headerPanel;
        for (const std::string& name : Split(path, '/')) {
            const auto& children = node->Children();
            const auto child = std::ranges::find_if(children, [&](const Ref<Node>& it) { return it->Name() == name; });
            if (child == children.end()) return nullptr;
            node = *child;
        }
        return node;
    }

    Ref<Node> _headerPanel;
};

}  // namespace Zorvala
