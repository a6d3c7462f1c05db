/*
 * Builds the raids from the static table on creation and decides whether a battle may start.
 * ApiGetAllRaids produces the records, and UpdateRaids merges them into the map that the pages
 * read through GetAll.
 */
#include "Game/Modules/Raid/RaidManager.h"

#include "Game/Data/InstanceRaid.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/SBattle.h"
#include "Game/MainAppDialogues.h"
#include "Schema/Tables/DRaid.h"

namespace Zorvala {

namespace {

constexpr int kUnlockedLevel = 3;
constexpr int kFirstOfferedLevel = 2;

ApiResponse<Ref<SBattle>> Refuse(const std::string& reason) {
    MainAppDialogues::ShowGenericDialogue("Error", reason, "Okay");
    // The default response doesn't count as a success, which is what the raid page tests before it
    // uses the battle.
    return {};
}

}  // namespace

void RaidManager::Init() {
    if (const auto raids = ApiGetAllRaids(); raids.IsSuccess()) UpdateRaids(raids.Data);
}

ApiResponse<std::vector<SRaid>> RaidManager::ApiGetAllRaids() const {
    std::vector<SRaid> raids;
    for (const DRaid* row : DRaid::All()) raids.emplace_back(row->IRaidId(), kUnlockedLevel, kFirstOfferedLevel);
    return {ApiResponseType::Success, std::move(raids)};
}

void RaidManager::UpdateRaids(const std::vector<SRaid>& sRaids) {
    for (const SRaid& raid : sRaids) UpdateRaid(raid);
}

void RaidManager::UpdateRaid(const SRaid& sRaid) {
    // A known raid is updated in place, so pages and rows that hold a reference to it keep seeing
    // the current object.
    if (const auto known = GetRaid(sRaid.RaidId)) {
        known->ApplyData(sRaid);
    } else {
        _raids[sRaid.RaidId] = MakeRef<InstanceRaid>(sRaid);
    }
}

ApiResponse<Ref<SBattle>> RaidManager::ApiStartRaidBattle(const Ref<InstanceRaid>& raid, int level, bool isStandard) {
    // The day is checked before the tokens, so on a closed day a player without tokens is told
    // about the day. Premium entry skips this check.
    if (isStandard && !raid->IsOpen()) return Refuse("Unable to enter with standard token today");
    const Ref<InstanceResource> cost = isStandard ? raid->StandardCost() : raid->PremiumCost();
    if (!ZorvalaResourceManager::Instance().HasSufficientResource(cost)) return Refuse("Out of token");

    const auto battle = MakeRef<SBattle>(raid, level);
    // Reached only after both checks, so a refused attempt doesn't change the level that the raid
    // page offers next time.
    raid->LocalSetLastAttemptedLevel(level);
    return {ApiResponseType::Success, battle};
}

}  // namespace Zorvala
