/*
 * Sends the calls for pets, catching, talents, stages, trial missions, raids and daily dungeons.
 * Each method binds its arguments to a described endpoint and hands the call to Send, with small
 * values in the path and lists or larger data in a JSON body. Answers go back to the caller as
 * they came; KillPetAsync alone also applies the player's snapshot here. The template checks the
 * number of path arguments but not their order, so two integers swapped by mistake still compile.
 */
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<GameUserResponse<>> APIManager::LevelPetAsync(int petId) {
    return Send(Prepare<Endpoints::LevelPet>(petId));
}

Task<GameUserResponse<>> APIManager::RevivePetAsync(int petId) {
    return Send(Prepare<Endpoints::RevivePet>(petId));
}

Task<GameUserResponse<>> APIManager::KillPetAsync(int petId) {
    auto answer = co_await Send(Prepare<Endpoints::KillPet>(petId));
    // Stores the player's new state before the caller resumes. It does nothing when the answer
    // failed or carries no player.
    ApplySnapshotOf(answer);
    co_return answer;
}

Task<GameUserResponse<>> APIManager::TransmutePetAsync(int petId) {
    return Send(Prepare<Endpoints::TransmutePet>(petId));
}

Task<GameUserResponse<>> APIManager::EvolvePetAsync(int petId) {
    return Send(Prepare<Endpoints::EvolvePet>(petId));
}

Task<GameUserResponse<>> APIManager::CombinePetAsync(int petRecipeId) {
    return Send(Prepare<Endpoints::CombinePet>(petRecipeId));
}

Task<GameUserResponse<>> APIManager::ClaimPetAlbumAsync(int albumId) {
    return Send(Prepare<Endpoints::ClaimPetAlbum>(albumId));
}

Task<GameUserResponse<SPetFusionResult>> APIManager::FusePetAsync(int petBaseId, std::string base64Image) {
    // PrepareJson takes the body first, so the image comes before the pet although the parameters
    // are the other way round. The image is sent as one JSON string.
    return Send(PrepareJson<Endpoints::FusePet>(base64Image, petBaseId));
}

Task<GameUserResponse<SCatch>> APIManager::CatchPet(SCatchRequest catchRequest) {
    return Send(PrepareJson<Endpoints::CatchPet>(catchRequest));
}

Task<GameUserResponse<SCatch>> APIManager::CatchPetRetry(std::string catchUid, int catcherTypeId) {
    // Both values go in the body as one request, in the order of the struct's fields; nothing is
    // left for the path.
    return Send(PrepareJson<Endpoints::CatchPetRetry>(SCatchRetryRequest{catchUid, catcherTypeId}));
}

Task<ReasonResponse<OrderedMap<std::string, int>>> APIManager::GetUserTalent() {
    return Send(Prepare<Endpoints::GetUserTalent>());
}

Task<GameUserResponse<>> APIManager::UnlockTalent(int categoryId) {
    return Send(Prepare<Endpoints::UnlockTalent>(categoryId));
}

Task<GameUserResponse<>> APIManager::LevelTalent() {
    return Send(Prepare<Endpoints::LevelTalent>());
}

Task<ReasonResponse<SUserStage>> APIManager::GetUserStage() {
    return Send(Prepare<Endpoints::GetUserStage>());
}

Task<GameUserResponse<>> APIManager::GenerateMonsters(int stageId) {
    return Send(Prepare<Endpoints::GenerateMonsters>(stageId));
}

Task<GameUserResponse<>> APIManager::SetActiveStage(int stageId) {
    return Send(Prepare<Endpoints::SetActiveStage>(stageId));
}

Task<GameUserResponse<std::vector<std::string>>> APIManager::CompleteTrailMissionsAsync(
    std::vector<STrialMissionCompleteRequest> missions) {
    // The whole list goes out in one request, and an empty list is sent too.
    return Send(PrepareJson<Endpoints::CompleteTrialMissions>(missions));
}

Task<ReasonResponse<SUserRaid>> APIManager::GetRaid() {
    return Send(Prepare<Endpoints::GetRaid>());
}

Task<GameUserResponse<>> APIManager::StartRaidBattle(int raidId, int level) {
    // The raid fills the first placeholder and the level the second: raid 2 at level 7 gives 2,
    // then 7.
    return Send(Prepare<Endpoints::StartRaidBattle>(raidId, level));
}

Task<ReasonResponse<std::vector<SDailyDungeon>>> APIManager::GetDailyDungeons() {
    return Send(Prepare<Endpoints::GetDailyDungeons>());
}

Task<GameUserResponse<DailyDungeonResult>> APIManager::CompleteDailyDungeon(int dungeonId, int level, int petId,
                                                                            DailyDungeonUsageType type) {
    // The path wants the usage type before the pet, unlike the parameter list: dungeon 3, level 5
    // and pet 42 fill it as 3, 5, the type, 42.
    return Send(Prepare<Endpoints::CompleteDailyDungeon>(dungeonId, level, type, petId));
}

Task<GameUserResponse<DailyDungeonResult>> APIManager::SweepDailyDungeon(int dungeonId, int level,
                                                                         DailyDungeonUsageType type) {
    // Takes no pet, so the path ends with the usage type.
    return Send(Prepare<Endpoints::SweepDailyDungeon>(dungeonId, level, type));
}

Task<ReasonResponse<SDailyDungeon>> APIManager::SetLastAttempt(int dungeonId, int level) {
    return Send(Prepare<Endpoints::SetLastAttempt>(dungeonId, level));
}

}  // namespace Zorvala
