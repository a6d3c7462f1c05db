/*
 * Carries out the opening, closing and awaiting of pages by watching the state of the page model.
 * OpenOfClass fills in a model and queues it, and the waits poll that same model through its
 * handle, each held by value so that it lives as long as the wait. Each wait also stops on
 * HasEnded, so a page that never gets shown cannot hold up its caller.
 */
#include "Game/Core/PageManager.h"

#include "Base/Format.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/IAP/PageShopIap.h"
#include "Game/Modules/Lobby/PageLobby.h"

namespace Zorvala {
namespace {

ScopeGuard BlockInputIf(bool showBlocker) {
    return showBlocker ? BlockInput() : ScopeGuard();
}

void ThrowIfCleared(const PageHandle& pageModel) {
    if (pageModel->WasCleared()) throw Cancelled();
}

}  // namespace

PageHandle PageOpening::OpenOfClass(const PageHandle& pageModel, const std::type_info& pageClass, PageLayer pageLayer) {
    // Name, address and holder index must be set before the model is queued. PageLobby, for
    // example, gets the address "Page/PageLobby", and Overlay gives holder index 3.
    pageModel->ComponentName = TypeName(pageClass);
    pageModel->Address = Format(PageAddress, pageModel->ComponentName);
    pageModel->LayerModel.SetHolderIndex(static_cast<int>(pageLayer));
    PageManager::Instance().OpenPage(pageModel);
    return pageModel;
}

void PageManager::CloseAllPagesUntilLobby() {
    CloseAllPagesUntil<PageLobby>();
}

void PageManager::OpenIapShop() {
    if (Find<PageShopIap>()) {
        CloseAllPagesUntil<PageShopIap>();
    } else {
        OpenPage<PageShopIap>(PageLayer::Dialogue);
    }
}

Task<> PageManager::WaitUntilPageTransitedIn(PageHandle pageModel, bool showBlocker) {
    const ScopeGuard blocker = BlockInputIf(showBlocker);
    co_await WaitUntil([=] { return pageModel->HasTransitedIn() || pageModel->HasEnded(); });
}

Task<> PageManager::WaitUntilPageTransitedOut(PageHandle pageModel, bool showBlocker) {
    if (pageModel->HasEnded()) co_return;
    // Input stays free while the page is in use; the blocker covers just the stretch from the
    // start of the closing to its end.
    co_await WaitUntil([=] { return pageModel->HasStartedTransitOut() || pageModel->HasEnded(); });
    const ScopeGuard blocker = BlockInputIf(showBlocker);
    co_await WaitUntil([=] { return pageModel->HasTransitedOut() || pageModel->HasEnded(); });
    ThrowIfCleared(pageModel);
}

Task<> PageManager::WaitUntilPageTransitedInOut(PageHandle pageModel, bool showBlocker) {
    if (pageModel->HasEnded()) co_return;
    co_await WaitUntilPageTransitedIn(pageModel, showBlocker);
    // Without this check a page cleared while coming in would look finished, since the next wait
    // returns quietly on an ended page.
    ThrowIfCleared(pageModel);
    co_await WaitUntilPageTransitedOut(pageModel, showBlocker);
}

Task<> PageManager::WaitUntilPageIsRemoved(PageHandle pageModel, CancelToken cancellationToken) {
    if (pageModel->HasEnded()) co_return;
    co_await WaitUntil([=] { return pageModel->HasEnded(); }, cancellationToken);
    ThrowIfCleared(pageModel);
}

}  // namespace Zorvala
