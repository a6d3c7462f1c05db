/*
 * Plays sounds through SDL_mixer, which is loaded at run time. `OpeningAudioDevice` opens the real
 * output on another thread; its `Load` waits for the result and passes the file on, or hands out a
 * sample that plays nothing. `SdlAudioDevice` makes either decoded samples, which sound side by
 * side on numbered channels, or streamed ones, which share the mixer's single music stream.
 * Channels in use are marked in a list that the device owns and that decoded samples and their
 * playbacks refer to, so the device must outlive both.
 */
#include "Platform/Window/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "Base/Log.h"
#include "Base/Math.h"
#include "Base/ScopeGuard.h"
#include "Platform/System/SharedLibrary.h"

namespace Zorvala {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// At 44100 frames a second, 1024 frames last about 23 milliseconds.
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
// The mixer's loop count for endless repeats, the same for channels and music.
constexpr int kForever = -1;

/// The functions of the mixer that the sound output calls.
#define ZORVALA_MIXER_FUNCTIONS(F)            \
    F(OpenAudio, Mix_OpenAudio)               \
    F(AllocateChannels, Mix_AllocateChannels) \
    F(CloseAudio, Mix_CloseAudio)             \
    F(Quit, Mix_Quit)                         \
    F(LoadWAV_RW, Mix_LoadWAV_RW)             \
    F(FreeChunk, Mix_FreeChunk)               \
    F(PlayChannel, Mix_PlayChannel)           \
    F(HaltChannel, Mix_HaltChannel)           \
    F(Volume, Mix_Volume)                     \
    F(Playing, Mix_Playing)                   \
    F(LoadMUS_RW, Mix_LoadMUS_RW)             \
    F(FreeMusic, Mix_FreeMusic)               \
    F(PlayMusic, Mix_PlayMusic)               \
    F(HaltMusic, Mix_HaltMusic)               \
    F(VolumeMusic, Mix_VolumeMusic)           \
    F(PlayingMusic, Mix_PlayingMusic)

/// The mixer, with the many decoders that it links, is loaded with the sound output, on its thread, and not with the
/// game: it would be a tenth of the libraries that the program loads before it starts.
struct Mixer {
    ZORVALA_LIBRARY_FUNCTIONS(ZORVALA_MIXER_FUNCTIONS)
};

/// Null, having said why in SDL's error, when the library or one of its functions is missing. Loaded once and kept.
const Mixer* LoadMixer() {
    // Kept beside the result because SDL's error belongs to one thread and is overwritten by later
    // failures; each failed call sets it afresh from here.
    static std::string whyNot;
    static const std::unique_ptr<Mixer> loaded = []() -> std::unique_ptr<Mixer> {
        SharedLibrary library("libSDL2_mixer-2.0.so.0");
        auto mixer = std::make_unique<Mixer>();
        mixer->BindAll(library);
        if (library.WhyNot().empty()) return mixer;
        whyNot = library.WhyNot();
        return nullptr;
    }();
    if (!loaded) SDL_SetError("%s", whyNot.c_str());
    return loaded.get();
}

/// Only reached once the output is open, which needs the mixer.
const Mixer& Mix() {
    return *LoadMixer();
}

// Clamping also keeps negative values out, which the mixer would take as a question about the
// volume rather than a change. With a maximum of 128, 0.5 gives 64 and 1.7 gives 128.
int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

// Reads the string in place without a copy, so the string must stay alive and unchanged as long as
// the reader is used.
SDL_RWops* ReaderOf(const std::string& file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

// Holds a channel from construction to destruction, even after the sound has ended. Were the
// channel given back earlier, a playback still in someone's hands could change or stop a newer
// sound.
class ChannelPlayback : public AudioDevice::Playback {
public:
    ChannelPlayback(int channel, std::vector<bool>& taken) : _channel(channel), _taken(taken) {
        _taken[_channel] = true;
    }
    ~ChannelPlayback() override {
        // Halted before it is marked free, so the next sound finds a quiet channel.
        Mix().HaltChannel(_channel);
        _taken[_channel] = false;
    }

    void SetVolume(float volume) override { Mix().Volume(_channel, MixerVolume(volume)); }
    bool Ended() const override { return !Mix().Playing(_channel); }

private:
    int _channel;
    std::vector<bool>& _taken;
};

class DecodedSample : public AudioDevice::Sample {
public:
    DecodedSample(Mix_Chunk* chunk, std::vector<bool>& taken) : _chunk(chunk), _taken(taken) {}
    ~DecodedSample() override { Mix().FreeChunk(_chunk); }

    std::unique_ptr<AudioDevice::Playback> Play(float volume, bool loop) override {
        // Takes the lowest free channel: with 0, 1 and 3 taken, that is 2. When none is free, the
        // search ends at the list's size, which equals `kVoices`, and nothing is played.
        const int channel = static_cast<int>(std::find(_taken.begin(), _taken.end(), false) - _taken.begin());
        if (channel == kVoices) return nullptr;

        auto playback = std::make_unique<ChannelPlayback>(channel, _taken);
        // Set before the start, or the sound would begin at the volume that the channel's last
        // user left.
        playback->SetVolume(volume);
        // Here the last argument counts repeats after the first pass, so 0 plays the sound once.
        Mix().PlayChannel(channel, _chunk, loop ? kForever : 0);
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

// Needs no channel number: there is one music stream, and these calls act on whatever music it is
// playing.
class StreamPlayback : public AudioDevice::Playback {
public:
    ~StreamPlayback() override { Mix().HaltMusic(); }

    void SetVolume(float volume) override { Mix().VolumeMusic(MixerVolume(volume)); }
    bool Ended() const override { return !Mix().PlayingMusic(); }
};

class StreamedSample : public AudioDevice::Sample {
public:
    explicit StreamedSample(std::string file)
        : _file(std::move(file)), _music(Mix().LoadMUS_RW(ReaderOf(_file), true)) {}
    ~StreamedSample() override { Mix().FreeMusic(_music); }

    bool Readable() const { return _music != nullptr; }

    std::unique_ptr<AudioDevice::Playback> Play(float volume, bool loop) override {
        auto playback = std::make_unique<StreamPlayback>();
        playback->SetVolume(volume);
        // Unlike the repeats of a channel, this argument counts whole plays, so once is 1.
        Mix().PlayMusic(_music, loop ? kForever : 1);
        return playback;
    }

private:
    // The mixer reads from these bytes while the music plays. Declared before `_music`, so that
    // they are in place when it is loaded from them; the destructor frees the music before they
    // go.
    std::string _file;
    Mix_Music* _music;
};

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open() {
    // Each step runs only if the one before it succeeded, and a failing step leaves its reason in
    // SDL's error, which the warning prints.
    if (LoadMixer() == nullptr || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix().OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        Log::Warning(std::string("No audio device, so the game runs silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
    // One entry for each mixer channel allocated below, so that an index found here is also a
    // valid channel.
    device->_takenChannels.resize(kVoices);
    Mix().AllocateChannels(kVoices);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioDevice::Sample> SdlAudioDevice::Load(std::string file, bool streamed) {
    if (streamed) {
        auto sample = std::make_unique<StreamedSample>(std::move(file));
        return sample->Readable() ? std::move(sample) : nullptr;
    }
    // The chunk holds the decoded sound, so `file` may go when this returns, unlike the bytes of a
    // streamed sample.
    Mix_Chunk* chunk = Mix().LoadWAV_RW(ReaderOf(file), true);
    return chunk ? std::make_unique<DecodedSample>(chunk, _takenChannels) : nullptr;
}

OpeningAudioDevice::OpeningAudioDevice(Opener open) : _open(std::move(open)) {}

OpeningAudioDevice::~OpeningAudioDevice() {
    // There is nothing to wait for if the opening never began or `Load` has already collected its
    // result.
    if (_opening.valid()) _opening.wait();
}

void OpeningAudioDevice::Begin() {
    if (HasBegun()) return;
    // The exchange empties `_open` on the calling thread, before the new one starts. `HasBegun`
    // tests just that, so a second `Begin` does nothing.
    _opening = std::async(std::launch::async, [open = std::exchange(_open, nullptr)] {
        // The library keeps some memory for each thread that calls it, and frees it only for threads of its own.
        const ScopeGuard freeThreadMemory(&SDL_TLSCleanup);
        return open();
    });
}

std::unique_ptr<AudioDevice::Sample> OpeningAudioDevice::Load(std::string file, bool streamed) {
    Begin();
    // Blocks until the output is open or has failed. `get` also makes the future invalid, so later
    // sounds skip this and go straight to `_output`.
    if (_opening.valid()) _output = _opening.get();
    if (!_output) return std::make_unique<SilentSample>();
    return _output->Load(std::move(file), streamed);
}

}  // namespace Zorvala
