#pragma once

#include <filesystem>
#include <functional>

#include "Engine/Core/World.h"
#include "Platform/Window/Window.h"

namespace Zorvala {

/// Joins the world to its window: it installs the assets, their decoders and the render device, and reports the
/// window's size, focus and input each frame. Reach it as `World::Get<Display>()`.
class Display : public FrameSystem {
public:
    /// The one call that a program or a test makes after creating its world. A real window opens at once and is drawn
    /// every frame; an offscreen one costs nothing until a shot is taken. `beside` is the program's own work, such as
    /// starting a server, that runs on a thread of its own while the window opens, after its display is connected;
    /// this returns once it is done. Throws, saying why, when it cannot.
    static Display& Install(WindowOptions options, const std::filesystem::path& assets = ShippedAssets(),
                            const std::function<void()>& beside = {});
    /// The folder `assets` beside the one that holds the running program.
    static std::filesystem::path ShippedAssets();

    explicit Display(std::shared_ptr<Window> window) : _window(std::move(window)) {}

    /// Draws the scene as it is now into a PNG file. Throws when it cannot.
    void SaveShot(const std::filesystem::path& file);

    std::string ClipboardText() const { return _window->ClipboardText(); }
    void SetClipboardText(const std::string& text) { _window->SetClipboardText(text); }

    void OnFrame(FramePhase phase) override;

    /// The window gained (true) or lost the keyboard's focus.
    Event<bool> FocusChanged;
    /// The window was minimised (true) or brought back.
    Event<bool> PauseChanged;

private:
    void FitScreen();

    std::shared_ptr<Window> _window;
    bool _isPaused = false;
    int _framesBegun = 0;
};

}  // namespace Zorvala
