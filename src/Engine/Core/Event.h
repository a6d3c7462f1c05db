#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Callback.h"

namespace Zorvala {

/// Lets an object drop the subscribers of its member events when it is destroyed.
class EventBase {
public:
    virtual void Clear() = 0;

protected:
    EventBase() { Object::Construction::Enrol(*this); }
    EventBase(const EventBase&) : EventBase() {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() = default;

private:
    friend class Object;
    EventBase* _nextOfOwner = nullptr;
};

/// A list of callbacks, raised in the order added, over a copy of the list.
/// A subscriber whose owner is destroyed drops out by itself, so nobody has to unsubscribe on destruction.
template <class... Args>
class Event final : public EventBase {
public:
    using Handler = Callback<void(Args...)>;

    void Add(Handler handler) {
        std::erase_if(_handlers, [](const Handler& each) { return !each; });
        if (handler) _handlers.push_back(std::move(handler));
    }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Adds the handler, or puts it in the place of the one with the same identity.
    void AddUnique(Handler handler) {
        for (Handler& each : _handlers) {
            if (each.Identity().Matches(handler.Identity())) {
                each = std::move(handler);
                return;
            }
        }
        Add(std::move(handler));
    }
    template <class Owner, class F>
    void AddUnique(const Owner& owner, F function) {
        AddUnique(Handler(owner, std::move(function)));
    }

    /// Removes the newest handler with that identity.
    void Remove(const Handler& handler) { RemoveNewest(handler.Identity()); }
    template <class Owner, class F>
    void Remove(const Owner& owner, F function) {
        RemoveNewest(CallbackIdentity(*OwnerPointer(owner), function));
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(_handlers, [&](const Handler& each) { return each.Identity().Owner() == owner; });
    }
    void Clear() override { std::vector<Handler>().swap(_handlers); }

    bool HasSubscribers() const {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const Handler& each) { return bool(each); });
    }

    void operator()(Args... args) const {
        if (_handlers.empty()) return;
        for (const Handler& handler : std::vector<Handler>(_handlers)) handler(args...);
    }

private:
    void RemoveNewest(const CallbackIdentity& identity) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i].Identity().Matches(identity)) {
                _handlers.erase(_handlers.begin() + i);
                return;
            }
        }
    }

    std::vector<Handler> _handlers;
};

}  // namespace Zorvala
