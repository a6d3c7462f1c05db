#pragma once

#include "Base/Math.h"

#include <string>

struct SDL_Window;

namespace Zorvala {

/// How the game's window is made.
struct WindowOptions {
    std::string Title = "Zorvala";
    /// In pixels. On a display that is not high enough the window is made smaller, keeping its shape.
    int Width = 540;
    int Height = 960;
    /// Draws with the same code, but needs no display and shows nothing.
    bool Offscreen = false;
};

/// The resizable window and its OpenGL context. Nothing of SDL is started before `StartVideo` or `Open`.
class Window {
public:
    explicit Window(WindowOptions options);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Connects to the display, which `Open` does when it has not been done. A program does it before it makes any
    /// thread: the connection reads the keyboard's tables a character at a time, and once a process has a second
    /// thread every such read takes a lock, which made it ten times as slow. Does nothing when done. Throws, saying
    /// what is missing, when there is no display.
    void StartVideo();
    /// Does nothing when already open. Throws, saying what is missing, when there is no display or no OpenGL.
    void Open();
    bool IsOpen() const { return _context != nullptr; }
    bool IsOffscreen() const { return _options.Offscreen; }
    bool IsMinimized() const;

    Vec2 PixelSize() const;
    /// The position of a mouse event in pixels, which differs on a dense display.
    Vec2 ToPixels(int x, int y) const;
    void SwapBuffers();

    /// Offscreen, the clipboard is the window's own.
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

private:
    void CreateWindow();

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hasVideo = false;
    std::string _offscreenClipboard;
};

}  // namespace Zorvala
