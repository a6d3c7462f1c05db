/*
 * Steps through frames by collecting elapsed time in a tick; subclasses start it through Begin and
 * decide what finishing means.
 */
#include "Game/Util/SpriteSequence.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"

namespace Zorvala {

void SpriteSequence::DeclareFields(Fields& fields) {
    fields.Optional("sprites", _sprites);
    // The member Image hides the class of that name, hence the qualified type.
    if (!fields.Optional("image", Image)) Image = GetComponent<Zorvala::Image>();
    if (!Image) fields.Fail("needs an image, on its node or in 'image'");
    fields.Optional("frameRate", FrameRate);
}

bool SpriteSequence::Begin(bool loop) {
    if (_sprites.empty()) return false;
    Image->SetEnabled(true);
    _currentTick = 0;
    _index = 0;
    _loop = loop;
    _play = true;
    return true;
}

void SpriteSequence::ShowSprite() {
    // The list can be replaced during play, so the index may lie beyond its end.
    if (_index >= 0 && _index < FrameCount()) Image->SetSprite(_sprites[_index]);
}

void SpriteSequence::Update() {
    if (!_play || FrameRate <= 0) return;
    _currentTick += Time::Delta();
    // A slow update catches up: 0.25 seconds at 0.1 a frame makes two steps and leaves 0.05.
    while (_currentTick > FrameRate) {
        _currentTick -= FrameRate;
        if (++_index >= FrameCount()) {
            if (!_loop) return Finish();
            _index = _loopIndex;
        }
        ShowFrame();
    }
}

}  // namespace Zorvala
