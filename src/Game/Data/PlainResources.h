#pragma once

#include "Game/Data/InstanceResource.h"

namespace Zorvala {

/// A resource without a table row: its icon's address is a pattern filled with its type id.
class PlainResource : public InstanceResource {
public:
    Zorvala::ResourceType ResourceType() const override { return _type; }
    std::string IconAddress96() const override { return IconAddress340(); }
    std::string IconAddress128() const override { return IconAddress340(); }
    std::string IconAddress340() const override;

protected:
    PlainResource(Zorvala::ResourceType type, const char* iconPattern) : _type(type), _iconPattern(iconPattern) {}

private:
    Zorvala::ResourceType _type;
    const char* _iconPattern;
};

/// A profile decoration, which the player owns once or not at all.
class CosmeticResource : public PlainResource {
public:
    int64_t Quantity() const override { return 1; }

protected:
    using PlainResource::PlainResource;
};

/// Shards of one pet species.
class InstancePetShard : public PlainResource {
public:
    InstancePetShard() : PlainResource(ResourceType::PetShard, "pet_shard_{0}") {}
};

/// A material that evolutions consume.
class InstancePetEvolveMaterial : public PlainResource {
public:
    InstancePetEvolveMaterial() : PlainResource(ResourceType::PetEvolveMaterial, "icon_pet_evolve_{0}_340") {}

    std::string IconAddress96() const override;
};

/// What a transmuted pet leaves, and a fusion starts from.
class InstancePetEssence : public PlainResource {
public:
    InstancePetEssence() : PlainResource(ResourceType::PetEssence, "icon_pet_essence_{0}_340") {}
};

/// Tickets of one capsule machine.
class InstanceGachaponTicket : public PlainResource {
public:
    InstanceGachaponTicket() : PlainResource(ResourceType::GachaponTicket, "gachapon_ticket_{0}") {}
};

/// Tokens that improve the parts of a fusion.
class InstancePetFusionTierToken : public PlainResource {
public:
    InstancePetFusionTierToken()
        : PlainResource(ResourceType::PetFusionTierToken, "icon_pet_fusion_tier_token_{0}_340") {}
};

/// Catch balls; the type id is their rarity.
class InstancePetCatcher : public PlainResource {
public:
    InstancePetCatcher() : PlainResource(ResourceType::PetCatcher, "icon_pet_catcher_{0}_340") {}

    Zorvala::Rarity Rarity() const override { return static_cast<Zorvala::Rarity>(TypeId()); }
};

/// The point currency of an event.
class InstanceEventMilestonePoint : public PlainResource {
public:
    InstanceEventMilestonePoint()
        : PlainResource(ResourceType::EventMilestonePoints, "icon_event_milestone_point_{0}_340") {}
};

/// Keys of one daily dungeon.
class InstanceDailyDungeonKey : public PlainResource {
public:
    InstanceDailyDungeonKey() : PlainResource(ResourceType::DailyDungeonKey, "daily_dungeon_key_{0}") {}
};

/// A profile picture.
class InstanceAvatar : public CosmeticResource {
public:
    InstanceAvatar() : CosmeticResource(ResourceType::Avatar, "avatar_{0}") {}
};

/// A frame round the profile picture.
class InstanceFrame : public CosmeticResource {
public:
    InstanceFrame() : CosmeticResource(ResourceType::Frame, "frame_{0}") {}
};

/// A badge shown on the profile.
class InstanceEmblem : public CosmeticResource {
public:
    InstanceEmblem() : CosmeticResource(ResourceType::Emblem, "emblem_{0}") {}
};

/// A backdrop of the profile.
class InstanceBackground : public CosmeticResource {
public:
    InstanceBackground() : CosmeticResource(ResourceType::Background, "background_{0}") {}
};

}  // namespace Zorvala
