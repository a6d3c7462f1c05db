#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "Engine/Core/Cancel.h"

namespace Zorvala {

class EventBase;

/// The class's name without its namespace.
std::string TypeName(const std::type_info& type);

/// The base of everything shared: made by MakeRef, held through Ref, freed with the last Ref. Main thread only.
class Object {
public:
    /// What weak references hold. It outlives the object.
    struct Link : CancelToken::State {
        Object* Target = nullptr;
    };

    Object();
    /// A copy is a new object: it shares no count and no lifetime with its source.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return _destroyed; }
    /// Cancelled when the object is destroyed. A loop that should end with its object waits with this.
    CancelToken Lifetime() const;

    static size_t LiveCount();
    /// The number of live objects of each class, to find what a leak is made of.
    static std::map<std::string, int> LiveCountsByClass();

    // For Ref, Weak and MakeRef.
    void Retain() const { ++_refCount; }
    void Release() const {
        if (--_refCount == 0) Free();
    }
    const std::shared_ptr<Link>& WeakLink() const;

    /// Spans the making of one object, so that its member events can find it.
    class Construction {
    public:
        explicit Construction(size_t size);
        ~Construction();
        static void Enrol(EventBase& event);

    private:
        friend class Object;
        size_t _size;
        Object* _object = nullptr;
        Construction* _outer;
    };

protected:
    /// From here on the object tests as none, its lifetime token is cancelled and its events have no subscribers.
    void MarkDestroyed();

private:
    void Free() const;

    mutable int _refCount = 1;
    bool _destroyed = false;
    mutable std::shared_ptr<Link> _link;
    EventBase* _firstEvent = nullptr;
    Object* _previousLive = nullptr;
    Object* _nextLive = nullptr;
};

}  // namespace Zorvala
