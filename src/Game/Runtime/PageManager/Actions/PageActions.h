#pragma once

#include "Game/Runtime/PageManager/Actions/BasePageAction.h"
#include "Game/Runtime/PageManager/BasePageManager.h"

namespace Zorvala {

/// Loads a page, stacks it and plays it in.
class OpenPageAction : public BasePageAction {
public:
    OpenPageAction(BasePageManager* pageManager, PageHandle pageModel)
        : BasePageAction(pageManager), _pageModel(std::move(pageModel)) {}

    PageHandle Opens() const override { return _pageModel; }

private:
    Task<> Body() override { return PageManager()->ActionOpenPageAsync(_pageModel); }

    PageHandle _pageModel;
};

/// Closes the top page for as long as any is open.
class CloseAllPagesAction : public BasePageAction {
public:
    using BasePageAction::BasePageAction;

private:
    virtual bool MustGoOn(const PageController& pages) const { return pages.HasPage(); }

    Task<> Body() override {
        const Ref<PageController> pages = PageManager()->PageController();
        while (MustGoOn(*pages)) co_await PageManager()->ActionClosePageAsync(pages->TopPage()->PageModel());
    }
};

/// Closes the pages above one page, then that page.
class ClosePageAction : public CloseAllPagesAction {
public:
    ClosePageAction(BasePageManager* pageManager, PageHandle pageModel)
        : CloseAllPagesAction(pageManager), _pageModel(std::move(pageModel)) {}

private:
    bool MustGoOn(const PageController& pages) const override {
        return _pageModel && pages.ContainsPage(_pageModel->Page());
    }

    PageHandle _pageModel;
};

/// Closes the pages above the uppermost page of one class; nothing when there is no such page.
class CloseAllPagesUntilAction : public CloseAllPagesAction {
public:
    CloseAllPagesUntilAction(BasePageManager* pageManager, const std::type_info& type)
        : CloseAllPagesAction(pageManager), _type(type) {}

private:
    bool MustGoOn(const PageController& pages) const override {
        return pages.ContainsType(_type) && !PageController::IsExactly(pages.TopPage(), _type);
    }

    const std::type_info& _type;
};

}  // namespace Zorvala
