#pragma once

#include "Game/Util/SpriteSequence.h"

namespace Zorvala {

/// A flip-book on an interface image. The frames before its loop index play only once, as an intro.
class UiSpriteSequenceAnimation : public SpriteSequence {
public:
    void Play(bool loop = false);
    /// With `disable` it hides the image, unless the layout forbids that.
    void Stop(bool disable = true);
    /// One step by hand.
    void NextFrame();
    /// Back to the first frame.
    void Reset();

    void DeclareFields(Fields& fields) override;

protected:
    void Finish() override { Stop(); }
    void ShowFrame() override;

private:
    bool _setNativeSize = false;
    bool _disableImageOnStop = true;
};

}  // namespace Zorvala
