/*
 * Closes the page when its clip player reports the end of the clip, and logs both the start and
 * the end. The two handlers are connected at creation, and the page closes through the second.
 */
#include "Game/Modules/Tutorial/Pages/PageIntroVideo.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Game/MainAppLog.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageIntroVideo);

void PageIntroVideo::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("videoPlayer", _videoPlayer);
}

void PageIntroVideo::OnCreate() {
    _videoPlayer->Started.Add(this, &PageIntroVideo::OnVideoStarted);
    _videoPlayer->Ended.Add(this, &PageIntroVideo::OnVideoEnd);
}

void PageIntroVideo::OnVideoStarted() {
    MainAppLog::Log("Video started playing!");
}

void PageIntroVideo::OnVideoEnd() {
    MainAppLog::Log("Video finished playing!");
    ClosePage();
}

}  // namespace Zorvala
