/*
 * Runs a clip by its own clock: Play opens it and resets the time, Update advances the time and
 * raises Ended, and Draw writes the due frame into the sprite's texture. As the clock does not
 * depend on drawing, a clip that is not drawn still ends on time.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Base/Log.h"
#include "Base/MappedFile.h"
#include "Engine/Animation/ClipDecoder.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"

namespace Zorvala {

ZORVALA_COMPONENT(ClipPlayer);

ClipPlayer::ClipPlayer() {
    Mode = ImageMode::Cover;
}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::DeclareFields(Fields& fields) {
    Image::DeclareFields(fields);
    fields.Required("clip", _address);
    fields.Optional("autoplay", _autoplay);
}

void ClipPlayer::Start() {
    if (_autoplay) Play();
}

void ClipPlayer::Play() {
    _time = 0;
    // Set before the clip is opened, so that a failure below still reaches Ended through Update.
    _isPlaying = true;
    // Mapped, not read: the frames are read where they are decoded, off the main thread.
    const std::shared_ptr<const MappedFile> file = World::Get<Assets>().MapBytes(_address);
    if (!file) return;
    _decoder = ClipDecoder::Open(file->Bytes(), file);
    if (!_decoder) return Log::Error("The clip '" + _address + "' cannot be decoded");

    // A picture of the clip's size comes first, because Draw writes each frame into this sprite's
    // texture.
    SetSprite(Zorvala::Sprite::FromPicture(Picture(_decoder->Width(), _decoder->Height())));
    Started();
}

void ClipPlayer::Update() {
    if (!_isPlaying) return;
    _time += Time::Delta();
    if (_decoder && _time < _decoder->Seconds()) return;
    // Cleared before the event, so a handler of Ended can call Play again and the clip keeps
    // playing.
    _isPlaying = false;
    Ended();
}

void ClipPlayer::Draw(Painter& painter) {
    // Decoding here costs nothing in frames that nobody sees.
    if (auto frame = _decoder ? _decoder->AdvanceTo(_time, painter.IsKept()) : std::nullopt)
        Sprite()->Texture->Write(0, 0, std::move(*frame));
    Image::Draw(painter);
}

}  // namespace Zorvala
