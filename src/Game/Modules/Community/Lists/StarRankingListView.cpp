/*
 * Fills one entry of a star ranking from its model and marks the player's own. Layouts may leave
 * parts out, so each part is tested before it is used.
 */
#include "Game/Modules/Community/Lists/StarRankingListView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Modules/Account/AccountManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(StarRankingListItemView);
ZORVALA_COMPONENT(StarRankingListView);

void StarRankingListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    // A part that the layout lacks leaves its reference null, which UpdateViews relies on.
    fields.Optional("avatarView", _avatarView);
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("rankLabel", _rankLabel);
    fields.Optional("starCountLabel", _starCountLabel);
    fields.Optional("highlight", _highlight);
}

void StarRankingListItemView::UpdateViews(int index, const Ref<InstanceStarRanking>& model) {
    if (model) {
        const SStarRankingUser& user = model->SStarRankingUser();
        if (_avatarView) {
            _avatarView->SetAvatar(model->AvatarId());
            _avatarView->SetFrame(model->FrameId());
            _avatarView->SetBackground(model->BackgroundId());
        }
        if (_nameLabel) _nameLabel->SetText(user.DisplayName);
        if (_rankLabel) _rankLabel->SetText(Format("{0}", user.Ranking));
        if (_starCountLabel) _starCountLabel->SetText(Format("{0}", user.TotalStars));
        // Set on each update with a model, to on or off, so that a reused row doesn't carry the
        // mark over to another player.
        if (_highlight) _highlight->SetActive(AccountManager::Instance().IsUser(user.Uid));
    }
    VantorScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
