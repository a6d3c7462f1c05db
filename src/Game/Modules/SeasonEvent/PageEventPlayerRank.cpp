/*
 * Fills one leaderboard row from a ranking. Init sets the backings, medals and reward icons both
 * on and off, not just on, so the same row can be filled again with another ranking, as a
 * scrolling list does.
 */
#include "Game/Modules/SeasonEvent/PageEventPlayerRank.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceEventRanking.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Account/AccountManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageEventPlayerRank);

// Compares user ids. While there is no player, no ranking counts as the player's own.
bool PageEventPlayerRank::IsOwn(const Ref<InstanceEventRanking>& ranking) {
    const Ref<InstancePlayer> player = AccountManager::Instance().Player();
    return player && player->Uid() == ranking->Uid();
}

void PageEventPlayerRank::DeclareFields(Fields& fields) {
    fields.Required("backing", _backing);
    fields.Required("backingOthers", _backingOthers);
    fields.Required("rankBacking", _rankBacking);
    fields.Required("medalBackings", _medalBackings);
    fields.Required("txtRank", _txtRank);
    fields.Required("txtName", _txtName);
    fields.Required("icons", _icons);
    fields.Optional("eventPointIcon", _eventPointIcon);
    fields.Optional("avatarView", _avatarView);
}

void PageEventPlayerRank::Init(const Ref<InstanceEventRanking>& ranking) {
    _backing->SetActive(IsOwn(ranking));
    _backingOthers->SetActive(!IsOwn(ranking));

    const int64_t place = ranking->Ranking();
    // The medals decide where the plain backing starts. With three of them, place 3 lights the
    // third medal and hides the plain backing; place 4 lights no medal and shows it.
    _rankBacking->SetActive(place > std::ssize(_medalBackings));
    for (int i = 0; i < std::ssize(_medalBackings); ++i) _medalBackings[i]->SetActive(place == i + 1);
    _txtRank->SetText(Format("{0:N0}", place));
    _txtName->SetText(ranking->DisplayName());
    if (_avatarView) _avatarView->SetUi(ranking->Profile());
    if (_eventPointIcon) {
        // The icon view takes a resource, so the bare number of points is wrapped in one of the
        // event's point type.
        _eventPointIcon->SetUi(InstanceResourceFactory::Create(
            ResourceType::EventMilestonePoints, ranking->EventMilestonePointTypeId(), ranking->Points()));
    }

    const ResourceList& rewards = ranking->Rewards();
    // Two rewards on four icons hide the last two; rewards beyond the number of icons are not
    // shown.
    for (size_t i = 0; i < _icons.size(); ++i) {
        _icons[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) _icons[i]->SetUi(rewards[i]);
    }
}

}  // namespace Zorvala
