#pragma once

#include "Engine/Render/RenderDevice.h"
#include "Platform/Window/GlProgram.h"

#include <map>
#include <memory>
#include <tuple>

namespace Zorvala {

class Window;

/// Draws into a window with OpenGL 2.1. The window is opened by the first call that needs it.
class GlRenderDevice final : public RenderDevice {
public:
    explicit GlRenderDevice(std::shared_ptr<Window> window);

    TextureId CreateTexture(std::span<const Picture> levels) override;
    void UpdateTexture(TextureId texture, int x, int y, const Picture& patch) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list, const Screen& screen, Color background) override;
    Picture ReadBack(const Screen& screen) override;
    void Present() override;

private:
    void EnsureContext();
    const GlProgram& ProgramFor(const DrawBatch& batch);

    std::shared_ptr<Window> _window;
    std::map<std::tuple<int, bool, bool>, GlProgram> _programs;
    bool _hasContext = false;
};

}  // namespace Zorvala
