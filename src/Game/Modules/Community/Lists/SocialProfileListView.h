/*
 * Shows players' cards in a scrolling list and reports a tap on a like button as an event that
 * carries the tapped cell.
 */
#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Community/ProfileInfoView.h"

namespace Zorvala {

/// A player's card with a like button.
class SocialProfileListItemView : public VantorScrollListItemView<Ref<InstanceProfile>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceProfile>& model) override {
        // With a null model the card keeps its last content, and only the base is updated.
        if (model) _profileInfoView->SetUi(model);
        VantorScrollListItemView::UpdateViews(index, model);
    }
    void DeclareFields(Fields& fields) override {
        VantorScrollListItemView::DeclareFields(fields);
        fields.Required("profileInfoView", _profileInfoView);
        fields.Required("likeButton", LikeButton);
    }

    // Public because the list, not the cell, binds the click.
    Ref<ZorvalaButton> LikeButton;

private:
    Ref<ProfileInfoView> _profileInfoView;
};

/// Players who can be liked or visited.
class SocialProfileListView : public VantorScrollListView<Ref<InstanceProfile>, SocialProfileListItemView> {
public:
    Event<Ref<SocialProfileListItemView>> LikeClickedEvt;

protected:
    void InitViewHolder(VantorScrollListItemBase& holder) override {
        VantorScrollListView::InitViewHolder(holder);
        const Ref<SocialProfileListItemView> view = ViewOf(holder);
        // Bound once as the holder is set up, not for each model. Listeners get the cell and find
        // in it the profile shown at the time of the click.
        view->LikeButton->OnClick(this, [this, view] { LikeClickedEvt(view); });
    }
};

}  // namespace Zorvala
