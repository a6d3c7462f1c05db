#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<GameUserResponse<>> APIManager::LevelPetAsync(int petId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/{0}/level", petId));
}

Task<GameUserResponse<>> APIManager::RevivePetAsync(int petId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/{0}/revive", petId));
}

Task<GameUserResponse<>> APIManager::KillPetAsync(int petId) {
    auto answer = co_await Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/{0}/kill", petId));
    ApplySnapshotOf(answer);
    co_return answer;
}

Task<GameUserResponse<>> APIManager::TransmutePetAsync(int petId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/{0}/transmute", petId));
}

Task<GameUserResponse<>> APIManager::EvolvePetAsync(int petId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/{0}/evolve", petId));
}

Task<GameUserResponse<>> APIManager::CombinePetAsync(int petRecipeId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/{0}/combine", petRecipeId));
}

Task<GameUserResponse<>> APIManager::ClaimPetAlbumAsync(int albumId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/album/{0}/claim", albumId));
}

Task<GameUserResponse<SPetFusionResult>> APIManager::FusePetAsync(int petBaseId, std::string base64Image) {
    return Send<GameUserResponse<SPetFusionResult>>(
        Endpoint::Game(Verb::Post, "/GameUser/self/pet/{0}/fuse", petBaseId).Json(base64Image));
}

Task<GameUserResponse<SCatch>> APIManager::CatchPet(SCatchRequest catchRequest) {
    return Send<GameUserResponse<SCatch>>(Endpoint::Game(Verb::Put, "/GameUser/self/pet/catch").Json(catchRequest));
}

Task<GameUserResponse<SCatch>> APIManager::CatchPetRetry(std::string catchUid, int catcherTypeId) {
    return Send<GameUserResponse<SCatch>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/pet/catch/retry").Json(SCatchRetryRequest{catchUid, catcherTypeId}));
}

Task<ReasonResponse<OrderedMap<std::string, int>>> APIManager::GetUserTalent() {
    return Send<ReasonResponse<OrderedMap<std::string, int>>>(Endpoint::Game(Verb::Get, "/GameUser/self/talent"));
}

Task<GameUserResponse<>> APIManager::UnlockTalent(int categoryId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/talent/{0}/unlock", categoryId));
}

Task<GameUserResponse<>> APIManager::LevelTalent() {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/talent/level"));
}

Task<ReasonResponse<SUserStage>> APIManager::GetUserStage() {
    return Send<ReasonResponse<SUserStage>>(Endpoint::Game(Verb::Get, "/GameUser/self/stage"));
}

Task<GameUserResponse<>> APIManager::GenerateMonsters(int stageId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/stage/{0}/monsters", stageId));
}

Task<GameUserResponse<>> APIManager::SetActiveStage(int stageId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/stage/{0}/active", stageId));
}

Task<GameUserResponse<std::vector<std::string>>> APIManager::CompleteTrailMissionsAsync(
    std::vector<STrialMissionCompleteRequest> missions) {
    return Send<GameUserResponse<std::vector<std::string>>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/trialMission/complete").Json(missions));
}

Task<ReasonResponse<SUserRaid>> APIManager::GetRaid() {
    return Send<ReasonResponse<SUserRaid>>(Endpoint::Game(Verb::Get, "/GameUser/self/raid"));
}

Task<GameUserResponse<>> APIManager::StartRaidBattle(int raidId, int level) {
    return Send<GameUserResponse<>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/raid/{0}/level/{1}/start", raidId, level));
}

Task<ReasonResponse<std::vector<SDailyDungeon>>> APIManager::GetDailyDungeons() {
    return Send<ReasonResponse<std::vector<SDailyDungeon>>>(Endpoint::Game(Verb::Get, "/GameUser/self/dungeon"));
}

Task<GameUserResponse<DailyDungeonResult>> APIManager::CompleteDailyDungeon(int dungeonId, int level, int petId,
                                                                            DailyDungeonUsageType type) {
    return Send<GameUserResponse<DailyDungeonResult>>(Endpoint::Game(
        Verb::Put, "/GameUser/self/dungeon/{0}/level/{1}/type/{2}/pet/{3}/complete", dungeonId, level, type, petId));
}

Task<GameUserResponse<DailyDungeonResult>> APIManager::SweepDailyDungeon(int dungeonId, int level,
                                                                         DailyDungeonUsageType type) {
    return Send<GameUserResponse<DailyDungeonResult>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/dungeon/{0}/level/{1}/type/{2}/sweep", dungeonId, level, type));
}

Task<ReasonResponse<SDailyDungeon>> APIManager::SetLastAttempt(int dungeonId, int level) {
    return Send<ReasonResponse<SDailyDungeon>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/dungeon/{0}/level/{1}/lastattempt", dungeonId, level));
}

}  // namespace Zorvala
