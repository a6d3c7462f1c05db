#pragma once

#include <string>
#include <vector>

#include "Game/Core/PageOpening.h"
#include "Game/Runtime/PageManager/BasePageManager.h"

namespace Zorvala {

struct PageCollectResourceParam;

/// The game's typed face of the page queue: a page is named by its class, and its layout is "Page/" plus that name.
class PageManager : public BasePageManager, public PageOpening {
public:
    static PageManager& Instance() { return Lookup<PageManager>(); }

    using BasePageManager::ClosePage;
    using BasePageManager::OpenPage;
    using PageOpening::OpenPage;

    /// Closes the lowest page of exactly that class, if one is open, and with it those above.
    template <class T>
    void ClosePage() {
        if (const auto page = PageController()->GetPageByType(typeid(T))) ClosePage(page->PageModel());
    }
    void CloseAllPagesUntilLobby();
    /// Opens the shop, or returns to it when it is open already.
    void OpenIapShop();

    /// Presents won rewards: one page for the ordinary ones, then one for each chest, which it has the server open.
    /// Ends when the last page has left. The record's pause id is given back on every way out.
    Task<> ShowCollectResourcesAsync(PageCollectResourceParam param);

    /// The lowest open page of exactly that class, or none.
    template <class T>
    static Ref<T> Find() {
        return Instance().PageController()->GetPageByType<T>();
    }

    /// Also ends when the page failed to load or was cleared; the typed form then gives none.
    static Task<> WaitUntilPageTransitedIn(PageHandle pageModel, bool showBlocker = true);
    template <class T>
    static Task<Ref<T>> WaitUntilPageTransitedIn(PageHandle pageModel, bool showBlocker = true) {
        co_await WaitUntilPageTransitedIn(pageModel, showBlocker);
        const Ref<T> page = pageModel->Page().As<T>();
        if (!page && pageModel->Page())
            throw std::logic_error(pageModel->ComponentName + " is no " + TypeName(typeid(T)));
        co_return page;
    }

    // These end at once on a page that has ended, and as cancelled when the page is cleared while they wait:
    // whatever flow was waiting belonged to the scene that is being left.
    static Task<> WaitUntilPageTransitedOut(PageHandle pageModel, bool showBlocker = true);
    static Task<> WaitUntilPageTransitedInOut(PageHandle pageModel, bool showBlocker = true);
    static Task<> WaitUntilPageIsRemoved(PageHandle pageModel, CancelToken cancellationToken = {});
};

}  // namespace Zorvala
