/*
 * Uploads pictures as textures and draws lists of batched triangles through one window's OpenGL
 * context. Creating a texture, drawing and reading back go through `EnsureContext` first, which
 * opens the window and sets the state that later calls build on: two bound buffers, the vertex
 * layout, row packing and blending. `Draw` clears the window, streams the vertices and indices of
 * the whole list once, then gives each batch its own scissor box and shader before drawing its
 * range. The other calls do not open the context, so they rely on an earlier one that did.
 */
#include "Platform/Window/GlRenderDevice.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Platform/Window/OpenGl.h"
#include "Platform/Window/Window.h"

#include <algorithm>

namespace Zorvala {
namespace {

GLenum FormatOf(const Picture& picture) {
    return picture.Channels == Picture::kRgba ? GL_RGBA : GL_ALPHA;
}

/// OpenGL counts rows from the bottom.
int ViewportBottom(const Screen& screen) {
    // On a screen 1000 pixels high, a viewport 800 high that starts 150 below the top leaves 1000
    // - 150 - 800 = 50 pixels under it.
    return screen.PixelHeight() - screen.Viewport().Y - screen.Viewport().Height;
}

// Rounds both edges and takes the size as their difference, so that clips which share an edge in
// units also share it in pixels. At 1.3 pixels per unit, a clip from 1 to 2 covers pixels 1 to 3;
// rounding its width of 1.3 instead would leave a gap before a neighbour that starts at 3.
void Scissor(const Rect& clip, const Screen& screen) {
    const auto pixels = [&](float units) { return RoundToInt(units * screen.PixelsPerUnit()); };
    const int left = pixels(clip.Min.X);
    const int bottom = pixels(clip.Min.Y);
    glScissor(screen.Viewport().X + left, ViewportBottom(screen) + bottom, pixels(clip.Max.X) - left,
              pixels(clip.Max.Y) - bottom);
}

void Clear(Color color) {
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearWindow(const Screen& screen, Color background) {
    const PixelRect viewport = screen.Viewport();
    const bool hasBars = viewport.Width < screen.PixelWidth() || viewport.Height < screen.PixelHeight();
    glViewport(viewport.X, ViewportBottom(screen), viewport.Width, viewport.Height);
    // `glClear` ignores the viewport but obeys the scissor box, and the last batch of the previous
    // frame left its own behind.
    glDisable(GL_SCISSOR_TEST);
    Clear(hasBars ? screen.BarColor() : background);
    glEnable(GL_SCISSOR_TEST);
    // The first clear gave the whole window the bar colour; the second, cut to the viewport,
    // leaves that colour on the bars alone.
    if (hasBars) {
        Scissor({{}, screen.Size()}, screen);
        Clear(background);
    }
}

template <class T>
void Stream(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

}  // namespace

GlRenderDevice::GlRenderDevice(std::shared_ptr<Window> window) : _window(std::move(window)) {}

TextureId GlRenderDevice::CreateTexture(std::span<const Picture> levels) {
    EnsureContext();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL expects a full chain of levels by default and treats a texture with a shorter one as
    // incomplete when it is minified through mipmaps. Four pictures make level 3 the last.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint level = 0;
    for (const Picture& picture : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, static_cast<GLint>(FormatOf(picture)), picture.Width, picture.Height, 0,
                     FormatOf(picture), GL_UNSIGNED_BYTE, picture.Pixels.data());
    }
    return texture;
}

// Replaces part of level 0 only; smaller levels keep what they had.
void GlRenderDevice::UpdateTexture(TextureId texture, int x, int y, const Picture& patch) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width, patch.Height, FormatOf(patch), GL_UNSIGNED_BYTE,
                    patch.Pixels.data());
}

void GlRenderDevice::DestroyTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlRenderDevice::Draw(const DrawList& list, const Screen& screen, Color background) {
    EnsureContext();
    ClearWindow(screen, background);
    Stream(GL_ARRAY_BUFFER, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    for (const DrawBatch& batch : list.Batches()) {
        Scissor(batch.Clip, screen);
        const Vec2 origin{static_cast<float>(screen.Viewport().X), static_cast<float>(ViewportBottom(screen))};
        ProgramFor(batch).Use(batch, screen.Size(), screen.PixelsPerUnit(), origin);
        // With an index buffer bound, the pointer is an offset into it.
        const auto offset = static_cast<std::uintptr_t>(batch.FirstIndex * sizeof(std::uint32_t));
        const void* indices = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT, indices);
    }
}

Picture GlRenderDevice::ReadBack(const Screen& screen) {
    EnsureContext();
    Picture picture(screen.PixelWidth(), screen.PixelHeight());
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // OpenGL delivers the bottom row first, so rows are swapped from both ends inwards. Of 5 rows,
    // 0 trades with 4 and 1 with 3, while row 2 stays.
    for (int top = 0, bottom = picture.Height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.At(0, top), picture.At(0, top + 1), picture.At(0, bottom));
    }
    return picture;
}

void GlRenderDevice::Present() {
    _window->SwapBuffers();
}

void GlRenderDevice::EnsureContext() {
    if (_hasContext) {
        return;
    }
    _window->Open();
    // Set only after `Open` has returned: should it throw, the next call tries again.
    _hasContext = true;

    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Must follow the binding of the vertex buffer, since OpenGL ties the field offsets to the
    // buffer bound at that moment. Both buffers stay bound for `Draw`.
    GlProgram::DescribeVertices();
    // Rows are packed without padding. With OpenGL's default alignment of 4, an alpha picture 5
    // pixels wide would be read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // The source colour is added unscaled, so it has to arrive already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

const GlProgram& GlRenderDevice::ProgramFor(const DrawBatch& batch) {
    const std::tuple variant(batch.TextureCount, batch.HasEffects, !batch.Fade.IsNone());
    // `try_emplace` builds a program only when the variant is not in the map yet, so each
    // combination is compiled on its first use and then reused.
    return _programs.try_emplace(variant, batch.TextureCount, batch.HasEffects, !batch.Fade.IsNone()).first->second;
}

}  // namespace Zorvala
