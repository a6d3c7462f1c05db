#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"

namespace Zorvala {

Task<GameUserResponse<>> APIManager::GetSelfAsync() {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Get, "/GameUser/self"));
}

Task<SResource> APIManager::GetResourcesAsync() {
    return Send<SResource>(Endpoint::Game(Verb::Get, "/GameUser/self/resource"));
}

Task<ReasonResponse<OrderedMap<std::string, int64_t>>> APIManager::AddResourcesAsync(ItemType itemType, int quantity) {
    auto answer = co_await Send<ReasonResponse<OrderedMap<std::string, int64_t>>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/item/{0}/quantity/{1}", itemType, quantity));
    if (answer.IsOk() && answer.Value) ZorvalaResourceManager::Instance().UpdateItemResponse(*answer.Value);
    co_return answer;
}

Task<RewardsResponse> APIManager::AddResourcesAsync(ResourceType resourceType, int key, int quantity) {
    auto answer = co_await Send<RewardsResponse>(
        Endpoint::Game(Verb::Put, "/GameUser/self/resource/{0}/key/{1}/quantity/{2}", resourceType, key, quantity)
            .Trace(EndpointTrace::Address));
    ApplySnapshotOf(answer);
    co_return answer;
}

Task<ReasonResponse<std::string>> APIManager::ChangeDisplayNameAsync(std::string displayName) {
    return Send<ReasonResponse<std::string>>(Endpoint::Game(Verb::Put, "/GameUser/self/displayName/{0}", displayName));
}

Task<ReasonResponse<std::string>> APIManager::ChangeGenderAsync(GenderType gender) {
    return Send<ReasonResponse<std::string>>(Endpoint::Game(Verb::Put, "/GameUser/self/gender/{0}", gender));
}

Task<GameUserResponse<>> APIManager::RepairLifeAsync() {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/life/repair"));
}

Task<ReasonResponse<std::string>> APIManager::GetSettingAsync(std::string key) {
    return Send<ReasonResponse<std::string>>(Endpoint::Game(Verb::Get, "/GameUser/self/settings/{0}", key));
}

Task<ReasonResponse<OrderedMap<std::string, std::string>>> APIManager::GetSettingsAsync() {
    return Send<ReasonResponse<OrderedMap<std::string, std::string>>>(
        Endpoint::Game(Verb::Get, "/GameUser/self/settings"));
}

Task<ReasonResponse<>> APIManager::SetSettingAsync(std::string key, std::string value) {
    return Send<ReasonResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/settings/key/{0}/value/{1}", key, value));
}

Task<ReasonResponse<>> APIManager::SetSettingsAsync(OrderedMap<std::string, std::string> settings) {
    return Send<ReasonResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/settings").Json(settings));
}

Task<ReasonResponse<OrderedMap<std::string, SUserGacha>>> APIManager::GetGachaAsync() {
    return Send<ReasonResponse<OrderedMap<std::string, SUserGacha>>>(Endpoint::Game(Verb::Get, "/GameUser/self/gacha"));
}

Task<GameUserResponse<>> APIManager::UnlockGachaAsync(int gachaponId) {
    return Send<GameUserResponse<>>(Endpoint::Game(Verb::Put, "/GameUser/self/gacha/{0}/unlock", gachaponId));
}

Task<RewardsResponse> APIManager::UpgradeGachaAsync(int gachaponId) {
    return Send<RewardsResponse>(Endpoint::Game(Verb::Put, "/GameUser/self/gacha/{0}/upgrade", gachaponId));
}

Task<GameUserResponse<SGachaPullResponse>> APIManager::RollGachaAsync(int gachaponId, int multiplier) {
    return Send<GameUserResponse<SGachaPullResponse>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/gacha/{0}/roll/{1}", gachaponId, multiplier));
}

Task<RewardsResponse> APIManager::SendPetFrenzyResultAsync(SPetFrenzyResult data) {
    return Send<RewardsResponse>(Endpoint::Game(Verb::Put, "/GameUser/self/minigame/petFrenzy/complete").Json(data));
}

Task<GameUserResponse<SAttackResponse>> APIManager::SendAttackResultAsync(SAttackResult data) {
    return Send<GameUserResponse<SAttackResponse>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/minigame/attack/complete").Json(data));
}

Task<ReasonResponse<std::vector<SMiniGame>>> APIManager::GetSetFakeAttackStealDataAsync() {
    return Send<ReasonResponse<std::vector<SMiniGame>>>(Endpoint::Game(Verb::Put, "/GameUser/self/minigame/fake"));
}

Task<RewardsResponse> APIManager::DoMiniGameAdWatchedAsync(std::string miniGameUid) {
    return Send<RewardsResponse>(Endpoint::Game(Verb::Put, "/GameUser/self/gacha/ad/{0}/watch", miniGameUid));
}

Task<ReasonResponse<SLotteryEvent>> APIManager::GetLotteryEventAsync() {
    return Send<ReasonResponse<SLotteryEvent>>(Endpoint::Game(Verb::Get, "/GameUser/self/lottery/event"));
}

Task<GameUserResponse<OrderedMap<std::string, SUserLuckyBall>>> APIManager::GetLotteryLuckyBallsAsync() {
    return Send<GameUserResponse<OrderedMap<std::string, SUserLuckyBall>>>(
        Endpoint::Game(Verb::Get, "/GameUser/self/lottery/balls"));
}

Task<GameUserResponse<SLotteryPullResponse>> APIManager::RollLotteryAsync(int gachaponId, bool useAd) {
    return Send<GameUserResponse<SLotteryPullResponse>>(
        Endpoint::Game(Verb::Put, "/GameUser/self/lottery/gachapon/{0}/useAd/{1}/roll", gachaponId, useAd));
}

}  // namespace Zorvala
