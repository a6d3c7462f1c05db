#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class BattlePetView;
class Text;
class VantorButton;

/// A developer's tool, shown with the debug panel: tunes how each species is scaled and placed, on the opponent's view.
/// What it saves lasts until the game ends.
class BattlePetTuner : public Component {
public:
    /// Each does nothing past the end of the table.
    void NextPet();
    void PreviousPet();
    void SaveAndNext();
    void ShowGuide();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void BindAdjusters(const Ref<Node>& row, float BattlePetTuner::* value, float smallStep, float largeStep);
    void ChangeOpponentPet(int petId);
    void SetScaleAndBound();
    void SetPetSetting() const;

    Ref<BattlePetView> _opponentPetView;
    std::vector<Ref<Node>> _guideObjects;
    Ref<VantorButton> _openButton, _previousButton, _nextButton, _saveButton;
    /// Each holds four buttons, from the large step down to the large step up.
    Ref<Node> _scaleRow, _centerRow, _topRow, _floorRow;
    Ref<Text> _readout;

    int _petId = 0;
    float _petScale = 1;
    float _petTopBound = 0;
    float _petCenterBound = 0;
    float _petFloorOffset = 0;
};

}  // namespace Zorvala
