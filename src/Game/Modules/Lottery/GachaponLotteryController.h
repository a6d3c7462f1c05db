#pragma once

#include "Game/Modules/Gachapon/GachaponBaseController.h"

namespace Zorvala {

class InstanceLuckyBall;
struct SUserLuckyBall;

/// The lottery page's machine. A roll is paid with an ad while today's last, else with a lottery token.
class GachaponLotteryController : public GachaponBaseController {
public:
    Task<> SetGachapon(Ref<InstanceGachapon> gachapon);

    void DeclareFields(Fields& fields) override;

    Event<Ref<InstanceLuckyBall>> NewLuckyBallEvt;

private:
    bool InvalidHold(bool holdOnly, bool& canRoll) override;
    Task<> DoApiSummon(int multiplier, int topMenuUpdatePauseId) override;
    /// False, after telling the player why, when the roll is not paid for.
    Task<bool> PayAsync(bool useAds);
    void TakeLuckyBall(const SUserLuckyBall& ball);

    Ref<ParticleEmitter> _rollButtonParticle;
};

}  // namespace Zorvala
