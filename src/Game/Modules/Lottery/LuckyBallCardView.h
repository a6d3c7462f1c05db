#pragma once

#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class InstanceLuckyBall;
class Text;

/// A lucky ball with its number.
class LuckyBallCardView : public Component {
public:
    void SetUi(const Ref<InstanceLuckyBall>& ball);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _luckyNumberLabel;
};

/// A card for each lucky ball.
class LuckyBallCardViewPool : public SimplePrefabPoolView<Ref<InstanceLuckyBall>, LuckyBallCardView> {
public:
    void UpdateComp(const Ref<InstanceLuckyBall>& ball, const Ref<LuckyBallCardView>& card) override;
};

}  // namespace Zorvala
