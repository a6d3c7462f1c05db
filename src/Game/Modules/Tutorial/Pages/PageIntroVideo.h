#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class ClipPlayer;

/// Plays the introduction once, and closes itself at its end.
class PageIntroVideo : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnVideoStarted();
    void OnVideoEnd();

    Ref<ClipPlayer> _videoPlayer;
};

}  // namespace Zorvala
