/*
 * Turns requests to open and close pages into queued actions, which Update advances so that one
 * runs at a time. The actions call back into the Action methods here, which load, stack, animate
 * and unload the page. ClearPages is the exception and acts at once, even while an action is
 * waiting. For this reason the coroutines check after their waits whether the page still exists or
 * its model has ended.
 */
#include "Game/Runtime/PageManager/BasePageManager.h"

#include "Engine/Core/Guard.h"
#include "Game/Runtime/PageManager/Actions/PageActions.h"
#include "Game/Runtime/PageManager/Controllers/Interfaces/ILayerController.h"
#include "Game/Runtime/PageManager/Loader/IPageLoader.h"
#include "Game/Runtime/Transitable/ITransitable.h"

namespace Zorvala {
namespace {

/// Plays one transition to its end, or until the page is taken away. A page that fails is still moved on.
Task<> PlayTransition(PageHandle pageModel, Task<> (ITransitable::*transition)()) {
    const auto page = pageModel->Page().As<ITransitable>();
    if (!page) co_return;
    try {
        const Task<> playing = (*page.*transition)();
        // The wait also ends when the page is destroyed, since its transition might then never
        // finish. A transition that is done at once skips the wait.
        if (!playing.IsDone()) co_await WaitUntil([=] { return playing.IsDone() || !page; });
        // Reading the result rethrows an error from the transition, so that it is reported below.
        if (playing.IsDone()) playing.Result();
    } catch (...) {
        ReportError(pageModel->ComponentName, std::current_exception());
    }
}

void CallHook(const PageHandle& pageModel, void (ITransitable::*hook)()) {
    if (const auto page = pageModel->Page().As<ITransitable>()) {
        Guarded(pageModel->ComponentName, [&] { (*page.*hook)(); });
    }
}

void SetVeiled(const PageHandle& pageModel, bool veiled) {
    // Scaling to zero hides the page without deactivating its node.
    if (const auto page = pageModel->Page()) page->PageObject()->SetScale(veiled ? 0.f : 1.f);
}

void Raise(const PageHandle& pageModel, const Event<PageHandle>& event) {
    Guarded(pageModel->ComponentName, [&] { event(pageModel); });
}

}  // namespace

void BasePageManager::Update() {
    _baseActionManager.Step();
}

void BasePageManager::OpenPage(const PageHandle& pageModel) {
    _baseActionManager.AddQueue(MakeRef<OpenPageAction>(this, pageModel));
}

void BasePageManager::ClosePage(const PageHandle& pageModel) {
    _baseActionManager.AddQueue(MakeRef<ClosePageAction>(this, pageModel));
}

void BasePageManager::CloseAllPages() {
    _baseActionManager.AddQueue(MakeRef<CloseAllPagesAction>(this));
}

void BasePageManager::CloseAllPagesUntil(const std::type_info& type) {
    _baseActionManager.AddQueue(MakeRef<CloseAllPagesUntilAction>(this, type));
}

void BasePageManager::ClearPages() {
    // Pages still waiting to open have no layer or stack entry, so it is enough to end their
    // models. The running action is not cancelled.
    for (const auto& action : _baseActionManager.Queued()) {
        if (const PageHandle dropped = action->Opens()) dropped->End(PageModel<>::Fate::Cleared);
    }
    _baseActionManager.ClearQueue();
    ActionClearPages();
}

void BasePageManager::ActionClearPages() {
    for (const Ref<IPage>& page : _pageController->Pages()) {
        const PageHandle pageModel = page->PageModel();
        _layerController->RemoveLayer(pageModel);
        Guarded(pageModel->ComponentName, [&] { _pageController->RemovePage(page); });
        pageModel->End(PageModel<>::Fate::Cleared);
        _pageLoader->UnLoadPageAsync(pageModel).Forget();
    }
}

Task<> BasePageManager::ActionOpenPageAsync(PageHandle pageModel) {
    // Ends the model as failed if loading throws or yields no page. It is dismissed once there is
    // a page, whose end is then up to the closing or clearing code.
    ScopeGuard failure([&] { pageModel->End(PageModel<>::Fate::Failed); });
    co_await NextFrame();
    pageModel->_pageManager = this;
    co_await _pageLoader->LoadPageAsync(pageModel);
    if (!pageModel->Page()) co_return;
    failure.Dismiss();

    ActionAddPage(pageModel);
    // Checked again because the PageAdded listeners have just run and may have taken the page
    // away.
    if (pageModel->Page()) _layerController->AddLayer(pageModel);

    // Until its hooks have filled it and its transition has taken hold, the page is not fit to be seen.
    SetVeiled(pageModel, true);
    co_await NextFrame();
    SetVeiled(pageModel, false);

    const Task<> transit = ActionTransitInPageAsync(pageModel);
    // An instant page is not waited for, so the action completes and the next one in the queue can
    // start while the transition still plays.
    if (!pageModel->InstantTransitIn) co_await transit;
}

Task<> BasePageManager::ActionClosePageAsync(PageHandle pageModel) {
    co_await ActionTransitOutPageAsync(pageModel);
    // The page may have been cleared during its transition out, and then there is nothing left to
    // remove or unload.
    if (!pageModel->Page()) co_return;
    _layerController->RemoveLayer(pageModel);
    ActionRemovePage(pageModel);
    co_await _pageLoader->UnLoadPageAsync(pageModel);
}

void BasePageManager::ActionAddPage(const PageHandle& pageModel) {
    Guarded(pageModel->ComponentName, [&] { _pageController->AddPage(pageModel->Page()); });
    Raise(pageModel, pageModel->PageAdded);
}

void BasePageManager::ActionRemovePage(const PageHandle& pageModel) {
    // Raised while the page is still stacked, so listeners can find it there. PageAdded mirrors
    // this and comes after the page is stacked.
    Raise(pageModel, pageModel->PageRemoved);
    Guarded(pageModel->ComponentName, [&] { _pageController->RemovePage(pageModel->Page()); });
    pageModel->End(PageModel<>::Fate::Removed);
}

Task<> BasePageManager::ActionTransitInPageAsync(PageHandle pageModel) {
    Raise(pageModel, pageModel->TransitInStarted);
    CallHook(pageModel, &ITransitable::TransitInStarted);
    co_await PlayTransition(pageModel, &ITransitable::TransitInAsync);
    // A page that ended during its transition gets neither the closing hook nor the event, and
    // _transitedIn stays false.
    if (pageModel->HasEnded()) co_return;
    CallHook(pageModel, &ITransitable::TransitInEnded);
    // Set between the hook and the event, so listeners see the flag and the page's own work done.
    pageModel->_transitedIn = true;
    Raise(pageModel, pageModel->TransitInEnded);
}

Task<> BasePageManager::ActionTransitOutPageAsync(PageHandle pageModel) {
    // Set before anything is raised, so that listeners and hooks already see the page as leaving.
    pageModel->_transitOutStarted = true;
    Raise(pageModel, pageModel->TransitOutStarted);
    CallHook(pageModel, &ITransitable::TransitOutStarted);
    co_await PlayTransition(pageModel, &ITransitable::TransitOutAsync);
    if (pageModel->HasEnded()) co_return;
    CallHook(pageModel, &ITransitable::TransitOutEnded);
    pageModel->_transitedOut = true;
    Raise(pageModel, pageModel->TransitOutEnded);
}

}  // namespace Zorvala
