#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

class VantorImage;

/// Announces a feature that has just opened. Once the page is in, a tap anywhere closes it.
class PageFeatureUnlock : public ZorvalaPage<ZorvalaPageParam<FeatureUnlockType>> {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;

private:
    Ref<VantorImage> _featureIcon;
};

/// An announcement whose whole content is its layout.
class FixedFeatureUnlockPage : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
};

/// Announces the boss battles.
class PageFeatureUnlockBossFight : public FixedFeatureUnlockPage {};

/// Announces the daily dungeons.
class PageFeatureUnlockDailyDungeon : public FixedFeatureUnlockPage {};

}  // namespace Zorvala
