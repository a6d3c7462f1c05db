#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class InstanceResource;
class Text;

/// The stars that a species starts with: up to five single ones, or one with a number on it.
class PetBaseStarView : public Component {
public:
    void SetStars(int starsCount);

    /// Flies the stars to the star counter, which then shows `fakeStarTotal`, or the player's total for -1.
    Task<> BurstToHud(int multiplier, int fakeStarTotal);
    Task<> ConvertToResource(Ref<InstanceResource> resource);

    void DeclareFields(Fields& fields) override;

private:
    bool IsNumbered() const;
    /// The pictures from which a flight starts.
    std::vector<Ref<Image>> Sources() const;

    Ref<Node> _basicStarHolder, _numberedStarHolder;
    Ref<Text> _numberedLabel;
    std::vector<Ref<Image>> _basicStars;
    Ref<Image> _numberedStar;
    bool _numberedOnly = false;
    int _starsCount = 0;
};

}  // namespace Zorvala
