/*
 * Plays a match game whose outcome is settled before the first tap. DrawSequence shuffles three
 * copies of the prize with pairs of decoys into _openOrder, and each turned card takes the next
 * entry, whichever card it is. The game ends when no prize is left in the sequence; FinishAsync
 * then reveals it and closes the page. _lockClick lets one card turn at a time and stays raised
 * after the last.
 */
#include "Game/Modules/MiniGame/MatchThree/PageMiniGameMatchThree.h"

#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceGachaGroup.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/MiniGame/MatchThree/FlipResourceIconView.h"
#include "Game/Util/ListExtensions.h"

namespace Zorvala {
namespace {

constexpr int kCardsToWin = 3;
constexpr int kDecoys = 2;
constexpr int kAutoTurnDelayMs = 500;

// The amount counts too: 5 of a resource does not match 10 of the same kind.
bool IsSameResource(const InstanceResource& one, const InstanceResource& other) {
    return one.IsSameKindAs(other) && one.Quantity() == other.Quantity();
}

bool Holds(const InstanceGachaGroup& group, const InstanceResource& resource) {
    return std::ranges::any_of(group.Resources(), [&](const auto& each) { return IsSameResource(*each, resource); });
}

}  // namespace

ZORVALA_COMPONENT(PageMiniGameMatchThree);

void PageMiniGameMatchThree::DeclareFields(Fields& fields) {
    PrizeMiniGame::DeclareFields(fields);
    fields.Required("cards", _flipResourceIconViews);
    fields.Required("ballSprites", _ballSprites);
    fields.Required("sfxOpen", _sfxOpen);
}

void PageMiniGameMatchThree::TransitInStarted() {
    PrizeMiniGame::TransitInStarted();
    // Only the first resource of the record is the prize.
    if (!Record().Resources.empty())
        _grantedResource = InstanceResourceFactory::ParseResource(Record().Resources.front().Resource);
    if (_grantedResource) DrawSequence();
    if (_openOrder.empty()) return;
    // The cards take taps while the board is still coming in.
    for (const Ref<FlipResourceIconView>& card : _flipResourceIconViews) {
        card->Button->OnClickAsync(this, [this, card] { return OnCardClicked(card); });
    }
}

void PageMiniGameMatchThree::DrawSequence() {
    std::vector<Ref<InstanceGachaGroup>> groups = PoolGroups();
    // The prize's group and two decoy groups make three. Returning here leaves the sequence empty,
    // so no card takes taps and TransitInEnded goes straight to the prize.
    if (groups.size() <= kDecoys) {
        return MainAppLog::LogError("PageMiniGameMatchThree",
                                    "Pool has less than 3 groups which cannot be use for match three mini game");
    }
    const auto granted =
        std::ranges::find_if(groups, [this](const auto& group) { return Holds(*group, *_grantedResource); });
    if (granted != groups.end()) {
        _grantedGroup = *granted;
        // Taken out so that no decoy is drawn from the prize's own group.
        groups.erase(granted);
    }

    _openOrder.assign(kCardsToWin, _grantedResource);
    // Each decoy comes from a group of its own and goes in one copy short of a win. With both
    // drawn, the sequence has 3 + 2 + 2 = 7 entries, and the game lasts 3 to 7 turns. A null draw
    // adds no entries.
    for (int i = 0; i < kDecoys; ++i) {
        const Ref<InstanceGachaGroup> group = ListExtensions::RandomElement(groups);
        std::erase(groups, group);
        if (const auto decoy = ListExtensions::RandomElement(group->Resources()))
            _openOrder.insert(_openOrder.end(), kCardsToWin - 1, decoy);
    }
    ListExtensions::ShuffleList(_openOrder);
}

void PageMiniGameMatchThree::TransitInEnded() {
    PrizeMiniGame::TransitInEnded();
    // Without a sequence there is nothing to play, but the prize is the player's all the same. (A dealt board runs out
    // only once its game is over, and that keeps the cards locked.)
    if (_openOrder.empty() && !_lockClick) return FinishAsync().Forget();
    AutoPlayAfter(kAutoTurnDelayMs, {this, &PageMiniGameMatchThree::RandomClick});
}

Ref<InstanceResource> PageMiniGameMatchThree::GetNextResource() {
    // Must be checked by callers outside OnCardClicked, which turns cards only while a prize is
    // still to come.
    if (_openOrder.empty()) return nullptr;
    const Ref<InstanceResource> next = _openOrder.front();
    _openOrder.erase(_openOrder.begin());
    return next;
}

void PageMiniGameMatchThree::RandomClick() {
    if (_lockClick) return;
    std::vector<Ref<FlipResourceIconView>> faceDown = _flipResourceIconViews;
    std::erase_if(faceDown, [](const auto& card) { return card->Clicked; });
    if (!faceDown.empty()) OnCardClicked(ListExtensions::RandomElement(faceDown)).Forget();
}

Task<> PageMiniGameMatchThree::OnCardClicked(Ref<FlipResourceIconView> card) {
    if (_lockClick || card->Clicked) co_return;
    // Lowers the flag again when this method returns, unless dismissed. Taps during a turn are
    // dropped, not queued.
    ScopeGuard turning = RaiseFlag(_lockClick);
    card->Clicked = true;
    _sfxOpen->Play();
    card->PetIcon->SetAddressableImage(GetNextResource()->IconAddress128()).Forget();
    co_await card->FlipShow();

    // Counts what is left after this card's draw. For P A P B P A B, where P is the prize, the
    // fifth card takes the last P and the game ends with A and B never shown.
    if (std::ranges::count(_openOrder, _grantedResource) > 0)
        co_return AutoPlayAfter(kAutoTurnDelayMs, {this, &PageMiniGameMatchThree::RandomClick});

    // The game is over: the other cards stay locked while the page leaves.
    turning.Dismiss();
    co_await FinishAsync();
}

Task<> PageMiniGameMatchThree::FinishAsync() {
    std::optional<GachaponBallData> ball;
    // The group's index picks both the ball's sprite and its rarity. With no group, or an index
    // beyond the sprites, the prize is revealed without a ball.
    if (const int index = _grantedGroup ? _grantedGroup->GroupIndex() : -1;
        index >= 0 && index < std::ssize(_ballSprites))
        ball = {.Icon340 = _ballSprites[index], .BallRarity = static_cast<Rarity>(index)};

    // A prize was parsed only from a record with resources, so front() has an element here.
    // Without a prize the page simply closes.
    if (_grantedResource) co_await RevealAsync(Record().Resources.front(), ball);
    ClosePage();
}

}  // namespace Zorvala
