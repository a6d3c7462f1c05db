#pragma once

#include "Game/Modules/MiniGame/MultiplierPairingView.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"

namespace Zorvala {

class AvatarView;

/// What the attack and the steal share: another player at the top, and the gold result page at the end.
class OpponentMiniGame : public PageMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;

protected:
    /// What the game loads under the cover once the opponent shows, before the cover lifts.
    virtual Task<> LoadStageAsync() { return {}; }

    /// A game leaves at 0 the bonuses that it did not earn.
    struct Bonuses {
        int Roll = 1;
        float Star = 0, Victory = 0, Tap = 0;
    };

    /// Shows the gold, then closes the game.
    Task<> FinishAsync(int totalGold, Bonuses bonuses);

private:
    Ref<AvatarView> _avatarView;
    Ref<Text> _displayName;
    Ref<BaseAnimation> _userBar;
};

}  // namespace Zorvala
