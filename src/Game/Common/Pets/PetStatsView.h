/*
 * Declares a view with two parallel lists, icons and rows, matched by index. Both SetUi overloads
 * take the PetStats from their pet and pass it to Show.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstancePet;
class InstancePetFusion;
class PetStats;
class Sprite;
class StatsItemView;

/// A pet's health, attack, defence and speed.
class PetStatsView : public Component {
public:
    void SetUi(const Ref<InstancePet>& pet);
    void SetUi(const Ref<InstancePetFusion>& pet);

    void DeclareFields(Fields& fields) override;

private:
    void Show(const PetStats& stats);

    std::vector<Ref<Sprite>> _statsIcon;
    std::vector<Ref<StatsItemView>> _statsItemView;
};

}  // namespace Zorvala
