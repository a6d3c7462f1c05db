#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class GachaponEnvironmentLoader;
class InstanceGachapon;
class ParticleEmitter;
class VantorImage;

/// Travels from the finished machine to the one just unlocked, whose id it takes, reveals it and closes itself.
class PageGachaponUnlockAnim : public ZorvalaPage<ZorvalaPageParam<int>> {
public:
    void DeclareFields(Fields& fields) override;
    /// Opens the scene cover, and ends as the reveal starts.
    Task<> TransitInAsync() override;

private:
    Task<> ShowPreviousAsync(Ref<InstanceGachapon> machine);
    Task<> ShowNewAsync(Ref<InstanceGachapon> machine);
    Task<> RevealAsync();

    Ref<GachaponEnvironmentLoader> _currentLevel, _newLevel;
    Ref<Node> _leftLine, _rightLine;
    Ref<VantorImage> _newStaticImage, _newTitleImage1, _newTitleImage2, _currentTitleImage;
    Vec3 _petInitialOffset;
    std::vector<Ref<ParticleEmitter>> _vfx;
};

}  // namespace Zorvala
