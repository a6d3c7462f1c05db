#pragma once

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

    Ref<Node> _headerPanel;
};

}  // namespace Zorvala
