#include "Base/Files.h"
#include "Dev/Scripts.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/Core/PageShortcuts.h"
#include "Game/Modules/GoogleAiStudio/PageAiTest.h"

namespace Zorvala {

ZORVALA_GALLERY(PageAiTest) {
    constexpr int kSide = 256;
    Picture sunset(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        const std::array<uint8_t, 4> color = {255, static_cast<uint8_t>(60 + y * 2 / 3), 70, 255};
        for (int x = 0; x < kSide; ++x) std::ranges::copy(color, sunset.At(x, y));
    }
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
