/*
 * Fights two species against each other as often as the count field asks, then writes the wins,
 * draws and average turns to the log and the page. A press of the simulate button reads the three
 * fields, builds a fighter from each pet field and awaits the battles one after another. If a
 * field cannot be used, the press does nothing and the last result stays.
 */
#include "Game/Modules/Battle/Pages/PageBattleSimulator.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/GenericDialogue/InputFieldView.h"
#include "Game/Data/InstancePet.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

namespace {

/// None unless the field holds the id of a species.
Ref<BattlePet> FighterFrom(const InputFieldView& field, int index) {
    const std::optional<int> petId = ParseInt(field.InputValue());
    if (!petId || !DPet::GetEntityByKeyPetId(*petId)) return nullptr;

    const auto pet = MakeRef<InstancePet>(*petId, 1, 1);
    // Both fighters are raised to their maximum level, whatever pets the player owns.
    pet->LocalSetMaxLevel();
    return MakeRef<BattlePet>(pet, index);
}

}  // namespace

ZORVALA_COMPONENT(PageBattleSimulator);

void PageBattleSimulator::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("simulateButton", _simulateButton);
    fields.Required("pet1", _pet1InputField);
    fields.Required("pet2", _pet2InputField);
    fields.Required("count", _countInputField);
    fields.Required("result", _resultText);
}

void PageBattleSimulator::OnCreate() {
    _closeButton->OnClick(this, &PageBattleSimulator::ClosePage);
    _simulateButton->OnClickAsync(this, &PageBattleSimulator::SimulateAsync);
}

Task<> PageBattleSimulator::SimulateAsync() {
    const std::optional<int> count = ParseInt(_countInputField->InputValue());
    const Ref<BattlePet> pet1 = FighterFrom(*_pet1InputField, 1);
    const Ref<BattlePet> pet2 = FighterFrom(*_pet2InputField, 2);
    if (!count || !pet1 || !pet2) co_return;

    int pet1Wins = 0, pet2Wins = 0, draws = 0;
    int64_t turns = 0;
    for (int fight = 0; fight < *count; ++fight) {
        const auto record = co_await ServerCombatManager::SimulateBattle(ServerCombatManager::InitBattle(pet1, pet2));
        turns += record->TurnCount;
        // Pet 1 is checked first, so if both are dead the win goes to pet 2. A draw means that
        // neither died.
        ++(record->BattlePetPlayer->IsDead() ? pet2Wins : record->BattlePetOpponent->IsDead() ? pet1Wins : draws);
    }

    // Whole-number division drops the fraction: 20 turns in 3 fights give 6. A count of zero or
    // less runs no fight and must not become the divisor.
    const int64_t averageTurns = *count > 0 ? turns / *count : 0;
    MainAppLog::Log(Format("Pet1:{0} Pet2:{1} Draw:{2} Turn:{3}", pet1Wins, pet2Wins, draws, averageTurns));
    _resultText->SetText(
        Format("Pet1:{0}\r\nPet2:{1}\r\nDraw:{2}\r\nTurn:{3}", pet1Wins, pet2Wins, draws, averageTurns));
}

}  // namespace Zorvala
