/*
 * Fills a banner row for one machine's trials with its images, name, progress and frame colours.
 * The row reads everything from its model, which must be present because it is used without a
 * check.
 */
#include "Game/Modules/Trials/GachaponTrialListView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/FrameColors.h"
#include "Game/Data/InstanceGachaponTrial.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponTrialListItemView);
ZORVALA_COMPONENT(GachaponTrialListView);

void GachaponTrialListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("titleImage", _titleImage);
    fields.Required("bannerImage", _bannerImage);
    fields.Required("gachaponNameLabel", _gachaponNameLabel);
    fields.Required("trialCountLabel", _trialCountLabel);
    fields.Optional("frames", _frames);
}

void GachaponTrialListItemView::UpdateViews(int index, const Ref<InstanceGachaponTrial>& group) {
    // Image loads are not awaited, so the texts below are set without waiting for the pictures.
    _titleImage->SetAddressableImage(group->TitleImageAddress()).Forget();
    _bannerImage->SetAddressableImage(group->BannerImageAddress()).Forget();
    _gachaponNameLabel->SetText(group->GachaponName());
    // Completed before total: 3 of 10 trials shows as "3/10".
    _trialCountLabel->SetText(Format("{0}/{1}", group->CompletedTrialCount(), group->TrialCount()));
    TintFrames(_frames, group->FrameColors());
    VantorScrollListItemView::UpdateViews(index, group);
}

}  // namespace Zorvala
