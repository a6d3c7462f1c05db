#pragma once

#include "Engine/Input/SwipeArea.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/ResourceList.h"

namespace Zorvala {

class AnimationUiWobbleScale;
class BaseAnimation;
class BattlePet;
class BattlePetIconsView;
class BattleRouletteView;
class BattleTitleAnimationView;
class CatchPityView;
class HpBarView;
class PetNameView;
class PetViewUi;
class Text;
enum class BattlePhase;

/// The display over a battle. It holds no battle state: the battle controller shows, hides and binds all of it but the
/// menu and the element chart.
class PageBattle : public ZorvalaPage<> {
public:
    /// From the end of the catch controls' coming in until the throw is taken: taps and swipes throw.
    bool IsTakingThrows() const { return _checkSwipe; }
    /// Takes the throw's angle in degrees, and the type id of the chosen catcher or 0.
    using ThrowCallback = Callback<void(float, int)>;

    /// The angles that count as a throw; 90 is straight.
    static constexpr float kLeastThrowAngle = 45;
    static constexpr float kMostThrowAngle = 135;
    static float RandomThrowAngle();

    const Ref<BattleTitleAnimationView>& TitleAnimationView() const { return _titleAnimationView; }
    const Ref<Zorvala::BattleRouletteView>& BattleRouletteView() const { return _battleRouletteView; }
    /// The player's pet beside its health, which the battle animates with the pet on the stage.
    const Ref<PetViewUi>& PlayerPetViewUi() const { return _playerPetViewUi; }

    void SetOpponentPetUi(const Ref<BattlePet>& pet);
    void SetPlayerPetUi(const Ref<BattlePet>& pet);
    void SetPetUi(const Ref<BattlePet>& pet, bool isPlayer);
    void ShowPetSprite(bool show);
    void SetOpponentBattleIcon(const Ref<BattlePet>& pet);
    void SetPlayerBattleIcon(const Ref<BattlePet>& pet);
    void ShowOpponentHpBar();
    void HideOpponentHpBar();
    void ShowPlayerHpBar();
    void HidePlayerHpBar();

    void SetTurnCount(int turnCount, int maxCount);
    void SetTurnCountEmpty();

    void ShowSelectPetButton(Callback<> callback);
    void HideSelectPetButton();
    void ShowStartButton(Callback<> startCallback, Callback<> reselectCallback);
    void HideStartButton();
    void ShowMenu(bool show);
    void HideElementChart();
    void SetAutoClick(Callback<> callback);
    void SetAuto(bool isAuto) { _autoOnVisual->SetActive(isAuto); }
    void ShowMultiplier(int multiplier);
    // The auto switch and the pet choice stay as they are in every kind of battle; these leave them so.
    void ShowAuto(bool /*show*/) {}
    void HideSelectButton() {}
    void HideAutoButton() {}

    Task<> ShowAttackUi(Callback<> callback);
    Task<> ShowDefendUi(Callback<> callback);
    Task<> ShowDisabledUi();
    void HideAttackButton();
    void HideDefendButton();
    void HideAttackUi() { HideTurnUi(_attackButton); }
    void HideDefendUi() { HideTurnUi(_defendButton); }

    Task<> ShowCatchUi(ThrowCallback callback, float pityChance);
    void SetPityChance(float pityChance);
    void SetTargetingPosition(Vec3 worldPosition);
    void HideCatchUi();
    /// From here on no throw is reported.
    void ClearCatchClick();

    void DeclareFields(Fields& fields) override;
    void TransitInEnded() override;

    /// What the tutorial points at.
    Ref<Node> OpponentInfoPanelRect, ElementalChartRect, SelectPetButtonRect, StartBattleRect, RoundLeftRect,
        AttackButtonRect, DefendButtonRect, CatchAreaRect, CatchButtonRect, ItemButtonRect, PityBarRect;

private:
    /// The health and effects of one pet.
    struct Fighter {
        void DeclareFields(Fields& fields);

        Ref<BaseAnimation> Animation;
        Ref<HpBarView> HpBar;
        Ref<BattlePetIconsView> Icons;
    };

    void OnCreate() override;

    Task<> ShowTurnUi(Ref<ZorvalaButton> button, BattlePhase phase, Callback<> callback);
    void HideTurnUi(const Ref<ZorvalaButton>& button);
    Task<> ShowWheel(BattlePhase phase);

    void OnCatchClicked();
    void Swiped(Swipe swipe);
    void OnCatchItemClicked();

    Task<> MenuButtonClicked();
    void ExitButtonClicked();

    Ref<ZorvalaButton> _menuButton, _elementalChartButton, _autoButton;
    Ref<ZorvalaButton> _selectPetButton, _startBattleButton, _reselectPetButton;
    Ref<ZorvalaButton> _attackButton, _defendButton, _catchButton, _catcherItemButton;
    Fighter _opponent, _player;
    Ref<PetNameView> _opponentPetNameView;
    Ref<PetViewUi> _playerPetViewUi;
    Ref<CatchPityView> _catchPityView;
    Ref<BaseAnimation> _elementalChart;
    Ref<Text> _turnCount;
    Ref<AnimationUiWobbleScale> _turnCountWobble;
    Ref<BattleTitleAnimationView> _titleAnimationView;
    Ref<Zorvala::BattleRouletteView> _battleRouletteView;
    Ref<BaseAnimation> _rouletteTransition;
    Ref<BaseAnimation> _catchTargeting;
    Ref<SwipeArea> _catchArea;
    Ref<Node> _autoOnVisual;
    Ref<Node> _multiplierHolder;
    Ref<Text> _multiplierLabel;
    float _spinSpeed = 0;

    bool _menuOpened = false;
    bool _checkSwipe = false;
    ThrowCallback _swipeCallback;
};

}  // namespace Zorvala
