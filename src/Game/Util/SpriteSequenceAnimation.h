#pragma once

#include "Game/Util/SpriteSequence.h"

namespace Zorvala {

/// A flip-book on a sprite in the world.
class SpriteSequenceAnimation : public SpriteSequence {
public:
    /// The renderer keeps its sprite until the first step, which shows the second frame.
    void Play(bool loop = false) { Begin(loop); }
    /// Also hides the renderer.
    void Stop();

protected:
    void Finish() override { Stop(); }
};

}  // namespace Zorvala
