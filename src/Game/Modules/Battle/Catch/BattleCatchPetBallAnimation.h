#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Modules/Battle/Scene/TransformData.h"

namespace Zorvala {

class BattleCamera;
class BattleCatchBallView;
class BattlePetView;
class FeedbackPlayer;
class PageBattle;

/// Shows a catch that has been decided: the ball flies, draws the pet in, falls, wobbles, and stays shut or bursts.
class BattleCatchPetBallAnimation : public Component {
public:
    /// Cancelled when the scene is left.
    Task<> DoCatchAnimationAsync(int ballRarity, Ref<PageBattle> pageBattle, bool success, std::string ballSprite,
                                 Ref<FeedbackPlayer> beamSfx, Ref<FeedbackPlayer> shineSfx, float swipeAngle);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    void LiftPet();
    /// The shadow's alpha, when the pet has a shadow.
    Tween FadeShadow(float from, float to, float seconds, Ease ease) const;
    Task<> DrawPetInAsync(Ref<FeedbackPlayer> beamSfx, Ref<FeedbackPlayer> shineSfx);
    Task<> DropAndShakeAsync(bool success);
    Task<> ReleasePetAsync();

    TransformData _petOriginalTransform;
    Ref<BattlePetView> _opponentPetView;
    Ref<BattleCatchBallView> _catchBall;
    Ref<BattleCamera> _battleCamera;
};

}  // namespace Zorvala
