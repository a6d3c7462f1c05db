#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Data/CosmeticIds.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

/// A player's public profile. Records come in three weights, and a lighter one never discards what a full one told.
/// What no record has carried yet reads as 0, false or empty.
class InstanceProfile : public Object {
public:
    InstanceProfile() = default;
    explicit InstanceProfile(const SProfileBase& record) { ApplyData(record); }
    explicit InstanceProfile(const SProfileBase1& record) { ApplyData(record); }
    explicit InstanceProfile(const Zorvala::SProfile& record) { ApplyData(record); }

    /// The argument's static type is its weight. Another player's record is ignored.
    void ApplyData(const SProfileBase& record);
    void ApplyData(const SProfileBase1& record);
    void ApplyData(const Zorvala::SProfile& record);
    void OverrideDisplayName(std::string name) { _sProfile.DisplayName = std::move(name); }

    const Zorvala::SProfile& SProfile() const { return _sProfile; }
    /// A full record has arrived.
    bool IsFull() const { return _isFull; }
    const std::string& Uid() const { return _sProfile.Uid; }
    const std::string& DisplayName() const { return _sProfile.DisplayName; }
    int AvatarId() const { return DefaultedId(_sProfile.ActiveAvatarId); }
    /// 0 means no frame.
    int FrameId() const { return _sProfile.ActiveFrameId; }
    int BackgroundId() const { return DefaultedId(_sProfile.ActiveBackgroundId); }
    const std::vector<int>& EmblemIds() const { return _sProfile.EmblemIds; }
    std::optional<DateTime> LastLogin() const { return _sProfile.LastLogin; }
    bool Liked() const { return _sProfile.Liked; }
    int LikeCounts() const { return _sProfile.LikeCounts; }
    int TotalStars() const { return _sProfile.TotalStars; }
    const std::vector<int>& Showcases() const { return _sProfile.Showcases; }
    int DailyLogins() const { return _sProfile.TotalDailyLogins; }
    int GachaponRolled() const { return _sProfile.TotalGachaponRolled; }
    int PetCollection() const { return _sProfile.TotalPetCollections; }
    int PetOwned() const { return _sProfile.TotalOwnedPets; }
    const OrderedMap<std::string, SUserQuest>& Quests() const { return _sProfile.Quests; }
    bool IsFriend() const;

private:
    /// Takes over name, avatar and frame; false when the record is another player's.
    bool TakeCard(const SProfileBase& record);

    Zorvala::SProfile _sProfile;
    bool _hasRecord = false;
    bool _isFull = false;
};

}  // namespace Zorvala
