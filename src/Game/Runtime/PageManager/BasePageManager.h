#pragma once

#include "Game/Runtime/ActionManager/BaseActionManager.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Runtime/PageManager/Controllers/PageController.h"

namespace Zorvala {

class BasePageAction;
class ILayerController;
class IPageLoader;

/// Opens and closes pages through one queue, so that no two page operations ever interleave.
class BasePageManager : public BaseManager<> {
public:
    void SetPageLoader(Ref<IPageLoader> loader) { _pageLoader = std::move(loader); }
    void SetLayerController(Ref<ILayerController> controller) { _layerController = std::move(controller); }
    const Ref<Zorvala::PageController>& PageController() const { return _pageController; }
    void SetPageController(Ref<Zorvala::PageController> controller) { _pageController = std::move(controller); }

    // These only queue an action.
    void OpenPage(const PageHandle& pageModel);
    /// Closes the pages above it first.
    void ClosePage(const PageHandle& pageModel);
    void CloseAllPages();
    template <class T>
    void CloseAllPagesUntil() {
        CloseAllPagesUntil(typeid(T));
    }

    /// Drops the queued actions and removes every page at once, without transitions or callbacks.
    void ClearPages();
    /// No page is opening or closing, and none is about to.
    bool IsIdle() const { return _baseActionManager.IsIdle(); }

    // The bodies of the actions.
    Task<> ActionOpenPageAsync(PageHandle pageModel);
    Task<> ActionClosePageAsync(PageHandle pageModel);

private:
    void Update() override;
    void CloseAllPagesUntil(const std::type_info& type);
    void ActionClearPages();
    void ActionAddPage(const PageHandle& pageModel);
    void ActionRemovePage(const PageHandle& pageModel);
    Task<> ActionTransitInPageAsync(PageHandle pageModel);
    Task<> ActionTransitOutPageAsync(PageHandle pageModel);

    BaseActionManager<BasePageAction> _baseActionManager;
    Ref<IPageLoader> _pageLoader;
    Ref<ILayerController> _layerController;
    Ref<Zorvala::PageController> _pageController;
};

}  // namespace Zorvala
