/*
 * Shows a grid of rewards with a title and, if the data has one, a ball. The title and ball are
 * set before the base entrance runs, so their pictures are awaited first. On the way out the
 * reward animation runs on its own task while the page closes, and the page then lingers until the
 * last reward has launched.
 */
#include "Game/Common/Rewards/PageCollectResource.h"

#include "Engine/Ui/Image.h"
#include "Game/Common/Rewards/CollectResourceAnimation.h"
#include "Game/Common/Ui/VantorImage.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCollectResource);

void PageCollectResource::DeclareFields(Fields& fields) {
    CollectPage::DeclareFields(fields);
    fields.Required("ballImage", _ballImage);
    fields.Required("resourceAnimation", _resourceAnimation);
    fields.Required("titleHolder", _titleHolder);
    fields.Required("titleImage", _titleImage);
    fields.Required("eventTitleHolder", _eventTitleHolder);
    fields.Required("eventImage", _eventImage);
    fields.Required("rayHolder", _rayHolder);
    fields.Required("titleSprites", _titleSprites);
}

void PageCollectResource::TransitInStarted() {
    _resourceAnimation->SetResources(Data().Resources, Data().TopMenuUpdatePauseId);
    ArmCollectButton();
    CollectPage::TransitInStarted();
}

Task<> PageCollectResource::TransitInAsync() {
    co_await SetTitle();
    co_await SetBall();
    co_await CollectPage::TransitInAsync();
    ArmCollectButton();
}

Task<> PageCollectResource::TransitOutAsync() {
    const int outDuration = _resourceAnimation->GetOutDuration();
    _resourceAnimation->TransitOutAsync().Forget();
    // Waits for the duration the animation reported, not for its task, so flights still under way
    // do not hold up the exit.
    co_await Delay(outDuration);
    co_await CollectPage::TransitOutAsync();
    // The flights outlive the page, but each needs its icon's place to start from.
    if (_resourceAnimation->IsLaunching()) co_await WaitWhile([this] { return _resourceAnimation->IsLaunching(); });
}

Task<> PageCollectResource::SetTitle() {
    const CollectResourceTitleType type = Data().TitleType;
    const bool isEvent = type == CollectResourceTitleType::Event;
    _titleHolder->SetActive(type != CollectResourceTitleType::None);
    _titleImage->SetActive(!isEvent);
    _eventTitleHolder->SetActive(isEvent);
    if (isEvent) {
        _eventImage->SetActive(!Data().TitleSpriteAddress.empty());
        if (_eventImage->IsActive()) co_await _eventImage->SetAddressableImage(Data().TitleSpriteAddress);
    } else {
        // The enum value is the index, so CollectionMilestone (5) needs at least six sprites. None
        // reads entry 0 even though its holder is hidden; at() throws if the list is too short.
        _titleImage->SetSprite(_titleSprites.at(static_cast<size_t>(type)));
        _titleImage->SetNativeSize();
    }
}

Task<> PageCollectResource::SetBall() {
    // This is no coroutine: it passes on the task of ShowBall, which the caller awaits.
    if (Data().GachaponBall) return ShowBall(_ballImage, *Data().GachaponBall);

    _ballImage->SetActive(false);
    _rayHolder->SetLocalPosition({});
    return {};
}

Task<> ShowBall(const Ref<VantorImage>& image, const GachaponBallData& ball) {
    return ball.Icon340Address.empty() ? image->SetSprite(ball.Icon340)
                                       : image->SetAddressableImage(ball.Icon340Address);
}

}  // namespace Zorvala
