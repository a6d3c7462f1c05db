#include "Platform/Window/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Base/Log.h"
#include "Base/Math.h"

namespace Zorvala {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kForever = -1;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

SDL_RWops* ReaderOf(const std::string& file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

class ChannelPlayback : public AudioDevice::Playback {
public:
    ChannelPlayback(int channel, std::vector<bool>& taken) : _channel(channel), _taken(taken) {
        _taken[_channel] = true;
    }
    ~ChannelPlayback() override {
        Mix_HaltChannel(_channel);
        _taken[_channel] = false;
    }

    void SetVolume(float volume) override { Mix_Volume(_channel, MixerVolume(volume)); }
    bool Ended() const override { return !Mix_Playing(_channel); }

private:
    int _channel;
    std::vector<bool>& _taken;
};

class DecodedSample : public AudioDevice::Sample {
public:
    DecodedSample(Mix_Chunk* chunk, std::vector<bool>& taken) : _chunk(chunk), _taken(taken) {}
    ~DecodedSample() override { Mix_FreeChunk(_chunk); }

    std::unique_ptr<AudioDevice::Playback> Play(float volume, bool loop) override {
        const int channel = static_cast<int>(std::find(_taken.begin(), _taken.end(), false) - _taken.begin());
        if (channel == kVoices) return nullptr;

        auto playback = std::make_unique<ChannelPlayback>(channel, _taken);
        playback->SetVolume(volume);
        Mix_PlayChannel(channel, _chunk, loop ? kForever : 0);
        return playback;
    }

private:
    Mix_Chunk* _chunk;
    std::vector<bool>& _taken;
};

/// What a machine without a sound output plays.
class SilentSample : public AudioDevice::Sample {
public:
    std::unique_ptr<AudioDevice::Playback> Play(float, bool) override { return nullptr; }
};

class StreamPlayback : public AudioDevice::Playback {
public:
    ~StreamPlayback() override { Mix_HaltMusic(); }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    bool Ended() const override { return !Mix_PlayingMusic(); }
};

class StreamedSample : public AudioDevice::Sample {
public:
    explicit StreamedSample(std::string file) : _file(std::move(file)), _music(Mix_LoadMUS_RW(ReaderOf(_file), true)) {}
    ~StreamedSample() override { Mix_FreeMusic(_music); }

    bool Readable() const { return _music != nullptr; }

    std::unique_ptr<AudioDevice::Playback> Play(float volume, bool loop) override {
        auto playback = std::make_unique<StreamPlayback>();
        playback->SetVolume(volume);
        Mix_PlayMusic(_music, loop ? kForever : 1);
        return playback;
    }

private:
    std::string _file;
    Mix_Music* _music;
};

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        Log::Warning(std::string("No audio device, so the game runs silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
    device->_takenChannels.resize(kVoices);
    Mix_AllocateChannels(kVoices);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioDevice::Sample> SdlAudioDevice::Load(std::string file, bool streamed) {
    if (streamed) {
        auto sample = std::make_unique<StreamedSample>(std::move(file));
        return sample->Readable() ? std::move(sample) : nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(ReaderOf(file), true);
    return chunk ? std::make_unique<DecodedSample>(chunk, _takenChannels) : nullptr;
}

OpeningAudioDevice::OpeningAudioDevice(Opener open) : _opening(std::async(std::launch::async, std::move(open))) {}

OpeningAudioDevice::~OpeningAudioDevice() {
    if (_opening.valid()) _opening.wait();
}

std::unique_ptr<AudioDevice::Sample> OpeningAudioDevice::Load(std::string file, bool streamed) {
    if (_opening.valid()) _output = _opening.get();
    if (!_output) return std::make_unique<SilentSample>();
    return _output->Load(std::move(file), streamed);
}

}  // namespace Zorvala
