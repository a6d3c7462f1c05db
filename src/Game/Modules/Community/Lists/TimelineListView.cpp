/*
 * Lists the attacks and steals that other players made against this one. RefreshAsync fetches the
 * records, drops those not worth showing, and gives the rest first to the SocialManager and then
 * to the list. Each cell turns its record into a name, an avatar, an icon, a sentence and an age.
 * Two flags shared between calls keep refreshes from overlapping and from repeating once one has
 * ended.
 */
#include "Game/Modules/Community/Lists/TimelineListView.h"

#include "Base/Format.h"
#include "Base/ScopeGuard.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"

namespace Zorvala {
namespace {

// These are positions in _typeSprites, so the layout has to list the attack sprite first and the
// steal sprite second.
constexpr size_t kAttackSprite = 0;
constexpr size_t kStealSprite = 1;

/// None for a kind of game that is neither an attack nor a steal.
std::optional<std::string> Describe(const InstanceMiniGame& record) {
    const SMiniGame& game = record.SMiniGame();
    if (record.MiniGameType() == MiniGameType::Steal) return Format("Stole {0:N0} gold from you!", game.TotalGold);
    if (record.MiniGameType() != MiniGameType::Attack) return std::nullopt;
    // A shield means that the attacker lost; without one the player lost a life.
    return game.HasShield ? "Attack you and lose!" : "Attack you and Win! You lose 1 life!";
}

}  // namespace

ZORVALA_COMPONENT(TimelineListItemView);
ZORVALA_COMPONENT(TimelineListView);

void TimelineListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("avatar", _avatar);
    fields.Required("nameLabel", _nameLabel);
    fields.Required("descLabel", _descLabel);
    fields.Required("timeStamp", _timeStamp);
    fields.Required("typeIcon", _typeIcon);
    fields.Required("typeSprites", _typeSprites);
}

void TimelineListItemView::UpdateViews(int index, const Ref<InstanceMiniGame>& model) {
    if (model) {
        const Ref<InstanceProfile> attacker = model->Attacker();
        const MiniGameType type = model->MiniGameType();
        _nameLabel->SetText(attacker ? attacker->DisplayName() : "");
        _avatar->SetUi(attacker);
        // Any other kind gets the list's size, an index just past the end, so the test below picks
        // no sprite. With two sprites, an attack gives 0, a steal 1 and anything else 2. The test
        // also covers a list that is too short.
        const size_t kind = type == MiniGameType::Steal    ? kStealSprite
                            : type == MiniGameType::Attack ? kAttackSprite
                                                           : _typeSprites.size();
        _typeIcon->SetSprite(kind < _typeSprites.size() ? _typeSprites[kind] : nullptr);
        // Has to follow SetSprite, since the size comes from the sprite just set.
        _typeIcon->SetNativeSize();
        _timeStamp->SetText(TimeAgo(model->SMiniGame().CreatedAt));
        if (const auto description = Describe(*model)) _descLabel->SetText(*description);
    }
    VantorScrollListItemView::UpdateViews(index, model);
}

void TimelineListView::DeclareFields(Fields& fields) {
    VantorScrollListView::DeclareFields(fields);
    fields.Required("emptyLabel", _emptyLabel);
}

Task<> TimelineListView::RefreshAsync() {
    if (_isRefreshing || _refreshed) co_return;
    const ScopeGuard refreshing = RaiseFlag(_isRefreshing);
    // Guards end in reverse order, so _refreshed is set before _isRefreshing is lowered and no
    // call can start in between. This happens on the early returns below too.
    const ScopeGuard refreshed([this] { _refreshed = true; });
    const bool isUnlocked = FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::Social);
    _emptyLabel->SetActive(!isUnlocked);
    if (!isUnlocked) co_return;
    const auto records = co_await AskServer("RefreshAsync", &APIManager::GetTimelineRecordsAsync);
    if (!records) co_return;

    std::vector<Ref<InstanceMiniGame>> activities;
    for (const SMiniGame& record : *records) {
        const auto activity = MakeRef<InstanceMiniGame>(record);
        // Steals that took no gold are left out, while attacks stay whatever their gold.
        if (activity->MiniGameType() != MiniGameType::Steal || record.TotalGold != 0) activities.push_back(activity);
    }
    SocialManager::Instance().UpdateTimelineActivities(activities);
    // Read before the move below, after which the vector's content can't be relied on. The
    // SocialManager is given the activities earlier for the same reason.
    const bool quiet = activities.empty();
    SetData(std::move(activities));
    _emptyLabel->SetActive(quiet);
    // Reached only when the server answered, so a locked feature or a failed call doesn't count as
    // viewing.
    SocialManager::Instance().ActivityViewed();
}

}  // namespace Zorvala
