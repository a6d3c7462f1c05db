/*
 * Draws a small test picture, saves it as a PNG and drops it on the AI test page, then runs a
 * fusion until its result can be used. The picture has to be on disk before the drop, as the page
 * is given only a path.
 */
#include "Base/Files.h"
#include "Dev/Scripts.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/Core/PageShortcuts.h"
#include "Game/Modules/GoogleAiStudio/PageAiTest.h"

namespace Zorvala {

namespace {

using Colour = std::array<uint8_t, 4>;

/// What a tester might drop on the page: a sun setting over a green hill, not a bare gradient that reads as an empty
/// box.
Picture Sunset(int side) {
    Picture sunset(side, side);
    // A disc of radius side / 6, compared in squares to stay in integers. With side 256 the centre
    // is (160, 96) and the radius about 42.
    const auto isSun = [side](int x, int y) {
        const int dx = x - side * 5 / 8, dy = y - side * 3 / 8;
        return dx * dx + dy * dy < side * side / 36;
    };
    for (int y = 0; y < side; ++y) {
        const Colour sky = {255, static_cast<uint8_t>(120 + y * 100 / side), static_cast<uint8_t>(80 + y * 60 / side),
                            255};
        for (int x = 0; x < side; ++x) {
            // A parabola with its crest in the middle. With side 256 the ground starts below row
            // 160 at x = 128 and below row 192 at x = 0.
            const int ground = side * 5 / 8 + (x - side / 2) * (x - side / 2) / (side * 2);
            const Colour colour = y > ground    ? Colour{70, 160, 60, 255}
                                  : isSun(x, y) ? Colour{255, 235, 120, 255}
                                                : sky;
            std::ranges::copy(colour, sunset.At(x, y));
        }
    }
    return sunset;
}

}  // namespace

ZORVALA_GALLERY(PageAiTest) {
    const Picture sunset = Sunset(256);
    const auto file = game.DataDirectory() / "sunset.png";
    Files::WriteAtomically(file, World::Get<Assets>().Codec().EncodePng(sunset));

    PageShortcuts::TestFusePet();
    const auto page = game.WaitForPage<PageAiTest>();
    game.Tap("species3");
    game.DropFile(file);
    game.Tap("Fuse");
    game.Until("the fused pet", [&] { return static_cast<bool>(game.FindButton("Fight")); });
}

}  // namespace Zorvala
