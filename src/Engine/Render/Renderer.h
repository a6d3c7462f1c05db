#pragma once

#include "Engine/Core/World.h"
#include "Engine/Render/Picture.h"

namespace Zorvala {

class Camera;
class Canvas;
class DrawList;
class RenderDevice;
class ScenePainter;
class Sprite;
class Texture;

/// Draws the cameras and canvases of the world. Unless told to draw every frame it does no work until asked for a shot.
class Renderer : public FrameSystem {
public:
    Renderer();
    ~Renderer() override;

    void SetDevice(std::shared_ptr<RenderDevice> device) { _device = std::move(device); }
    void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }

    /// The picture that covers the screen behind the world; none for the backmost camera's background colour.
    const Ref<Sprite>& Backdrop() const { return _backdrop; }
    void SetBackdrop(Ref<Sprite> backdrop) { _backdrop = std::move(backdrop); }

    /// All the work of drawing the scene as it is now, short of the device's. Valid until the scene changes.
    /// A kept list waits for what is still being made, such as the frame of a clip.
    const DrawList& BuildDrawList(bool isKept = false);
    /// Draws the scene as it is now, waiting for its textures. Throws without a device.
    Picture TakeShot();

    /// Back to front.
    const std::vector<Ref<Camera>>& Cameras();
    const std::vector<Ref<Canvas>>& Canvases();
    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);

    /// Keeps the atlas no longer once it is not drawn, so that it goes as soon as no sprite holds it: for art that the
    /// run will not show again. Drawing it again keeps it as before.
    void LetGoWhenUnused(const Texture& atlas);

    void OnFrame(FramePhase phase) override;

private:
    /// Atlases that no sprite holds any more stay a while, since the next page often needs them again.
    struct RecentAtlas {
        std::shared_ptr<Texture> Atlas;
        double LastDrawn;
    };

    void Draw(bool waitForTextures);
    void KeepRecent(Texture& atlas);

    std::shared_ptr<RenderDevice> _device;
    std::unique_ptr<ScenePainter> _scenePainter;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<RecentAtlas> _recentAtlases;
    Ref<Sprite> _backdrop;
    bool _drawsEveryFrame = false;
};

}  // namespace Zorvala
