#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/InstanceMiniGame.h"

namespace Zorvala {

class BaseAnimation;
class FeedbackPlayer;

struct PageMiniGameParam : ZorvalaPageParam<> {
    Ref<InstanceMiniGame> Data;
    /// The game plays itself, while the switch AutoMiniGame is on.
    bool AutoClose = false;
    /// Handed on to the reward pages, which give it back; -1 when none is held.
    int TopMenuUpdatePauseId = -1;
};

/// The base of every mini game: a white cover that fades once the game is ready, and the game's own music.
class PageMiniGame : public ZorvalaPage<PageMiniGameParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;
    void TransitOutStarted() override;

protected:
    const Ref<InstanceMiniGame>& MiniGame() const { return Data().Data; }
    const SMiniGame& Record() const { return MiniGame()->SMiniGame(); }
    bool IsAutoPlay() const;
    /// Under automatic play, makes that move after the delay, unless the page has closed by then.
    void AutoPlayAfter(int milliseconds, Callback<> move);
    /// Cheers once that reward page is in, and ends when it has left.
    Task<> CelebrateAsync(PageHandle rewardPage);

private:
    Task<> MoveLaterAsync(int milliseconds, Callback<> move);

    Ref<BaseAnimation> _whiteFade;
    Ref<FeedbackPlayer> _bgm;
    Ref<FeedbackPlayer> _sfxCheer;
};

}  // namespace Zorvala
