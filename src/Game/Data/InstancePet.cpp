/*
 * Gives one set of answers for two kinds of pet: an ordinary one, described by species id, level
 * and an optional server record, and a fusion, to which many getters hand over. Statistics are
 * built from the level row, so the id and level, or the fusion, must be set before RebuildStats
 * runs. Species, LevelRow and StarRow throw when a row is missing; DPet and DPetGrowth are for
 * callers that can handle null.
 */
#include "Game/Data/InstancePet.h"

#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/RequireRow.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetGrowth.h"
#include "Schema/Tables/DPetStar.h"

namespace Zorvala {

InstancePet::InstancePet(int petId, int level, int64_t quantity) : _petId(petId), _currentLevel(level) {
    // Id 0 stands for no species, and RebuildStats would require a level row for it.
    if (petId != 0) RebuildStats();
    SetQuantity(quantity);
}

InstancePet::InstancePet(int petId, const Zorvala::SUserPet& record) {
    InstancePet::ApplyData(petId, record);
}

// The fusion has to be stored first, because RebuildStats reaches the level row through it.
InstancePet::InstancePet(Ref<InstancePetFusion> petFusion) : _petFusion(petFusion) {
    RebuildStats();
    SetQuantity(1);
}

// Without a record the pet is not owned and counts as level 1. Id and level are set before the
// rebuild, which uses both to find the level row.
void InstancePet::ApplyData(int petId, const std::optional<Zorvala::SUserPet>& record) {
    _sUserPet = record;
    _petId = petId;
    _currentLevel = record ? record->Level : 1;
    RebuildStats();
    SetQuantity(1);
}

// Makes a new statistics object, so changes made to the previous one are lost. InstanceMonster
// puts its own values back after this.
void InstancePet::RebuildStats() {
    _petStats = MakeRef<Zorvala::PetStats>(*LevelRow());
}

ResourceType InstancePet::ResourceType() const {
    return _petFusion ? ResourceType::FusionPet : ResourceType::Pet;
}

int InstancePet::TypeId() const {
    return _petFusion ? _petFusion->TypeId() : _petId;
}

Rarity InstancePet::Rarity() const {
    return _petFusion ? _petFusion->Rarity() : Species()->IRarity();
}

std::string InstancePet::Name() const {
    return _petFusion ? _petFusion->Name() : Species()->name();
}

// Icons are optional: a pet without a row gives an empty address, whereas Name throws for an
// ordinary pet without one.
std::string InstancePet::IconAddress128() const {
    return DPet() ? DPet()->GetSIcon128AssetAddress() : "";
}

std::string InstancePet::IconAddress340() const {
    return DPet() ? DPet()->GetSIconAssetAddress() : "";
}

std::string InstancePet::IconAlignedAddress() const {
    return DPet() ? DPet()->GetSIconAlignedAssetAddress() : "";
}

// An ordinary pet is identified by its species id, so two objects of the same species share a Uid.
std::string InstancePet::Uid() const {
    return _petFusion ? _petFusion->Uid() : std::to_string(_petId);
}

Ref<Skill> InstancePet::SkillInSlot(int slot) const {
    return _petFusion ? _petFusion->SkillInSlot(slot) : Skill::FromRow(*Species(), slot);
}

bool InstancePet::Owned() const {
    return _petFusion ? _petFusion->Owned() : _sUserPet.has_value();
}

Element InstancePet::Element() const {
    return _petFusion ? _petFusion->Element() : Species()->IElement();
}

int InstancePet::AvatarId() const {
    return Species()->AvatarId();
}

const DPet* InstancePet::DPet() const {
    return DPet::GetEntityByKeyPetId(TypeId());
}

// Star limits depend on rarity, so pets of the same rarity share one row.
const DPetStar* InstancePet::DPetStar() const {
    return DPetStar::GetEntityByKeyPetRarity(Species()->IRarity());
}

const DPetGrowth* InstancePet::DPetGrowth() const {
    return _petFusion ? _petFusion->DPetGrowth() : PetRules::LevelRow(_petId, _currentLevel);
}

// Null when the growth table has no row above the current level.
const DPetGrowth* InstancePet::NextDPetGrowth() const {
    return DPetGrowth::GetEntityByKeyGrowth(LevelRow()->IGrowthId(), _currentLevel + 1);
}

const DPet* InstancePet::Species() const {
    return RequireRow(DPet(), "Pet", TypeId());
}

const DPetGrowth* InstancePet::LevelRow() const {
    return RequireRow(DPetGrowth(), "PetGrowth", TypeId());
}

const DPetStar* InstancePet::StarRow() const {
    return RequireRow(DPetStar(), "PetStar", TypeId());
}

int InstancePet::MaxLevel() const {
    return PetRules::MaxLevel(Species()->IGrowthId());
}

// Beyond CanTransmute, the species must name an evolved form, where 0 means none, and the player
// must not hold that form yet.
bool InstancePet::CanEvolve() const {
    const int evolvedId = Species()->IEvolvePetId();
    return CanTransmute() && evolvedId != 0 && !PetInventory::Instance().GetResourceByTypeId(evolvedId);
}

// As the cost stands in the row of the level being reached, a pet without a next row has an empty
// list.
ResourceList InstancePet::UpgradeItemCosts() const {
    const auto* next = NextDPetGrowth();
    return next ? InstanceResourceFactory::ParseResources(next->RUpgradeCost()) : ResourceList();
}

ResourceList InstancePet::ReviveCost() const {
    return InstanceResourceFactory::ParseResources(LevelRow()->RReviveCost());
}

ResourceList InstancePet::EvolveCost() const {
    return InstanceResourceFactory::ParseResources(Species()->REvolveCost());
}

// Lists one price per level still to be gained, with the next level first. A pet at level 3 of 6
// gets three prices, for levels 4, 5 and 6; at the top level the list is empty.
std::vector<int> InstancePet::GetAllUpgradableCosts() const {
    std::vector<int> prices;
    const int maxLevel = MaxLevel();
    for (int level = _currentLevel + 1; level <= maxLevel; ++level) {
        // A gap in the level rows throws here, since skipping it would shift the later prices to
        // the wrong levels.
        const auto* row = RequireRow(PetRules::LevelRow(TypeId(), level), "PetGrowth", TypeId());
        const auto costs = InstanceResourceFactory::ParseResources(row->RUpgradeCost());
        // Only the first resource of a cost is counted. A level without a cost adds 0, which keeps
        // position and level in step.
        prices.push_back(costs.empty() ? 0 : static_cast<int>(costs.front()->Quantity()));
    }
    return prices;
}

// A pet that is not owned has 0 stars.
int InstancePet::CurrentStarCount() const {
    if (_petFusion) return _petFusion->CurrentStarCount();
    return _sUserPet ? _sUserPet->Stars : 0;
}

int InstancePet::BaseStar() const {
    return _petFusion ? _petFusion->BaseStar() : StarRow()->IBaseStar();
}

int InstancePet::MaxStar() const {
    return _petFusion ? _petFusion->BaseStar() : StarRow()->IMaxStar();
}

Ref<InstancePetRecipe> InstancePet::InstancePetRecipe() const {
    return InstancePetRecipe::PetRecipeByPetId(Species()->IPetId());
}

bool InstancePet::HasRecipe() const {
    return static_cast<bool>(InstancePetRecipe());
}

// Shards are held under the species' shard id, which is a separate field from the pet id.
int64_t InstancePet::AvailableShardCount() const {
    return ZorvalaResourceManager::Instance().GetResourceQuantity(ResourceType::PetShard, Species()->IShardId());
}

Ref<InstanceResource> InstancePet::UpgradeShardCost() const {
    return InstanceResourceFactory::Create(ResourceType::PetShard, Species()->IShardId(), 1);
}

// Uses the same shard as UpgradeShardCost, but the amount comes from the species row instead of
// being fixed at 1.
Ref<InstanceResource> InstancePet::ConvertToShard() const {
    return InstanceResourceFactory::Create(ResourceType::PetShard, Species()->IShardId(),
                                           Species()->IConvertShardCount());
}

}  // namespace Zorvala
