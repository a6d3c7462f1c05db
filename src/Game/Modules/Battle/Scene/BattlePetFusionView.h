#pragma once

#include <array>
#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
struct PetFusionData;

/// The five layers that a fused pet is drawn with.
class BattlePetFusionView : public Component {
public:
    /// A layer without a picture is hidden.
    Task<> SetPetAsync(const PetFusionData& data);
    std::array<Ref<Image>, 5> Renderers() const {
        return {BodyRenderer, FaceRenderer, HeadAccRenderer, BodyAccRenderer, TailRenderer};
    }

    void DeclareFields(Fields& fields) override;

    Ref<Image> BodyRenderer, FaceRenderer, HeadAccRenderer, BodyAccRenderer, TailRenderer;
};

}  // namespace Zorvala
