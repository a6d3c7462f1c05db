#pragma once

namespace Zorvala {

/// One piece of work in an action queue.
class IAction {
public:
    virtual ~IAction() = default;

    virtual bool ActionCompleted() const = 0;
    virtual void ActionInit() = 0;
    virtual void ActionStep() = 0;
    virtual void ActionDeinit() = 0;
};

}  // namespace Zorvala
