#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Object.h"

namespace Zorvala {

/// Thrown when an empty Ref is dereferenced.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// The counting half of Ref, which needs no knowledge of the class.
class RefBase {
public:
    /// False when empty, and also once the object is destroyed.
    explicit operator bool() const { return _object && !_object->IsDestroyed(); }
    Object* AsObject() const { return _object; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object) : _object(const_cast<Object*>(object)) {
        if (_object) _object->Retain();
    }
    RefBase(const RefBase& other) : RefBase(other._object) {}
    RefBase(RefBase&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefBase() {
        if (_object) _object->Release();
    }

    Object* _object = nullptr;
};

/// A shared hold on an object. T may be incomplete, or an interface that the object implements.
/// Dereferencing an empty one throws; a destroyed object tests as none but may still be touched.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : RefBase(object), _pointer(object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other), _pointer(other.Get()) {}
    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : RefBase(std::move(other)), _pointer(std::exchange(other._pointer, nullptr)) {}
    /// `pointer` is a view of `object`.
    Ref(T* pointer, const Object* object) : RefBase(pointer ? object : nullptr), _pointer(pointer) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        std::swap(_pointer, other._pointer);
        return *this;
    }

    T* Get() const { return _pointer; }
    T* operator->() const {
        if (!_pointer) ThrowNullReference(typeid(T*));
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U, or none when it is no U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(_object), _object);
    }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Object* object) const { return _object == object; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other.AsObject();
    }

private:
    T* _pointer = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    const Object::Construction construction(sizeof(T));
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> ref(object);
    // Objects are born with a count of one, so that their constructors can hand out references.
    ref.AsObject()->Release();
    return ref;
}

/// A reference that does not keep its object alive. Back-references are weak.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(U* object) : _pointer(object), _link(object ? object->WeakLink() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ref<U>& ref) : _pointer(ref.Get()), _link(ref.Get() ? ref.AsObject()->WeakLink() : nullptr) {}

    /// False once the object is destroyed or gone.
    explicit operator bool() const { return _link && !_link->Ended; }
    /// The object, or none once it is gone.
    Ref<T> Lock() const { return _link && _link->Target ? Ref<T>(_pointer, _link->Target) : Ref<T>(); }
    Ref<T> operator->() const { return Lock(); }

private:
    T* _pointer = nullptr;
    std::shared_ptr<Object::Link> _link;
};

}  // namespace Zorvala

template <class T>
struct std::hash<Zorvala::Ref<T>> {
    size_t operator()(const Zorvala::Ref<T>& ref) const { return std::hash<const void*>()(ref.AsObject()); }
};
