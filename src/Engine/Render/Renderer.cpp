/*
 * Builds a draw list from the registered cameras and canvases and sends it to the render device.
 * Both are sorted by depth before each build and painted from the lowest up, so that later ones
 * cover earlier ones. In the render phase the frame is drawn and presented, and then atlases that
 * have gone undrawn too long are let go. TakeShot shares the same Draw, but waits for textures and
 * reads the pixels back instead of presenting them.
 */
#include "Engine/Render/Renderer.h"

#include <climits>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"

namespace Zorvala {
namespace {

/// An atlas that no sprite holds any more is kept this long, since the next page often needs it again.
constexpr double kAtlasGraceSeconds = 10;
constexpr Color kBackgroundWithoutCamera = Color::Rgb(0x2A1650);

int DepthOf(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.WorldCamera();
    // A canvas without a camera sorts behind all the others and so is painted on top.
    return camera ? camera->Depth : INT_MAX;
}

/// An insertion sort: it is stable, allocates nothing, and the order seldom changes.
template <class Items, class Key>
void KeepSorted(Items& items, Key key) {
    for (auto item = items.begin(); item != items.end(); ++item) {
        // Each item moves to just after the last one whose key is not greater: with 1, 3, 2 the 2
        // is rotated in front of the 3. Equal keys keep their order.
        std::rotate(std::ranges::upper_bound(items.begin(), item, key(*item), {}, key), item, item + 1);
    }
}

}  // namespace

Renderer::Renderer() : _scenePainter(std::make_unique<ScenePainter>()) {}

Renderer::~Renderer() = default;

const DrawList& Renderer::BuildDrawList(bool isKept) {
    _scenePainter->BeginFrame(isKept);
    if (_backdrop) _scenePainter->PaintBackdrop(*_backdrop);

    // Painting must not add or remove canvases or cameras, since this iterator and the loop below
    // point into their lists.
    auto canvas = Canvases().begin();
    for (const Ref<Camera>& camera : Cameras()) {
        // Strictly less, so a canvas at depth 5 is painted after the world of a camera at 5 but
        // before that of a camera at 6.
        for (; canvas != _canvases.end() && DepthOf(**canvas) < camera->Depth; ++canvas) {
            _scenePainter->PaintCanvas(*(*canvas)->GetNode());
        }
        // A Ui camera paints no world, yet canvases are still ordered against its depth.
        if (camera->Projection != CameraProjection::Ui) _scenePainter->PaintWorld(*camera);
    }
    for (; canvas != _canvases.end(); ++canvas) _scenePainter->PaintCanvas(*(*canvas)->GetNode());
    return _scenePainter->List();
}

Picture Renderer::TakeShot() {
    if (!_device) throw std::logic_error("No render device is installed.");
    Draw(true);
    return _device->ReadBack(World::Get<Screen>());
}

const std::vector<Ref<Camera>>& Renderer::Cameras() {
    KeepSorted(_cameras, [](const Ref<Camera>& camera) { return camera->Depth; });
    return _cameras;
}

const std::vector<Ref<Canvas>>& Renderer::Canvases() {
    KeepSorted(_canvases, [](const Ref<Canvas>& canvas) { return std::pair(DepthOf(*canvas), canvas->Order); });
    return _canvases;
}

void Renderer::Add(Camera* camera) {
    _cameras.emplace_back(camera);
}

void Renderer::Remove(Camera* camera) {
    std::erase(_cameras, camera);
}

void Renderer::Add(Canvas* canvas) {
    _canvases.emplace_back(canvas);
}

void Renderer::Remove(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

void Renderer::OnFrame(FramePhase phase) {
    if (phase == FramePhase::Waits) {
        // By index, since fitting a canvas runs callbacks that may add another.
        for (std::size_t i = 0; i < _canvases.size(); ++i) Ref(_canvases[i])->FitToScreen();
    }
    if (phase != FramePhase::Render) return;
    if (_drawsEveryFrame && _device) {
        Draw(false);
        _device->Present();
        // Comes after Present, so the extra glyph does not hold back the frame just drawn.
        World::Get<Assets>().MainFont().WarmUp();
    }
    std::erase_if(_recentAtlases,
                  [](const RecentAtlas& recent) { return Time::Now() - recent.LastDrawn > kAtlasGraceSeconds; });
    if (_device) {
        for (const RecentAtlas& recent : _recentAtlases) recent.Atlas->TakeArrived(_device);
    }
    World::Get<Assets>().ForgetUndrawn();
}

// Uses the device unchecked; both callers make sure that there is one.
void Renderer::Draw(bool waitForTextures) {
    const DrawList& list = BuildDrawList(waitForTextures);
    const auto forEachTexture = [&](auto action) {
        for (const DrawBatch& batch : list.Batches())
            std::for_each_n(batch.Textures.begin(), batch.TextureCount, action);
    };
    // All textures are prefetched before the first upload, so an upload that waits does not delay
    // the prefetch of the rest. A texture used by several batches is visited once for each.
    forEachTexture([](Texture* texture) { texture->Prefetch(); });
    forEachTexture([&](Texture* texture) {
        texture->Upload(_device, waitForTextures);
        if (texture->IsAtlas()) KeepRecent(*texture);
    });
    // BuildDrawList has sorted the cameras, so the front one has the lowest depth and its
    // background fills the screen.
    _device->Draw(list, World::Get<Screen>(),
                  _cameras.empty() ? kBackgroundWithoutCamera : _cameras.front()->Background);
}

// The entry may hold the last reference, in which case the atlas is destroyed here and the caller
// must not touch it again.
void Renderer::LetGoWhenUnused(const Texture& atlas) {
    std::erase_if(_recentAtlases, [&](const RecentAtlas& recent) { return recent.Atlas.get() == &atlas; });
}

void Renderer::KeepRecent(Texture& atlas) {
    const auto recent =
        std::ranges::find(_recentAtlases, &atlas, [](const RecentAtlas& each) { return each.Atlas.get(); });
    if (recent == _recentAtlases.end()) {
        // The atlas must already be owned by a shared pointer, or shared_from_this throws.
        _recentAtlases.push_back({atlas.shared_from_this(), Time::Now()});
    } else {
        recent->LastDrawn = Time::Now();
    }
}

}  // namespace Zorvala
