#include "Platform/Window/Display.h"

#include <malloc.h>

#include <future>
#include <stdexcept>

#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Platform/Window/EventPump.h"
#include "Platform/Window/FontLibrary.h"
#include "Platform/Window/GlRenderDevice.h"
#include "Platform/Window/ImageLibrary.h"
#include "Platform/Window/SdlAudioDevice.h"
#include "Platform/Window/SdlGlyphRasterizer.h"
#include "Platform/Window/SdlPictureCodec.h"

namespace Zorvala {
namespace {

constexpr int kOwnMappingBytes = 1 << 20;

/// Without its pictures or its text there is no game to play, so it does not start: as it did not when these libraries
/// were loaded before the program started.
void RequireDecoders() {
    for (const std::string* whyNot : {&ImageLibrary::Loaded().WhyNot, &FontLibrary::Loaded().WhyNot}) {
        if (!whyNot->empty()) throw std::runtime_error(*whyNot);
    }
}

}  // namespace

Display& Display::Install(WindowOptions options, const std::filesystem::path& assetsFolder,
                          const std::function<void()>& beside) {
    // Pictures are large, short-lived and decoded on threads of their own. Left to itself, the allocator serves such
    // blocks from a thread's arena once the first of them has been freed, and the arena keeps their memory after they
    // go: in a long play the game came to hold twice as much. A mapping of their own goes back to the system at once.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    const bool isShown = !options.Offscreen;
    const auto window = std::make_shared<Window>(std::move(options));
    // Before the first thread of the start, which would make the connection several times slower.
    if (isShown) window->StartVideo();
    std::future<void> besideWork;
    if (beside) besideWork = std::async(std::launch::async, beside);
    Display& display = World::Provide<Display>(std::make_shared<Display>(window));

    Assets& assets = World::Get<Assets>();
    assets.SetDecoders(std::make_shared<SdlPictureCodec>(), std::make_shared<SdlGlyphRasterizer>());
    assets.SetDecodesAhead(isShown);
    // The catalog is read while the window opens, which takes longer and touches nothing of the assets. The libraries
    // of the decoders are loaded after it, still while the window opens: earlier they would hold up the loading of the
    // window's driver, which takes the same lock, and later they would hold up the first frames and the first glyph.
    std::future<void> reading = std::async(std::launch::async, [&assets, &assetsFolder] {
        assets.ReadCatalog(assetsFolder);
        ImageLibrary::Loaded();
        FontLibrary::Loaded();
    });

    Renderer& renderer = World::Get<Renderer>();
    renderer.SetDevice(std::make_shared<GlRenderDevice>(window));
    renderer.SetDrawsEveryFrame(isShown);

    if (isShown) window->Open();
    reading.get();
    RequireDecoders();
    // Reading the catalog filled the arena of the thread that read it with what it parsed and let go; the arena would
    // keep those pages for as long as the game runs.
    malloc_trim(0);
    assets.ServeLayouts();
    // After the window, since the video and the sound of the library may not start at once on two threads, and only
    // once the first frame is shown (see `OnFrame`).
    if (isShown) World::Provide<AudioDevice>(std::unique_ptr<AudioDevice>(std::make_unique<OpeningAudioDevice>()));
    display.FitScreen();
    if (besideWork.valid()) besideWork.get();
    return display;
}

std::filesystem::path Display::ShippedAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void Display::SaveShot(const std::filesystem::path& file) {
    const std::string png = World::Get<Assets>().Codec().EncodePng(World::Get<Renderer>().TakeShot());
    if (png.empty()) throw std::runtime_error("The shot " + file.string() + " could not be encoded.");
    Files::WriteAtomically(file, png);
}

void Display::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input || _window->IsOffscreen()) return;
    PumpEvents(*_window, FocusChanged);
    FitScreen();
    if (_window->IsMinimized() != _isPaused) {
        _isPaused = !_isPaused;
        World::Get<Renderer>().SetDrawsEveryFrame(!_isPaused);
        PauseChanged(_isPaused);
    }
    // The first frame has been shown when the second begins.
    if (_framesBegun < 2) {
        ++_framesBegun;
        auto* opening = dynamic_cast<OpeningAudioDevice*>(World::Find<AudioDevice>());
        if (_framesBegun == 2 && opening != nullptr) opening->Begin();
    }
}

void Display::FitScreen() {
    const Vec2 size = _window->PixelSize();
    World::Get<Screen>().Resize(RoundToInt(size.X), RoundToInt(size.Y));
}

}  // namespace Zorvala
