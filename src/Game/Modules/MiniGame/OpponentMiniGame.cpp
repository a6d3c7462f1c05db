/*
 * Opens a mini game with the other player's name and avatar, and ends it with the gold page. The
 * name is set as the transition starts; the avatar and then the stage load before the base
 * transition fades the white cover. A derived game loads its own content in LoadStageAsync and
 * calls FinishAsync last, since that closes the page.
 */
#include "Game/Modules/MiniGame/OpponentMiniGame.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/MiniGame/PageMiniGameCoinResult.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {
namespace {

constexpr const char* kUnknownOpponent = "Mystery Trainer";

}  // namespace

void OpponentMiniGame::DeclareFields(Fields& fields) {
    PageMiniGame::DeclareFields(fields);
    fields.Required("avatarView", _avatarView);
    fields.Required("displayName", _displayName);
    fields.Required("userBar", _userBar);
}

void OpponentMiniGame::TransitInStarted() {
    PageMiniGame::TransitInStarted();
    const Ref<InstanceProfile> opponent = MiniGame()->Attacker();
    _displayName->SetText(opponent ? opponent->DisplayName() : kUnknownOpponent);
}

Task<> OpponentMiniGame::TransitInAsync() {
    co_await _avatarView->SetUiAsync(MiniGame()->Attacker());
    co_await LoadStageAsync();
    // Not awaited, so the bar comes in while the base transition runs.
    _userBar->TransitInAsync().Forget();
    co_await PageMiniGame::TransitInAsync();
}

Task<> OpponentMiniGame::FinishAsync(int totalGold, Bonuses bonuses) {
    // The roll line is listed even at 1, as x1; the others need a value above 0. Roll 3 and Star
    // 1.5 with the rest at 0 give two lines, x3 and x1.5.
    std::vector<MultiplierPairing> lines{{"Roll Boost", static_cast<float>(bonuses.Roll), "x"}};
    if (bonuses.Star > 0) lines.push_back({"Star Boost", bonuses.Star, "x"});
    if (bonuses.Victory > 0) lines.push_back({"Victory Bonus", bonuses.Victory, "x"});
    if (bonuses.Tap > 0) lines.push_back({"Tap Bonus", bonuses.Tap, "x"});

    const PageHandle result =
        PageManager::Instance().OpenPage<PageMiniGameCoinResult>({.TotalCoin = totalGold,
                                                                  .MiniGame = MiniGame(),
                                                                  .MultiplierPairings = lines,
                                                                  .AutoClose = IsAutoPlay(),
                                                                  .HideAds = MiniGame()->FakeMiniGame()},
                                                                 PageLayer::Overlay);
    co_await PageManager::WaitUntilPageIsRemoved(result);
    ClosePage();
}

}  // namespace Zorvala
