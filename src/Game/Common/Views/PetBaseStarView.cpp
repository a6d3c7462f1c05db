/*
 * Shows a star count as single stars or as one numbered star, and launches those pictures as
 * flights through the main canvas's collect view. The count set last also decides which pictures
 * fly, so the stars have to be set before a flight is started. A burst sends the pictures one
 * after another, while a conversion gathers all sprites and positions first and passes them on in
 * a single call.
 */
#include "Game/Common/Views/PetBaseStarView.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

namespace {

constexpr int kMostSingleStars = 5;
constexpr int kStarIntervalMs = 50;

}  // namespace

ZORVALA_COMPONENT(PetBaseStarView);

void PetBaseStarView::DeclareFields(Fields& fields) {
    fields.Optional("basicStarHolder", _basicStarHolder);
    fields.Optional("numberedStarHolder", _numberedStarHolder);
    fields.Optional("numberedLabel", _numberedLabel);
    fields.Required("basicStars", _basicStars);
    fields.Optional("numberedStar", _numberedStar);
    fields.Optional("numberedOnly", _numberedOnly);
}

bool PetBaseStarView::IsNumbered() const {
    // Five stars still count as single ones; the sixth switches to the number.
    return _starsCount > kMostSingleStars;
}

void PetBaseStarView::SetStars(int starsCount) {
    _starsCount = starsCount;
    const bool showsNumber = _numberedOnly || IsNumbered();
    if (_basicStarHolder) _basicStarHolder->SetActive(!showsNumber);
    if (_numberedStarHolder) _numberedStarHolder->SetActive(showsNumber);
    if (_numberedLabel) _numberedLabel->SetText(std::to_string(starsCount));
    for (int i = 0; i < std::ssize(_basicStars); ++i) _basicStars[i]->SetActive(i < starsCount);
}

std::vector<Ref<Image>> PetBaseStarView::Sources() const {
    if (IsNumbered()) return _numberedStar ? std::vector{_numberedStar} : std::vector<Ref<Image>>();
    // The clamp keeps the range inside the list: a negative count gives no pictures, and a count
    // of 5 with three pictures gives three.
    return {_basicStars.begin(), _basicStars.begin() + std::clamp<ptrdiff_t>(_starsCount, 0, std::ssize(_basicStars))};
}

Task<> PetBaseStarView::BurstToHud(int multiplier, int fakeStarTotal) {
    // A numbered star flies alone and carries the whole amount, so 7 stars with a multiplier of 2
    // make one flight of 14, while 3 single stars make three flights of 2 each. The product is
    // taken in 64 bits so that it cannot overflow an int before ToCount gets it.
    const int count = IsNumbered() ? TopMenuView::ToCount(int64_t{_starsCount} * multiplier) : multiplier;
    // Each star is read as it leaves; the view may be gone before the last one has, its stars held here.
    const std::vector<Ref<Image>> stars = Sources();
    for (size_t i = 0; i < stars.size(); ++i) {
        // The first star leaves without a wait; the pause falls between departures, not between
        // arrivals.
        if (i > 0) co_await Delay(kStarIntervalMs);
        Task<> flight = MainCanvas()->CollectResourceView->BurstStarAsync(
            stars[i]->Sprite(), count, stars[i]->GetNode()->WorldPosition(), fakeStarTotal);
        // The view completes with its last flight.
        if (i + 1 < stars.size()) {
            flight.Forget();
        } else {
            co_await flight;
        }
    }
}

Task<> PetBaseStarView::ConvertToResource(Ref<InstanceResource> resource) {
    std::vector<Ref<Sprite>> sprites;
    std::vector<Vec3> positions;
    for (const Ref<Image>& star : Sources()) {
        sprites.push_back(star->Sprite());
        positions.push_back(star->GetNode()->WorldPosition());
    }
    // Without pictures the task ends at once and the collect view is not called.
    if (sprites.empty()) return {};
    return MainCanvas()->CollectResourceView->ConvertToAsync(sprites, resource->IconAddress340(), _starsCount,
                                                             positions, resource);
}

}  // namespace Zorvala
