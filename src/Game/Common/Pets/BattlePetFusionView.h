#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class SpriteRenderer;

struct PetFusionData;

/// The five layers of a fused pet in a scene.
class BattlePetFusionView : public Component {
public:
    Task<> SetPetAsync(const PetFusionData& petFusionData);
    std::array<Ref<SpriteRenderer>, 5> Renderers() const {
        return {BodyRenderer, FaceRenderer, HeadAccRenderer, BodyAccRenderer, TailRenderer};
    }

    void DeclareFields(Fields& fields) override;

    Ref<SpriteRenderer> BodyRenderer, FaceRenderer, HeadAccRenderer, BodyAccRenderer, TailRenderer;
};

}  // namespace Zorvala
