#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class Text;

struct GachaponDropRatesItemViewModel {
    int GroupIndex = 0;
    Color BarColor;
    bool HasCurrentGroup = false;
    bool HasNextGroup = false;
    // Shares, from 0 to 1.
    float CurrentRate = 0;
    float NextRate = 0;
    bool HasNextLevel = false;
};

/// One drop group's share at a machine's level and at the next, or the header above such rows.
class GachaponDropRatesItemView : public Component {
public:
    void SetUi(const GachaponDropRatesItemViewModel& model);
    /// As the header.
    void SetUi(bool hasNextLevel, int currentLevel);

    void DeclareFields(Fields& fields) override;

private:
    void ShowNextColumn(bool show);

    Ref<Node> _arrow, _arrowIcon;
    Ref<Image> _currentBar, _nextBar;
    Ref<Text> _currentRateLabel, _nextRateLabel;
};

}  // namespace Zorvala
