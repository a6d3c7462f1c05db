#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Text;
struct SLuckyWinner;

/// One prize rank of a finished draw.
class LotteryWinnerItemView : public Component {
public:
    void SetUi(int rank, const SLuckyWinner& winner);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _rankLabel, _winningsLabel, _numWinnersLabel, _winningsPerWinnerLabel;
};

}  // namespace Zorvala
