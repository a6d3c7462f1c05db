/*
 * Settles a catch and prices its retries. The two server calls pass their answer through
 * TakeAnswer, and a good answer or a preset outcome ends in AddCatch, which stores it in the
 * record and appends the step. A retry reads the Uid of the stored outcome, so a catch must have
 * succeeded in reaching the record first.
 */
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/RequireRow.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DCatchRetryCost.h"

namespace Zorvala {

namespace {

void AddCatch(BattleRecord& record, const SCatch& outcome) {
    record.SCatch = outcome;
    const auto step = MakeRef<BattleAction>(ActionType::RouletteCatch);
    step->CatchSuccess = outcome.CatchSuccess;
    record.AddStep(step);
}

void TakeAnswer(BattleRecord& record, const GameUserResponse<SCatch>& answer, int catcherTypeId) {
    // After a failed call the record keeps its earlier outcome, so that catch can still be
    // retried.
    if (!answer.IsOk()) return;
    SCatch outcome = *answer.Value;
    // A catcher item decides which ball is shown.
    if (catcherTypeId != 0) outcome.BallRarity = catcherTypeId;
    AddCatch(record, outcome);
}

}  // namespace

Task<Ref<BattleRecord>> ServerCombatManager::SimulateCatch(Ref<BattleRecord> record, int catcherTypeId) {
    // The opponent must be present, but a record without a player's pet sends 0 as UsedPetId.
    const SCatchRequest request{
        .Uid = record->Uid,
        .UsedPetId = record->BattlePetPlayer ? record->BattlePetPlayer->InstancePet()->PetId() : 0,
        .PetId = record->BattlePetOpponent->InstancePet()->PetId(),
        .CatcherTypeId = catcherTypeId,
    };
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.CatchPet(request); }, "SimulateCatch");
    TakeAnswer(*record, answer, catcherTypeId);
    co_return record;
}

Task<Ref<BattleRecord>> ServerCombatManager::SimulateCatchRetry(Ref<BattleRecord> record, int catcherTypeId) {
    // Each good answer replaces SCatch, so a second retry sends the Uid from the first retry's
    // answer.
    const std::string catchUid = record->SCatch.value().Uid;
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.CatchPetRetry(catchUid, catcherTypeId); }, "SimulateCatchRetry");
    TakeAnswer(*record, answer, catcherTypeId);
    co_return record;
}

Task<Ref<BattleRecord>> ServerCombatManager::SimulateFakeCatch(Ref<BattleRecord> record, bool success, int,
                                                               int pickedBallRarity, bool) {
    // The catch group and the retry flag are ignored, and CurrentRetry is 1 in either case.
    AddCatch(*record, {.BallRarity = pickedBallRarity, .CatchSuccess = success, .CurrentRetry = 1});
    co_return record;
}

const DCatchRetryCost* ServerCombatManager::GetCatchRetry(int retryCount) {
    // Picks the lowest INumTry above the count, so the rows need no order and may have gaps: with
    // rows 1, 2 and 5, a count of 2 gives row 5 and a count of 5 gives null.
    const auto rows = DCatchRetryCost::FindEntities([&](const auto* row) { return row->INumTry() > retryCount; });
    return rows.empty() ? nullptr : *std::ranges::min_element(rows, {}, &DCatchRetryCost::INumTry);
}

Ref<InstanceResource> ServerCombatManager::GetCatchRetryCost(int retryCount) {
    const auto* row = GetCatchRetry(retryCount);
    // With rows 1 to 3 and a count of 7, row 3 sets the price. An empty table leaves the row null
    // for RequireRow to deal with.
    if (const auto rows = DCatchRetryCost::All(); !row && !rows.empty()) {
        row = *std::ranges::max_element(rows, {}, &DCatchRetryCost::INumTry);
    }
    return InstanceResourceFactory::ParseResource(RequireRow(row, "CatchRetryCost", retryCount)->RRetryCost());
}

}  // namespace Zorvala
