#pragma once

#include "Game/Common/Pets/PetProfileView.h"

namespace Zorvala {

class Graphic;
class InstanceResource;
class PetLevelView;
class ProgressBar;
class VantorImage;

/// Everything that the game tells about one pet, beside its picture. Every part is optional.
class PetInfoView : public PetProfileView {
public:
    Task<> SetUi(Ref<InstancePet> pet);
    /// Only the pet's profile, at once: a fused pet has no level marks, shards or stars of a species.
    Task<> SetUi(const Ref<InstancePetFusion>& pet);

    void SetOwnedState(const Ref<InstancePet>& pet);
    void SetOwnedState(bool owned);
    void SetDesaturated(bool desaturated);
    void ShowLevelHolder(bool show);
    void ShowShardHolder(bool show);
    void ShowStarBar(bool show);
    void ShowBaseStarBar(bool show);

    const Ref<ProgressBar>& StarBar() const { return _starBar; }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnResourceUpdated(const Ref<InstanceResource>& resource, int64_t quantity);
    void OnPetUpgraded(const Ref<InstancePet>& pet);
    static Task<> ShowPicture(Ref<VantorImage> icon, std::string address);
    void ShowLevel(const InstancePet& pet);
    void ShowShards(int64_t count);
    void ShowStars(const InstancePet& pet);

    Ref<Text> _levelLabel, _notOwnedLabel, _shardLabel, _starLabel;
    Ref<Node> _levelHolder, _shardHolder, _notOwnedVisual;
    std::string _levelPrefix;
    bool _autoUpdateLevelLabel = false;
    bool _autoUpdateShardLabel = false;
    bool _hideMaxStar = false;
    Ref<ProgressBar> _levelBar, _shardBar, _starBar;
    Ref<VantorImage> _shardIcon96, _icon96, _icon128, _icon340, _iconAligned340;
    std::vector<Ref<Graphic>> _iconEffects;
    Ref<PetLevelView> _petLevelView;

    int _shardTypeId = 0;
    std::string _petUid;
};

}  // namespace Zorvala
