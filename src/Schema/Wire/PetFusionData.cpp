/*
 * Derives a fused pet's identity, worth, star band and sprite addresses from its parts. PointsOf
 * prices one part, PointsByTypeId groups the prices, TierPoints adds them up, and DPetFusionStar
 * turns the sum into the band that BaseStar and Rarity read. Nothing is stored between calls, so
 * each result follows the current Props and tables.
 */
#include "Schema/Wire/PetFusionData.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Schema/Tables/DPetFusionParts.h"
#include "Schema/Tables/DPetFusionStar.h"

namespace Zorvala {

namespace {

// Part addresses end in this number and not in the part's own tier; only the body's address uses a
// real tier.
constexpr int kPartSpriteTier = 1;

const PetFusionProp& RequirePart(const PetFusionData& data, PetFusionSlotType slotType) {
    if (const auto* part = data.FindPart(slotType)) return *part;
    throw std::out_of_range("The fused pet has no " + EnumName(slotType));
}

// Goes by each part's SlotId, whereas FindPart goes by the map key. Without a body the result is
// 0.
int BodyTypeId(const PetFusionData& data) {
    for (const auto& [slot, part] : data.Props) {
        if (part.Slot() == PetFusionSlotType::Body) return part.TypeId;
    }
    return 0;
}

// A part with the body's own type id is worth nothing, and neither is one whose slot and tier have
// no row.
int PointsOf(const PetFusionProp& part, int bodyTypeId) {
    if (part.TypeId == bodyTypeId) return 0;
    const auto* row = DPetFusionParts::FindEntity(
        [&](const auto* each) { return each->ISlotType() == part.Slot() && each->ITier() == part.Tier; });
    return row ? row->ITierPoints() : 0;
}

/// The points of each type id, in order of first appearance.
OrderedMap<int, int> PointsByTypeId(const PetFusionData& data) {
    const int bodyTypeId = BodyTypeId(data);
    OrderedMap<int, int> totals;
    // With body 12 and two parts of type 5 worth 10 and 20, the totals are 12: 0 and 5: 30.
    for (const auto& [slot, part] : data.Props) totals[part.TypeId] += PointsOf(part, bodyTypeId);
    return totals;
}

}  // namespace

// Follows the order of Props, so the same parts in another order give another identity.
std::string PetFusionData::Uid() const {
    std::vector<std::string> parts;
    for (const auto& [slot, part] : Props) parts.push_back(Format("{0}:{1}:{2}", part.SlotId, part.TypeId, part.Tier));
    return Join(parts, "|");
}

std::string PetFusionData::Name() const {
    std::string name = "Ai ";
    // Type id and tier are joined without a separator: 12 at tier 1 and 5 at tier 3 give "Ai
    // 12153".
    for (const auto& [slot, part] : Props) name += Format("{0}{1}", part.TypeId, part.Tier);
    return name;
}

const PetFusionProp* PetFusionData::FindPart(PetFusionSlotType slotType) const {
    // The map is keyed by the slot's number written as decimal text.
    return Props.Find(std::to_string(static_cast<int>(slotType)));
}

const PetFusionProp& PetFusionData::GetBase() const {
    return RequirePart(*this, PetFusionSlotType::Body);
}

const PetFusionProp& PetFusionData::GetTexture() const {
    return RequirePart(*this, PetFusionSlotType::Texture);
}

int PetFusionData::TierPoints() const {
    int sum = 0;
    for (const auto& [typeId, points] : PointsByTypeId(*this)) sum += points;
    return sum;
}

int PetFusionData::HighestPointsTypeId() const {
    std::optional<std::pair<int, int>> best;
    for (const auto& total : PointsByTypeId(*this)) {
        // The >= lets a later equal replace an earlier one: totals 5: 30 and 7: 30 give 7. A pet
        // without parts gives 0.
        if (!best || total.second >= best->second) best = total;
    }
    return best ? best->first : 0;
}

const DPetFusionStar* PetFusionData::DPetFusionStar() const {
    auto bands = DPetFusionStar::All();
    if (bands.empty()) throw std::out_of_range("The table PetFusionStar has no rows");
    std::ranges::stable_sort(bands, {}, [](const auto* band) { return band->IStarCount(); });

    const int points = TierPoints();
    // IPoints is a band's inclusive upper bound. With bounds 10, 20 and 30, both 15 and 20 points
    // pick the second band, and 45 falls back to the last. The search takes the first fit in star
    // order, so it counts on the bounds rising with the stars.
    const auto band = std::ranges::find_if(bands, [&](const auto* each) { return each->IPoints() >= points; });
    return band != bands.end() ? *band : bands.back();
}

int PetFusionData::BaseStar() const {
    return DPetFusionStar()->IStarCount();
}

Rarity PetFusionData::Rarity() const {
    return DPetFusionStar()->IRarity();
}

std::string PetFusionData::GetSpriteAddress(PetFusionSlotType slotType) const {
    const auto* body = FindPart(PetFusionSlotType::Body);
    const auto* texture = FindPart(PetFusionSlotType::Texture);
    if (!body || !texture) return {};

    const auto* part = FindPart(slotType);
    const auto partAddress = [&](const char* pattern) {
        // A missing part borrows the body's type id: body 12, texture 4 and no tail give
        // "tail_12_4_12_1".
        return Format(pattern, body->TypeId, texture->TypeId, (part ? part : body)->TypeId, kPartSpriteTier);
    };
    switch (slotType) {
        case PetFusionSlotType::Body:
            return Format("body_{0}_{1}_{2}", body->TypeId, texture->TypeId, body->Tier);
        case PetFusionSlotType::Face:
            return partAddress("face_{0}_{1}_{2}_{3}");
        case PetFusionSlotType::HeadAcc:
            return partAddress("headacc_{0}_{1}_{2}_{3}");
        case PetFusionSlotType::BodyAcc:
            return partAddress("bodyacc_{0}_{1}_{2}_{3}");
        case PetFusionSlotType::Tail:
            return partAddress("tail_{0}_{1}_{2}_{3}");
        default:
            return {};
    }
}

}  // namespace Zorvala
