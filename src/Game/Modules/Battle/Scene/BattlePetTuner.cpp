/*
 * Runs a debug panel that adjusts the size and placement of the opponent's pet while the game
 * runs. ChangeOpponentPet copies a table row into the working values, the adjuster buttons change
 * those values, and SetScaleAndBound shows the result at once. Only SaveAndNext writes them back
 * to the table; stepping to another pet without it drops the changes.
 */
#include "Game/Modules/Battle/Scene/BattlePetTuner.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Game/Runtime/Ui/VantorButton.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

namespace {

constexpr float kHundredths = 100;

}  // namespace

ZORVALA_COMPONENT(BattlePetTuner);

void BattlePetTuner::NextPet() {
    // Ids may have gaps: from pet 3, with 7 as the next row, this goes to 7. At the last pet
    // nothing happens.
    const auto later = DPet::FindEntities([this](const DPet* row) { return row->IPetId() > _petId; });
    if (!later.empty()) ChangeOpponentPet(std::ranges::min(later, {}, &DPet::IPetId)->IPetId());
}

void BattlePetTuner::PreviousPet() {
    const auto earlier = DPet::FindEntities([this](const DPet* row) { return row->IPetId() < _petId; });
    if (!earlier.empty()) ChangeOpponentPet(std::ranges::max(earlier, {}, &DPet::IPetId)->IPetId());
}

void BattlePetTuner::SaveAndNext() {
    // Saving must come before NextPet, which overwrites the working values with those of the next
    // row. The last pet is saved too, though there is none to move to.
    SetPetSetting();
    Database::Load(Database::Save());
    NextPet();
}

void BattlePetTuner::ShowGuide() {
    for (const Ref<Node>& guide : _guideObjects) guide->SetActive(true);
}

void BattlePetTuner::DeclareFields(Fields& fields) {
    fields.Required("opponentPetView", _opponentPetView);
    fields.Required("guideObjects", _guideObjects);
    fields.Required("openButton", _openButton);
    fields.Required("previousButton", _previousButton);
    fields.Required("nextButton", _nextButton);
    fields.Required("saveButton", _saveButton);
    fields.Required("scaleRow", _scaleRow);
    fields.Required("centerRow", _centerRow);
    fields.Required("topRow", _topRow);
    fields.Required("floorRow", _floorRow);
    fields.Required("readout", _readout);
}

void BattlePetTuner::OnCreate() {
    // Without a configuration the panel stays hidden as well.
    SetActive(MainApp::AppConfig() && MainApp::AppConfig()->EnableDebugConsole);
    _openButton->OnClick(this, &BattlePetTuner::ShowGuide);
    _previousButton->OnClick(this, &BattlePetTuner::PreviousPet);
    _nextButton->OnClick(this, &BattlePetTuner::NextPet);
    _saveButton->OnClick(this, &BattlePetTuner::SaveAndNext);
    BindAdjusters(_scaleRow, &BattlePetTuner::_petScale, 0.05f, 0.1f);
    BindAdjusters(_centerRow, &BattlePetTuner::_petCenterBound, 0.01f, 0.04f);
    BindAdjusters(_topRow, &BattlePetTuner::_petTopBound, 0.01f, 0.04f);
    BindAdjusters(_floorRow, &BattlePetTuner::_petFloorOffset, 0.01f, 0.04f);
}

// Binds the four buttons of a row to one value, chosen by member pointer so that a single method
// serves all the rows. In child order they must be large down, small down, small up and large up;
// with fewer than four, at() throws.
void BattlePetTuner::BindAdjusters(const Ref<Node>& row, float BattlePetTuner::* value, float smallStep,
                                   float largeStep) {
    const auto buttons = row->GetComponentsInChildren<VantorButton>(true);
    size_t index = 0;
    for (const float step : {-largeStep, -smallStep, smallStep, largeStep}) {
        buttons.at(index++)->OnClick(this, [this, value, step] {
            // Rounding to two decimals stops float errors from building up over many clicks: 1.1
            // plus 0.05 becomes 115 hundredths, then 1.15.
            this->*value = RoundToInt((this->*value + step) * kHundredths) / kHundredths;
            SetScaleAndBound();
        });
    }
}

void BattlePetTuner::ChangeOpponentPet(int petId) {
    // The id must belong to an existing row, as the row is used unchecked; NextPet and PreviousPet
    // take theirs from rows they found.
    const DPet* row = DPet::GetEntityByKeyPetId(petId);
    _petId = petId;
    _petScale = row->FScale();
    _petTopBound = row->FTopBound();
    _petCenterBound = row->FCenterPoint();
    _petFloorOffset = row->FFloorVerticalOffset();
    // The panel also works without a battle. When there is one, it changes the pet first, so the
    // new values are applied after the swap.
    if (const auto battle = BattleController::Instance()) battle->ChangeOpponentPet(petId);
    SetScaleAndBound();
}

void BattlePetTuner::SetScaleAndBound() {
    // The view takes the top bound before the centre, while the readout lists the centre first.
    _opponentPetView->SetScaleAndBound(_petScale, _petTopBound, _petCenterBound, _petFloorOffset);
    _readout->SetText(Format("Pet {0}: scale {1}, centre {2}, top {3}, floor {4}", _petId, _petScale, _petCenterBound,
                             _petTopBound, _petFloorOffset));
}

void BattlePetTuner::SetPetSetting() const {
    // Before the first species is chosen there is no row to write to.
    const DPet* row = DPet::GetEntityByKeyPetId(_petId);
    if (!row) return;
    Database::SetValue(row, DPet::Names::FScale, _petScale);
    Database::SetValue(row, DPet::Names::FTopBound, _petTopBound);
    Database::SetValue(row, DPet::Names::FCenterPoint, _petCenterBound);
    Database::SetValue(row, DPet::Names::FFloorVerticalOffset, _petFloorOffset);
}

}  // namespace Zorvala
