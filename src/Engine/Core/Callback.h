#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "Engine/Core/Ref.h"

namespace Zorvala {

/// Who a callback belongs to and which of its functions it calls.
class CallbackIdentity {
public:
    CallbackIdentity() = default;

    /// A member function is told apart by its address, a lambda by the place where it is written.
    template <class F>
    CallbackIdentity(const Object& owner, const F& function) : _owner(owner.WeakLink()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            std::memcpy(_function.data(), &function, sizeof(function));
        } else {
            _function[0] = reinterpret_cast<uintptr_t>(&typeid(F));
        }
    }

    bool OwnerIsGone() const { return _owner && _owner->Ended; }
    Object* Owner() const { return _owner ? _owner->Target : nullptr; }
    /// Callbacks without an owner match nothing.
    bool Matches(const CallbackIdentity& other) const {
        return _owner && _owner == other._owner && _function == other._function;
    }

private:
    std::shared_ptr<Object::Link> _owner;
    std::array<uintptr_t, 2> _function{};
};

template <class T>
T* OwnerPointer(T* owner) {
    return owner;
}
template <class T>
T* OwnerPointer(const Ref<T>& owner) {
    return owner.operator->();
}

template <class Signature = void()>
class Callback;

/// Something to call later: `{this, &Page::OnBuy}`, `{this, [=, this] {...}}` or a bare lambda.
/// The owner is held weakly; an empty callback, or one whose owner is destroyed, does nothing and gives R{}.
/// The function may leave all of the arguments out, and where R is void a task that it returns is detached.
template <class R, class... Args>
class Callback<R(Args...)> {
    template <class F>
    static constexpr bool kCallable = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && kCallable<F>)
    Callback(F function) : _function(Adapt(std::move(function))) {}

    template <class Owner, class F>
        requires requires(Owner owner) { OwnerPointer(owner)->WeakLink(); }
    Callback(const Owner& owner, F function) : _identity(*OwnerPointer(owner), function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            _function = Adapt(std::move(function), OwnerPointer(owner));
        } else {
            _function = Adapt(std::move(function));
        }
    }

    explicit operator bool() const { return _function && !_identity.OwnerIsGone(); }
    const CallbackIdentity& Identity() const { return _identity; }

    R operator()(Args... args) const {
        if (!*this) return R();
        const Ref<Object> keepOwner(_identity.Owner());
        const auto keepFunction = _function;  // The call may assign to this very callback.
        return keepFunction(args...);
    }

private:
    template <class F, class... Bound>
    static std::function<R(Args...)> Adapt(F function, Bound... bound) {
        return [function = std::move(function), bound...](Args... args) mutable -> R {
            if constexpr (std::is_invocable_v<F&, Bound..., Args&...>) {
                return static_cast<R>(std::invoke(function, bound..., args...));
            } else {
                return static_cast<R>(std::invoke(function, bound...));
            }
        };
    }

    CallbackIdentity _identity;
    std::function<R(Args...)> _function;
};

}  // namespace Zorvala
