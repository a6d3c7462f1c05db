/*
 * Makes a pet out of an essence and a picture. The picture gives keywords, these and the essence
 * decide the type of each part, and weights decide its tier. `Fuse` takes the cost, has `Assemble`
 * build the parts, lets a tier token lift them and then hands them to `Keep`, which stores a new
 * pet or turns a duplicate into tickets.
 */
#include "Backend/Rules/Fusion.h"

#include "Backend/Fusion/Picture.h"
#include "Backend/Fusion/PictureReader.h"
#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Quests.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DPetFusionBase.h"
#include "Schema/Tables/DPetFusionKeywordRate.h"
#include "Schema/Tables/DPetFusionParts.h"
#include "Schema/Tables/DPetFusionSlotRate.h"
#include "Schema/Tables/DPetFusionStar.h"
#include "Schema/Tables/DPetFusionTierRate.h"
#include "Schema/Tables/DPetFusionTierToken.h"

namespace Zorvala::Backend::Fusion {
namespace {

// The slot's rates pick a keyword category, not a type. If the picture gave a keyword in that
// category, its row names the type; otherwise the part takes the type of the essence. Keywords are
// not used up, so one can decide several slots.
int PartType(Random& dice, const DPetFusionSlotRate& slot, int baseId, const std::vector<Keyword>& keywords) {
    const int category = Draws::Pick(dice, Draws::ParseWeights(slot.IRates()));
    const auto keyword = std::ranges::find(keywords, category, &Keyword::categoryId);
    if (keyword == keywords.end()) return baseId;
    return DPetFusionKeywordRate::GetEntityByKeyCategoryKeyword(category, keyword->option)->IPetTypeId();
}

// Only tiers for which this slot and type have a part are offered, so no tier without a part can
// be drawn. If the parts have tiers 1 and 3 with weights 70 and 10, their chances are 7 in 8 and 1
// in 8. The list is empty when there are no such parts.
Draws::Weights TierWeights(PetFusionSlotType slot, int typeId) {
    Draws::Weights tiers;
    for (const DPetFusionParts* part : DPetFusionParts::All()) {
        if (part->ISlotType() != slot || part->ITypeId() != typeId) continue;
        const auto* rate =
            DPetFusionTierRate::FindEntity([&](const auto* row) { return row->ITier() == part->ITier(); });
        tiers.emplace_back(part->ITier(), rate->IWeight());
    }
    return tiers;
}

/// Spends the best tier token that the player holds, if any, to lift the parts to the tiers that it guarantees.
void ApplyTierToken(Player& player, PetFusionData& parts) {
    const auto held = DPetFusionTierToken::FindEntities([&](const DPetFusionTierToken* row) {
        return Holdings::Count(player, ResourceType::PetFusionTierToken, row->IPetFusionTierTokenTypeId()) > 0;
    });
    if (held.empty()) return;

    // The last match is taken as the best token, which relies on the rows running from weakest to
    // strongest.
    Holdings::Pay(player,
                  {ResourceAmount{ResourceType::PetFusionTierToken, held.back()->IPetFusionTierTokenTypeId(), 1}});
    // The "id:weight" reader serves here for pairs of slot and lowest tier. "3:2" lifts a part in
    // slot 3 from tier 1 to 2, leaves one at tier 4 alone and does nothing if the slot has no
    // part.
    for (const auto& [slot, lowestTier] : Draws::ParseWeights(held.back()->IMinimumTiers())) {
        PetFusionProp* part = parts.Props.Find(std::to_string(slot));
        if (part) part->Tier = std::max(part->Tier, static_cast<int>(lowestTier));
    }
}

void SetPart(PetFusionData& parts, PetFusionSlotType slot, int typeId, int tier) {
    // The key is the slot's number as text, the same form that the token looks up. Setting a slot
    // again replaces its part.
    parts.Props[std::to_string(static_cast<int>(slot))] = {static_cast<int>(slot), typeId, tier};
}

}  // namespace

SPetFusionResult Fuse(Play& play, int baseId, const std::string& base64Png) {
    const DPetFusionBase& base = Found(DPetFusionBase::GetEntityByKeyIBaseId(baseId), "There is no such essence.");
    // The picture is read before anything is paid, so a failure there comes before any cost.
    const std::vector<Keyword> keywords = PictureReader::Describe(Picture::Measure(base64Png));

    Holdings::Amounts cost = ResourceText::ParseList(base.RCosts());
    cost.push_back({ResourceType::PetEssence, baseId, 1});
    Holdings::Pay(play.Me, cost);
    Quests::Count(play.Me, AchievementCategory::PetFuse);
    PetFusionData parts = Assemble(play.Dice, baseId, keywords);
    // The token must act before `Keep`, which reads the finished parts to tell whether the pet is
    // a duplicate.
    ApplyTierToken(play.Me, parts);
    return {PictureReader::AsAnswer(keywords), parts, Keep(play.Me, parts)};
}

PetFusionData Assemble(Random& dice, int baseId, const std::vector<Keyword>& keywords) {
    PetFusionData parts;
    SetPart(parts, PetFusionSlotType::Body, baseId, 1);
    for (const DPetFusionSlotRate* slot : DPetFusionSlotRate::All()) {
        const int typeId = PartType(dice, *slot, baseId, keywords);
        const Draws::Weights tiers = TierWeights(slot->ISlotType(), typeId);
        // A slot without parts for the chosen type is left as it was: unset, or for the body, the
        // essence's own type at tier 1 from above.
        if (!tiers.empty()) SetPart(parts, slot->ISlotType(), typeId, Draws::Pick(dice, tiers));
    }
    return parts;
}

SRewardDisplay Keep(Player& player, const PetFusionData& parts) {
    SRewardDisplay shown{ResourceText::Format({ResourceType::FusionPet, parts.GetBase().TypeId, 1})};
    // A pet that the player already has is left unchanged, and tickets are given in its place,
    // their number taken from the star row of the new parts. The display still names the pet, with
    // the tickets as what it was converted to.
    if (player.FusionPets.contains(parts.Uid())) {
        const auto tickets =
            Holdings::Item(ItemType::ShopExchangeTicket, parts.DPetFusionStar()->IExchangeTicketCount());
        Holdings::Add(player, tickets);
        shown.Converted = ResourceText::Format(tickets);
    } else {
        player.FusionPets[parts.Uid()] = {parts.BaseStar(), parts};
    }
    return shown;
}

}  // namespace Zorvala::Backend::Fusion
