/*
 * Keeps a list of voices, one for each sound that plays, and gives each the output volume that
 * follows from its own volume and its channel's. Both ways of playing meet in Start, which differs
 * only in where the sample comes from: the cache or a fresh stream for an address, the clip itself
 * otherwise. Once a frame, in LateUpdate, fades advance and finished voices are removed. Without a
 * device the samples are null, yet voices and history are kept as usual.
 */
#include "Engine/Audio/Audio.h"

#include "Base/Log.h"
#include "Base/Math.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"

namespace Zorvala {
namespace {

constexpr size_t kHistoryLength = 256;
constexpr size_t kMostDecodedSamples = 48;
// Keeps a few effects on top of the music from clipping.
constexpr float kHeadroom = 0.7f;

}  // namespace

SoundId Audio::Play(const std::string& address, AudioChannel channel, float volume, bool loop) {
    if (!IsKnown(address)) return SoundId::None;
    const bool isMusic = channel == AudioChannel::Music;
    return Start(address, channel, volume, loop, [&] { return LoadSample(address, isMusic); });
}

Ref<SoundClip> Audio::Load(const std::string& address) {
    if (!IsKnown(address)) return nullptr;
    Ref<SoundClip> clip = MakeRef<SoundClip>();
    clip->_address = address;
    clip->_sample = Decode(address, false);
    return clip;
}

SoundId Audio::Play(const Ref<SoundClip>& clip, AudioChannel channel, float volume, bool loop) {
    if (!clip) return SoundId::None;
    return Start(clip->_address, channel, volume, loop, [&] { return clip->_sample; });
}

bool Audio::IsKnown(const std::string& address) const {
    if (address.empty()) return false;
    if (World::Get<Assets>().Exists(address)) return true;
    Log::Error("No sound has the address '" + address + "'");
    return false;
}

SoundId Audio::Start(const std::string& address, AudioChannel channel, float volume, bool loop,
                     const SampleSource& sample) {
    // Comes before the new sample is asked for, so that the old stream is gone when the next one
    // is loaded.
    if (channel == AudioChannel::Music) Stop(channel);

    // The same effect several times in one frame would only be louder.
    for (const Voice& voice : _voices) {
        // The caller gets the id of the voice that already plays, so stopping either stops both,
        // and the repeat is not added to the history.
        if (!loop && voice.Address == address && voice.StartFrame == Time::FrameCount()) return voice.Id;
    }

    // The id is raised before use, so the first is 1 and none equals `None`, which is 0.
    Voice voice{SoundId{++_lastId}, address, channel, volume, loop, Time::FrameCount(), sample()};
    if (voice.Sample) voice.Playback = voice.Sample->Play(OutputVolume(voice), loop);
    _history.push_back(address);
    if (_history.size() > kHistoryLength) _history.pop_front();
    return _voices.emplace_back(std::move(voice)).Id;
}

std::shared_ptr<AudioDevice::Sample> Audio::LoadSample(const std::string& address, bool streamed) {
    // Streamed samples bypass the cache both here and below, so each playing gets its own.
    if (const auto found = _decoded.find(address); !streamed && found != _decoded.end()) return found->second;
    std::shared_ptr<AudioDevice::Sample> sample = Decode(address, streamed);
    if (streamed) return sample;

    // At 48 entries the whole cache is emptied. Voices and clips share ownership of their samples,
    // so those in use live on.
    if (_decoded.size() == kMostDecodedSamples) _decoded.clear();
    // A null is stored too, so a sound that failed is not decoded again until the cache is
    // emptied.
    return _decoded[address] = std::move(sample);
}

std::shared_ptr<AudioDevice::Sample> Audio::Decode(const std::string& address, bool streamed) {
    auto* device = World::Find<AudioDevice>();
    if (!device) return nullptr;
    auto file = World::Get<Assets>().LoadBytes(address);
    if (!file) return nullptr;
    std::shared_ptr<AudioDevice::Sample> sample = device->Load(std::move(*file), streamed);
    if (!sample) Log::Error("The sound '" + address + "' cannot be decoded");
    return sample;
}

void Audio::Stop(SoundId sound) {
    StopIf([sound](const Voice& voice) { return voice.Id == sound; });
}

void Audio::Stop(AudioChannel channel) {
    StopIf([channel](const Voice& voice) { return voice.Channel == channel; });
}

void Audio::StopIf(const std::function<bool(const Voice&)>& matches) {
    // Erasing moves later voices over the removed ones member by member, and `Sample` is declared
    // before `Playback`. Without the reset the old sample could be released while its playback
    // still ran.
    std::erase_if(_voices, [&](Voice& voice) {
        if (!matches(voice)) return false;
        voice.Playback.reset();  // Before its sample goes.
        return true;
    });
}

bool Audio::IsPlaying(SoundId sound) const {
    return std::ranges::count(_voices, sound, &Voice::Id) > 0;
}

std::string Audio::CurrentMusic() const {
    const auto music = std::ranges::find(_voices, AudioChannel::Music, &Voice::Channel);
    return music == _voices.end() ? "" : music->Address;
}

void Audio::FadeVolume(AudioChannel channel, float volume, float seconds) {
    Channel& faded = _channels[Index(channel)];
    faded.FadeTarget = Clamp01(volume);
    faded.FadeSecondsLeft = seconds;
    // A time of zero sets the volume at once, and the zero left in FadeSecondsLeft ends any
    // running fade.
    if (seconds <= 0) faded.Volume = faded.FadeTarget;
    ApplyVolumes();
}

void Audio::SetMuted(AudioChannel channel, bool muted) {
    _channels[Index(channel)].Muted = muted;
    ApplyVolumes();
}

float Audio::OutputVolume(const Voice& voice) const {
    return IsMuted(voice.Channel) ? 0 : voice.Volume * Volume(voice.Channel) * kHeadroom;
}

void Audio::ApplyVolumes() {
    for (const Voice& voice : _voices) {
        if (voice.Playback) voice.Playback->SetVolume(OutputVolume(voice));
    }
}

void Audio::OnFrame(FramePhase phase) {
    if (phase != FramePhase::LateUpdate) return;

    for (Channel& channel : _channels) {
        if (channel.FadeSecondsLeft <= 0) continue;
        // Dividing by the time that is left makes the fade linear. From 1 to 0 in 1 s with frames
        // of 0.25 s, the shares are 1/4, 1/3, 1/2 and 1, giving 0.75, 0.5, 0.25 and 0. The clamp
        // makes a long last frame land on the target.
        channel.Volume = Lerp(channel.Volume, channel.FadeTarget, Clamp01(Time::Delta() / channel.FadeSecondsLeft));
        channel.FadeSecondsLeft -= Time::Delta();
        ApplyVolumes();
    }
    // A voice without a playback cannot report its end: it goes now, unless it loops, in which
    // case it stays until stopped.
    StopIf([](const Voice& voice) { return voice.Playback ? voice.Playback->Ended() : !voice.Loops; });
}

void Audio::OnShutdown() {
    // Voices go first, as a sample must outlive its playbacks.
    _voices.clear();
    _decoded.clear();
}

}  // namespace Zorvala
