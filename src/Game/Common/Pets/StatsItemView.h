#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class Sprite;
class Text;
class VantorImage;

/// One statistic of a pet: its icon, name and value.
class StatsItemView : public Component {
public:
    void SetUi(Ref<Sprite> icon, StatType statsType, int value);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _statIcon;
    Ref<Text> _statLabel, _valueLabel;
};

}  // namespace Zorvala
