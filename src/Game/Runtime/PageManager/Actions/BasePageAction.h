#pragma once

#include "Base/ScopeGuard.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/ActionManager/IAction.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// One page operation in the queue. It completes when its body ends, even by an error, so the queue always goes on.
class BasePageAction : public Object, public IAction {
public:
    explicit BasePageAction(Weak<BasePageManager> pageManager) : _pageManager(std::move(pageManager)) {}

    bool ActionCompleted() const override { return _actionCompleted; }
    void ActionInit() override { RunToCompletion().Forget(); }
    void ActionStep() override {}
    void ActionDeinit() override {}

    /// The page that this action is going to open, if any.
    virtual PageHandle Opens() const { return nullptr; }

protected:
    Ref<BasePageManager> PageManager() const { return _pageManager.Lock(); }
    virtual Task<> Body() = 0;

private:
    Task<> RunToCompletion() {
        const ScopeGuard complete([this] { _actionCompleted = true; });
        co_await Body();
    }

    Weak<BasePageManager> _pageManager;
    bool _actionCompleted = false;
};

}  // namespace Zorvala
