#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class ElementIconView;
class InstancePet;
class InstancePetFusion;
class PetBaseStarView;
class PetStatsView;
class SkillIconsView;
class Text;

/// What the panels of a pet and of a fused pet both tell. Every part is optional.
class PetProfileView : public Component {
public:
    const Ref<PetBaseStarView>& BaseStarView() const { return _baseStarView; }

    void DeclareFields(Fields& fields) override;

protected:
    /// For an InstancePet or an InstancePetFusion.
    template <class Pet>
    void ShowProfile(const Ref<Pet>& pet);
    void ShowCombatPower(int combatPower);

    Ref<PetBaseStarView> _baseStarView;

private:
    Ref<Text> _nameLabel, _combatPowerLabel;
    Ref<ElementIconView> _elementIconView;
    Ref<SkillIconsView> _skillsView;
    Ref<PetStatsView> _statsView;
};

}  // namespace Zorvala
