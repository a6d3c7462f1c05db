#pragma once

#include "Engine/Ui/Image.h"

namespace Zorvala {

class ClipDecoder;

/// Plays an opaque animated WebP once in its node's rectangle, and keeps the last frame.
/// A clip that cannot be read logs an error and ends on the next frame, so that nobody waits for ever.
class ClipPlayer : public Image {
public:
    ClipPlayer();
    ~ClipPlayer() override;
    void DeclareFields(Fields& fields) override;

    void Play();
    bool IsPlaying() const { return _isPlaying; }

    Event<> Started;
    Event<> Ended;

private:
    void Start() override;
    void Update() override;
    void Draw(Painter& painter) override;

    std::string _address;
    bool _autoplay = true;
    std::unique_ptr<ClipDecoder> _decoder;
    float _time = 0;
    bool _isPlaying = false;
};

}  // namespace Zorvala
