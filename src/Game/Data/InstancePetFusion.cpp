/*
 * Builds a fused pet's statistics from the growth row of its body, then applies the part
 * properties on top. The body's type id leads to a base row, whose growth id and the base star
 * count together pick the growth row. The slot skills come from that same row.
 */
#include "Game/Data/InstancePetFusion.h"

#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DPetFusionBase.h"
#include "Schema/Tables/DPetGrowth.h"

namespace Zorvala {

namespace {

// The star count serves as the level: growth id 7 with 3 base stars reads row (7, 3). Null when
// either lookup fails.
const DPetGrowth* LevelRowOf(const PetFusionData& data) {
    const auto* body = DPetFusionBase::GetEntityByKeyIBaseId(data.GetBase().TypeId);
    return body ? DPetGrowth::GetEntityByKeyGrowth(body->IGrowthId(), data.BaseStar()) : nullptr;
}

}  // namespace

bool InstancePetFusion::IsComplete(const Zorvala::PetFusionData& data) {
    return data.FindPart(PetFusionSlotType::Body) && data.FindPart(PetFusionSlotType::Texture) && LevelRowOf(data);
}

InstancePetFusion::InstancePetFusion(const Zorvala::PetFusionData& preview) : _petFusionData(preview) {
    CreatePetStats();
}

void InstancePetFusion::ApplyData(const SUserPetFusion& record) {
    _petFusionData = {};
    // Must be stored before the statistics are built, since PetFusionData() reads the record's set
    // only once there is a record.
    _sUserPetFusion = record;
    CreatePetStats();
}

void InstancePetFusion::CreatePetStats() {
    // A new object each time, so bonuses from an earlier record do not add up.
    _petStats = MakeRef<Zorvala::PetStats>(*RequireRow(DPetGrowth(), "PetGrowth", BaseProp().TypeId));
    _petStats->ApplyFusionStats(PetFusionData().Props.Values());
}

const DPetFusionBase* InstancePetFusion::DPetFusionBase() const {
    return DPetFusionBase::GetEntityByKeyIBaseId(TypeId());
}

const DPetGrowth* InstancePetFusion::DPetGrowth() const {
    return LevelRowOf(PetFusionData());
}

Ref<Skill> InstancePetFusion::SkillInSlot(int slot) const {
    // Relies on CreatePetStats having found this row; null is not checked here.
    return Skill::FromRow(*DPetGrowth(), slot);
}

Ref<Skill> InstancePetFusion::PartSkill() const {
    const auto* body = DPetFusionBase::GetEntityByKeyIBaseId(PetFusionData().HighestPointsTypeId());
    return body ? Skill::FromSlot(body->IPartSkill()) : nullptr;
}

std::vector<Ref<Skill>> InstancePetFusion::GetAllSkills() const {
    auto skills = SkillSlots::GetAllSkills();
    if (auto partSkill = PartSkill()) skills.push_back(partSkill);
    return skills;
}

}  // namespace Zorvala
