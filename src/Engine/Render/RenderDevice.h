#pragma once

#include "Base/Math.h"
#include "Engine/Render/Picture.h"

#include <span>

namespace Zorvala {

class DrawList;
class Screen;

/// A device's name for one of its textures; 0 names none.
using TextureId = std::uint32_t;

/// All that the engine asks of the graphics hardware. Colours are premultiplied by their alpha. Main thread only.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// `levels` holds the picture, then any number of successive halvings of it.
    virtual TextureId CreateTexture(std::span<const Picture> levels) = 0;
    virtual void UpdateTexture(TextureId texture, int x, int y, const Picture& patch) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Clears the screen's viewport and draws the list into it. What uses a texture that is not uploaded is left out.
    virtual void Draw(const DrawList& list, const Screen& screen, Color background) = 0;
    /// The pixels of the last `Draw`; call it before `Present`.
    virtual Picture ReadBack(const Screen& screen) = 0;
    virtual void Present() = 0;
};

}  // namespace Zorvala
