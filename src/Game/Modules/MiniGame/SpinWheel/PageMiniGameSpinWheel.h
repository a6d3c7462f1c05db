/*
 * Declares the page that ties the wheel, the pin and the reveal together. A spin reads its target
 * from _grantedResources at _currentIndex, while _isSpinning keeps a second one from starting.
 */
#pragma once

#include "Game/Modules/MiniGame/PrizeMiniGame.h"
#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelView.h"

namespace Zorvala {

class ParticleEmitter;
class PinPhysicController;

/// The prize wheel: one spin for each item that the roll granted.
class PageMiniGameSpinWheel : public PrizeMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

    Task<> OnSpinClickedAsync();
    /// Only turns the wheel to that slice.
    void TestSpin(int index) { SpinTo(index); }

private:
    void OnCreate() override;

    // Item is what the reveal presents, Slice is where the wheel stops for it.
    struct Grant {
        SGachaItem Item;
        WheelPrize Slice;
    };

    void FillWheel();
    void AddSlice(const std::string& resourceText);
    WheelPrize FindSlice(const std::string& resourceText) const;
    void AddFillers();
    // Falls to 0 after the last grant is taken, which happens at the start of its spin and not at
    // the reveal.
    int SpinsLeft() const { return static_cast<int>(_grantedResources.size()) - _currentIndex; }
    int StarsStillHidden() const;
    void ShowSpinCount();
    void SpinTo(int index);
    Task<> BlinkAsync();

    Ref<MiniGameSpinWheelView> _spinWheelView;
    Ref<PinPhysicController> _pinPhysicController;
    Ref<ZorvalaButton> _spinButton;
    Ref<Text> _spinCountLabel;
    Ref<ParticleEmitter> _spinEndVfx;
    Ref<Node> _lights;
    Ref<FeedbackPlayer> _sfxSpinClicked, _sfxBlink, _sfxShowReward;
    // _blinkDuration is in milliseconds, unlike _spinDuration below, which is in seconds.
    int _numRotation = 0, _nailSubDivider = 1, _minSlice = 0, _numBlinkBlinksAfterSpin = 0, _blinkDuration = 0;
    float _spinDuration = 0, _spinPadding = 0;
    Curve _spinEasing = Ease::OutCubic;

    // Pool slices in pool order, then the fillers.
    std::vector<WheelPrize> _allResources;
    std::vector<Grant> _grantedResources;
    // The next grant to spin for, and so also the number of spins taken.
    int _currentIndex = 0;
    bool _isSpinning = false;
};

}  // namespace Zorvala
