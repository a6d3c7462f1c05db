#pragma once

#include "Game/Common/Views/ZorvalaResourceIconGridListView.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class PageResourceSelection;
class Text;

struct PageResourceSelectionParam : ZorvalaPageParam<> {
    std::string Title;
    std::string Info;
    std::string ButtonLabel = "Confirm";
    ResourceList Resources;
    int MaxSelectionCount = 1;
    /// At the limit a new pick drops the oldest one, in place of being refused.
    bool AutoDeselect = true;
    /// Selected when the page opens, as the oldest picks. Compared as objects: one that is not among `Resources` has no
    /// cell, yet counts towards the limit until an automatic deselection drops it.
    ResourceList SelectedResources;
    bool ShowCloseButton = false;
    /// Reads the selection, which may be empty, and closes the page.
    Callback<void(Ref<PageResourceSelection>)> ConfirmCallback;
};

/// Lets the player pick some of a list of resources.
class PageResourceSelection : public ZorvalaPage<PageResourceSelectionParam> {
public:
    /// Oldest first.
    const ResourceList& SelectedResources() const { return _selectedResources; }
    const Ref<ZorvalaButton>& ConfirmButton() const { return _confirmButton; }
    /// The cell of the first such resource; none when there is none, or it is out of sight.
    Ref<ZorvalaResourceIconGridListItemView> GetResourceRectIfVisible(ResourceType resourceType, int typeId) const;

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void OnIconClicked(const Ref<ZorvalaResourceIconGridListItemView>& cell);
    void Toggle(const Ref<InstanceResource>& resource);
    void MarkSelection();

    Ref<ZorvalaButton> _confirmButton, _closeButton;
    Ref<Text> _titleLabel, _infoLabel;
    Ref<ZorvalaResourceIconGridListView> _gridListView;
    std::vector<ResourceModel> _currentModels;
    ResourceList _selectedResources;
};

}  // namespace Zorvala
