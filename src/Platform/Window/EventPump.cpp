/*
 * Drains the SDL event queue and turns what matters to the game into input events, pushed in the
 * order in which they arrived. Translate handles each event on its own and gives nothing for those
 * that are not input. PumpEvents then sees to the side effects: it frees dropped strings, requests
 * the quit and reports changes of focus.
 */
#include "Platform/Window/EventPump.h"

#include <SDL.h>

#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Platform/Window/Window.h"

namespace Zorvala {
namespace {

using Kind = InputEvent::Kind;

// Keys outside this table give no key event; typed characters arrive as text input instead.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_F1, Key::F1},
};

InputEvent EventAt(Kind kind, const Window& window, int x, int y) {
    // SDL reports the mouse in window coordinates, which may differ from pixels on a dense
    // display, so the position goes through pixels to the units of the screen.
    return {.Type = kind, .Position = World::Get<Screen>().PixelToScreen(window.ToPixels(x, y))};
}

InputEvent WheelEvent(const SDL_MouseWheelEvent& wheel, const Window& window) {
    InputEvent input = EventAt(Kind::Wheel, window, wheel.mouseX, wheel.mouseY);
    input.Wheel = {wheel.preciseX, wheel.preciseY};
    return input;
}

std::optional<InputEvent> KeyEvent(const SDL_Keysym& key, const Window& window) {
    // A paste is delivered as a text event that holds the whole clipboard, just like typed text.
    // Either Ctrl key will do.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
        return InputEvent{.Type = Kind::Text, .Text = window.ClipboardText()};
    }
    for (const auto& [code, meaning] : kKeys) {
        if (code == key.sym) return InputEvent{.Type = Kind::KeyDown, .Key = meaning};
    }
    return std::nullopt;
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped both on press and on release, so no release arrives
            // without its press.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return EventAt(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, window,
                           event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return EventAt(Kind::PointerMove, window, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return WheelEvent(event.wheel, window);
        case SDL_KEYDOWN:
            return KeyEvent(event.key.keysym, window);
        case SDL_TEXTINPUT:
            return InputEvent{.Type = Kind::Text, .Text = event.text.text};
        case SDL_DROPFILE:
            return InputEvent{.Type = Kind::FileDrop, .Text = event.drop.file};
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            // The release of a held button may never reach a window without focus, so a press in
            // progress is cancelled.
            return InputEvent{.Type = Kind::PointerCancel};
        default:
            return std::nullopt;
    }
}

}  // namespace

void PumpEvents(const Window& window, const Event<bool>& focusChanged) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto input = Translate(event, window)) World::Get<Input>().Push(std::move(*input));
        // SDL leaves the dropped string to the receiver. It is freed only after Translate has read
        // it, and dropped text is freed too although it yields no input.
        if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
        if (event.type == SDL_QUIT) World::Current().RequestQuit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanged(true);
        // The pointer's cancel has already been pushed above when the listeners hear of the loss.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusChanged(false);
    }
}

}  // namespace Zorvala
