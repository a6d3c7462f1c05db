#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class Sprite;

/// What the two flip-books share: a list of frames, stepped through at a steady pace.
class SpriteSequence : public Component {
public:
    bool IsPlaying() const { return _play; }
    void SetSprites(std::vector<Ref<Sprite>> sprites) { _sprites = std::move(sprites); }
    void DeclareFields(Fields& fields) override;

    /// The one on the same node, unless the layout names another.
    Ref<Zorvala::Image> Image;
    /// Seconds for each frame, despite the name. At 0 or less it never advances.
    float FrameRate = 6;

protected:
    /// Shows the image and starts from the first frame. False, doing nothing, when there are no frames.
    bool Begin(bool loop);
    int FrameCount() const { return static_cast<int>(_sprites.size()); }
    void ShowSprite();

    /// A play that does not loop has shown its last frame for long enough.
    virtual void Finish() = 0;
    virtual void ShowFrame() { ShowSprite(); }

    bool _loop = false;
    int _index = 0;
    /// The frame that a loop goes back to.
    int _loopIndex = 0;
    bool _play = false;

private:
    void Update() override;

    std::vector<Ref<Sprite>> _sprites;
    float _currentTick = 0;
};

}  // namespace Zorvala
