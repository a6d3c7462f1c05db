/*
 * Plays the gallery entry of a page on a seasoned account and then either saves a picture of it or
 * leaves it to be used by hand. Each page runs as its own script through RunScript, so one that
 * fails is counted and the next still gets its turn.
 */
#include "Dev/Gallery.h"

#include <iostream>

#include "Dev/Scripts.h"
#include "Engine/Core/FrameLoop.h"

namespace Zorvala {
namespace {

void OpenEntry(Driver& game, const std::string& page) {
    const auto entry = GalleryEntries().find(page);
    // Has to come before the entry is used below, as a page without one would otherwise
    // dereference the end of the map.
    game.Expect(entry != GalleryEntries().end(), "a ZORVALA_GALLERY entry for " + page);
    game.EnterLobby();
    entry->second(game);
}

void RenderPage(Driver& game, const std::string& page) {
    constexpr int kSettlingFrames = 60;
    OpenEntry(game, page);
    // An entry that knows a better moment takes the picture itself, and the page may be gone by now.
    if (game.TookShot(page)) return;
    const PageHandle model = game.WaitForPage(page)->PageModel();
    // Gives the page up to 60 frames, a second, to come to rest, but stops early when it begins to
    // leave, so that the shot still shows it.
    for (int i = 0; i < kSettlingFrames && !model->HasStartedTransitOut(); ++i) game.Frames(1);
    game.Shot(page);
}

}  // namespace

std::vector<std::string> RegisteredPages() {
    // Kept alive through the loop, in which each factory makes a real component just to see
    // whether it is a page.
    const World world;
    std::vector<std::string> pages;
    for (const std::string& name : Component::RegisteredNames()) {
        if (Component::FindFactory(name)().As<IPage>()) pages.push_back(name);
    }
    return pages;
}

bool RenderGallery(const std::vector<std::string>& pages, const DriverOptions& options) {
    size_t failed = 0;
    for (const std::string& page : pages) {
        if (!RunScript(page, [&](Driver& game) { RenderPage(game, page); }, options)) ++failed;
    }
    std::cout << pages.size() - failed << " of " << pages.size() << " pages drawn into " << options.Shots.string()
              << '\n';
    return failed == 0;
}

bool OpenByHand(const std::string& page, DriverOptions options) {
    // The options are a copy, so the caller's stay offscreen.
    options.Window.Offscreen = false;
    const Script play = [&](Driver& game) {
        OpenEntry(game, page);
        RunFramesUntilQuit();
    };
    return RunScript(page, play, options);
}

}  // namespace Zorvala
