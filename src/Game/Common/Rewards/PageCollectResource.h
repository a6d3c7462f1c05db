#pragma once

#include "Game/Common/Rewards/CollectPage.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"

namespace Zorvala {

class CollectResourceAnimation;
class Image;
class VantorImage;

/// A grid of rewards under a title and the ball or chest that they came out of. They fly to the HUD when it closes.
class PageCollectResource : public CollectPage<PageCollectResourceParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;
    Task<> TransitOutAsync() override;

private:
    void OnCollected() override { Data().ActionCloseClicked(); }
    Task<> SetTitle();
    Task<> SetBall();

    Ref<VantorImage> _ballImage;
    Ref<CollectResourceAnimation> _resourceAnimation;
    Ref<Node> _titleHolder;
    Ref<Image> _titleImage;
    Ref<Node> _eventTitleHolder;
    Ref<VantorImage> _eventImage;
    Ref<Node> _rayHolder;
    std::vector<Ref<Sprite>> _titleSprites;
};

/// Shows a ball's large picture, by its address when it has one.
Task<> ShowBall(const Ref<VantorImage>& image, const GachaponBallData& ball);

}  // namespace Zorvala
