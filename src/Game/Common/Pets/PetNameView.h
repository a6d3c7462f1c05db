/*
 * Declares a view with one SetUi for each kind of pet. They all end in the private Show, so
 * another kind needs only an overload that finds the three values.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class BattlePet;
class ElementIconView;
class InstancePet;
class InstancePetFusion;
class Text;

/// A pet's name, combat power and element.
class PetNameView : public Component {
public:
    void SetUi(const Ref<BattlePet>& battlePet);
    void SetUi(const Ref<InstancePet>& pet);
    void SetUi(const Ref<InstancePetFusion>& pet);

    void DeclareFields(Fields& fields) override;

private:
    void Show(const std::string& name, int combatPower, Element element);

    Ref<Text> _nameLabel, _combatPowerLabel;
    Ref<ElementIconView> _elementIconView;
};

}  // namespace Zorvala
