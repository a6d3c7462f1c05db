/*
 * Sends the calls for the player's own data, resources, settings, gachas, mini games and lottery.
 * Most methods just bind their arguments to an endpoint and return the task from Send. The two
 * AddResourcesAsync overloads also store what the answer brings, one as item counts and the other
 * as a whole snapshot of the player. Arguments in the path are percent-encoded by Endpoint::Fill,
 * so free text such as a name or a setting can be passed as it is.
 */
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<GameUserResponse<>> APIManager::GetSelfAsync() {
    // ReadPlayerAsync also comes through here, when an answer was lost and the player has to be
    // read again.
    return Send(Prepare<Endpoints::GetSelf>());
}

Task<SResource> APIManager::GetResourcesAsync() {
    // The answer is a bare SResource with no reason code around it, so a caller cannot test it
    // with IsOk as it does the others.
    return Send(Prepare<Endpoints::GetResources>());
}

Task<ReasonResponse<OrderedMap<std::string, int64_t>>> APIManager::AddResourcesAsync(ItemType itemType, int quantity) {
    auto answer = co_await Send(Prepare<Endpoints::AddItem>(itemType, quantity));
    // The answer holds item counts rather than a player, so it goes straight to the resource
    // manager and not through ApplySnapshotOf.
    if (answer.IsOk() && answer.Value) ZorvalaResourceManager::Instance().UpdateItemResponse(*answer.Value);
    co_return answer;
}

Task<RewardsResponse> APIManager::AddResourcesAsync(ResourceType resourceType, int key, int quantity) {
    auto answer =
        co_await Send(Prepare<Endpoints::AddResource>(resourceType, key, quantity).Trace(EndpointTrace::Address));
    ApplySnapshotOf(answer);
    co_return answer;
}

Task<ReasonResponse<std::string>> APIManager::ChangeDisplayNameAsync(std::string displayName) {
    return Send(Prepare<Endpoints::ChangeDisplayName>(displayName));
}

Task<ReasonResponse<std::string>> APIManager::ChangeGenderAsync(GenderType gender) {
    return Send(Prepare<Endpoints::ChangeGender>(gender));
}

Task<GameUserResponse<>> APIManager::RepairLifeAsync() {
    return Send(Prepare<Endpoints::RepairLife>());
}

Task<ReasonResponse<std::string>> APIManager::GetSettingAsync(std::string key) {
    return Send(Prepare<Endpoints::GetSetting>(key));
}

Task<ReasonResponse<OrderedMap<std::string, std::string>>> APIManager::GetSettingsAsync() {
    return Send(Prepare<Endpoints::GetSettings>());
}

Task<ReasonResponse<>> APIManager::SetSettingAsync(std::string key, std::string value) {
    // Key and value each become one segment of the path; a value "a/b" travels as "a%2Fb".
    return Send(Prepare<Endpoints::SetSetting>(key, value));
}

Task<ReasonResponse<>> APIManager::SetSettingsAsync(OrderedMap<std::string, std::string> settings) {
    // The whole map travels as one JSON body, so many settings take one request.
    return Send(PrepareJson<Endpoints::SetSettings>(settings));
}

Task<ReasonResponse<OrderedMap<std::string, SUserGacha>>> APIManager::GetGachaAsync() {
    return Send(Prepare<Endpoints::GetGacha>());
}

Task<GameUserResponse<>> APIManager::UnlockGachaAsync(int gachaponId) {
    return Send(Prepare<Endpoints::UnlockGacha>(gachaponId));
}

Task<RewardsResponse> APIManager::UpgradeGachaAsync(int gachaponId) {
    return Send(Prepare<Endpoints::UpgradeGacha>(gachaponId));
}

Task<GameUserResponse<SGachaPullResponse>> APIManager::RollGachaAsync(int gachaponId, int multiplier) {
    // The gacha fills the first placeholder and the multiplier the second; both are integers, so a
    // swap would go unnoticed by the compiler.
    return Send(Prepare<Endpoints::RollGacha>(gachaponId, multiplier));
}

Task<RewardsResponse> APIManager::SendPetFrenzyResultAsync(SPetFrenzyResult data) {
    return Send(PrepareJson<Endpoints::SendPetFrenzyResult>(data));
}

Task<GameUserResponse<SAttackResponse>> APIManager::SendAttackResultAsync(SAttackResult data) {
    return Send(PrepareJson<Endpoints::SendAttackResult>(data));
}

Task<ReasonResponse<std::vector<SMiniGame>>> APIManager::GetSetFakeAttackStealDataAsync() {
    return Send(Prepare<Endpoints::FakeAttackSteal>());
}

Task<RewardsResponse> APIManager::DoMiniGameAdWatchedAsync(std::string miniGameUid) {
    return Send(Prepare<Endpoints::MiniGameAdWatched>(miniGameUid));
}

Task<ReasonResponse<SLotteryEvent>> APIManager::GetLotteryEventAsync() {
    return Send(Prepare<Endpoints::GetLotteryEvent>());
}

Task<GameUserResponse<OrderedMap<std::string, SUserLuckyBall>>> APIManager::GetLotteryLuckyBallsAsync() {
    return Send(Prepare<Endpoints::GetLotteryLuckyBalls>());
}

Task<GameUserResponse<SLotteryPullResponse>> APIManager::RollLotteryAsync(int gachaponId, bool useAd) {
    // The flag is part of the path, after the gacha, and not a field of a form.
    return Send(Prepare<Endpoints::RollLottery>(gachaponId, useAd));
}

}  // namespace Zorvala
