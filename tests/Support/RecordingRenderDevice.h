#pragma once

#include "Engine/Render/RenderDevice.h"

#include <map>
#include <vector>

namespace Zorvala {

/// A render device that draws nothing and keeps the sizes of the levels of every texture it holds.
class RecordingRenderDevice final : public RenderDevice {
public:
    /// Width and height of each level, the largest first.
    using Levels = std::vector<std::pair<int, int>>;

    TextureId CreateTexture(std::span<const Picture> levels) override {
        Levels& sizes = _textures[++_lastId];
        for (const Picture& level : levels) sizes.emplace_back(level.Width, level.Height);
        return _lastId;
    }
    void UpdateTexture(TextureId, int, int, const Picture&) override {}
    void DestroyTexture(TextureId texture) override { _textures.erase(texture); }
    void Draw(const DrawList&, const Screen&, Color) override {}
    Picture ReadBack(const Screen&) override { return {}; }
    void Present() override {}

    /// The levels of a texture that the device holds; none for one it does not.
    Levels LevelsOf(TextureId texture) const {
        const auto found = _textures.find(texture);
        return found == _textures.end() ? Levels() : found->second;
    }

private:
    std::map<TextureId, Levels> _textures;
    TextureId _lastId = 0;
};

}  // namespace Zorvala
