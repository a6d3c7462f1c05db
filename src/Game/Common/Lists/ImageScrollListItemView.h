/*
 * Adds a picture and a selected state to the base item view, both taken from the model at each
 * update.
 */
#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorScrollListItemView.h"
#include "Game/Runtime/Ui/ISelectable.h"

namespace Zorvala {

/// An item view that shows its model's picture and selection. T is an ImageModel.
template <class T>
class ImageScrollListItemView : public VantorScrollListItemView<T> {
public:
    using VantorScrollListItemView<T>::UpdateViews;

    void UpdateViews(int index, const T& model) override {
        VantorScrollListItemView<T>::UpdateViews(index, model);
        // An empty cell has no model to set a picture, so the icon is left untouched.
        if (model && Icon) model->SetImage(Icon);
        // This runs for an empty cell too, so that a reused view drops the selection of its former
        // model.
        if (const auto button = this->Button.template As<ISelectable>())
            button->SetSelected(model && model->IsSelected);
    }

    void DeclareFields(Fields& fields) override {
        VantorScrollListItemView<T>::DeclareFields(fields);
        fields.Optional("icon", Icon);
    }

    Ref<Image> Icon;
};

}  // namespace Zorvala
