#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/VantorGridListView.h"

namespace Zorvala {

class Text;

/// A cell of the sample grid: an icon and its name.
class TemplateGridListItemView : public ImageScrollListItemView<ImageModel<std::string>> {
public:
    void UpdateViews(int index, const ImageModel<std::string>& data) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _label;
};

/// A sample grid of named icons, filled from its layout: the pattern for the game's own grids.
class TemplateGridListView : public VantorGridListView<ImageModel<std::string>, TemplateGridListItemView> {
public:
    /// The second one is selected.
    std::vector<ImageModel<std::string>> GetModels() const;
    void DeclareFields(Fields& fields) override;

    std::vector<std::string> TemplateNames;
    std::vector<Ref<Sprite>> TemplateIcons;

protected:
    void Start() override;
    void OnIconClicked(const Ref<TemplateGridListItemView>& view) override;
};

}  // namespace Zorvala
