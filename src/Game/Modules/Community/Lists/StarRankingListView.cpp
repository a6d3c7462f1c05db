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
    fields.Required("avatarView", _avatarView);
    fields.Required("nameLabel", _nameLabel);
    fields.Required("rankLabel", _rankLabel);
    fields.Required("starCountLabel", _starCountLabel);
    fields.Required("highlight", _highlight);
}

void StarRankingListItemView::UpdateViews(int index, const Ref<InstanceStarRanking>& model) {
    if (model) {
        const SStarRankingUser& user = model->SStarRankingUser();
        _avatarView->SetAvatar(model->AvatarId());
        _avatarView->SetFrame(model->FrameId());
        _avatarView->SetBackground(model->BackgroundId());
        _nameLabel->SetText(user.DisplayName);
        _rankLabel->SetText(Format("{0}", user.Ranking));
        _starCountLabel->SetText(Format("{0}", user.TotalStars));
        _highlight->SetActive(AccountManager::Instance().IsUser(user.Uid));
    }
    VantorScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
