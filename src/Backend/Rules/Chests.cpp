/*
 * Opens chests by taking each one out of the player's holdings and granting what is drawn for it.
 * The contents are gathered first as plain amounts, from the pets for a dynamic chest and from the
 * pools in the chest's row, and then granted together. Chests that stay closed can instead move
 * from the holdings into a mail.
 */
#include "Backend/Rules/Chests.h"

#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Mail.h"
#include "Schema/PoolText.h"
#include "Schema/Tables/DChest.h"
#include "Schema/Tables/DDynamicChestPet.h"

namespace Zorvala::Backend::Chests {
namespace {

Holdings::Amounts DrawContents(Play& play, const DChest& chest) {
    Holdings::Amounts contents;
    // The pet comes from the gachapon of the player's highest machine. Where that has no pet of
    // the chest's rarity, the chest yields its pools alone.
    if (chest.IChestType() == ChestType::Dynamic) {
        const auto pets = DDynamicChestPet::GetEntitiesByKeyGachaponIdByRarity(Machines::Highest(play.Me).IGachaponId(),
                                                                               chest.IRarity());
        if (!pets.empty()) contents.push_back({ResourceType::Pet, play.Dice.Pick(pets)->IPetId(), 1});
    }
    for (const std::string& pool : chest.IGachaPoolId()) {
        std::ranges::copy(Draws::Several(play.Dice, PoolText::Parse(pool).value()), std::back_inserter(contents));
    }
    return contents;
}

}  // namespace

std::vector<SChest> Open(Play& play, const std::vector<int>& chestIds) {
    Require(!chestIds.empty(), "No chest was named.");
    std::vector<SChest> opened;
    for (const int chestId : chestIds) {
        const DChest& chest = Found(DChest::GetEntityByKeyChestPK(chestId), "There is no such chest.");
        // Each id pays for one chest just before its contents are drawn, so an id named twice
        // costs two chests and is drawn twice.
        Holdings::Pay(play.Me, {ResourceAmount{ResourceType::Chest, chestId, 1}});
        opened.push_back({chestId, Holdings::Grant(play, DrawContents(play, chest))});
    }
    return opened;
}

void MailUnopened(Play& play) {
    Holdings::Amounts chests;
    for (const auto& [chestId, count] : Holdings::Stacks(play.Me, ResourceType::Chest)) {
        if (count > 0) chests.push_back({ResourceType::Chest, chestId, count});
    }
    if (chests.empty()) return;

    // The chests leave the holdings before they are attached to the mail, so that they are not
    // held and mailed at once.
    Holdings::Pay(play.Me, chests);
    Mail::Send(play, play.Me, "Unopened chests", "You won these and left them closed. What could be inside?", chests);
}

}  // namespace Zorvala::Backend::Chests
