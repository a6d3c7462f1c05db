#pragma once

#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class DVipBonus;
class Text;
class VantorImage;

/// One bonus of a VIP level: its icon and what it does.
class VipBonusInfoView : public Component {
public:
    static std::string GetVipBonusDesciption(const DVipBonus& bonus);

    void SetUi(const DVipBonus& bonus);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _vipBonusIcon;
    Ref<Text> _vipBonusLabel;
};

/// The bonuses of a VIP level.
class VipBonusInfoPoolView : public SimplePrefabPoolView<const DVipBonus*, VipBonusInfoView> {
public:
    void UpdateComp(const DVipBonus* const& model, const Ref<VipBonusInfoView>& view) override;
};

}  // namespace Zorvala
