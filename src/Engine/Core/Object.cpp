/*
 * Tracks shared objects from construction to deletion through a linked list of the live ones.
 * Ending takes two stages: MarkDestroyed cancels the lifetime and empties the events while
 * references still hold the memory, and Free deletes it with the last reference. Nested
 * Construction scopes let member events find their owner. All this state is global and has no
 * lock.
 */
#include "Engine/Core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Zorvala {
namespace {

Object* firstLive = nullptr;
size_t liveCount = 0;
Object::Construction* currentConstruction = nullptr;

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search starts at the first '<', so that scopes inside template arguments don't count:
    // "Zorvala::Ref<Zorvala::Object>" gives "Ref<Zorvala::Object>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

void ThrowNullReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type is that of a pointer, so its name ends in '*'.
    name.pop_back();
    throw NullReference("Used a reference to " + name + " that holds nothing");
}

Object::Object() : _nextLive(firstLive) {
    if (firstLive) firstLive->_previousLive = this;
    firstLive = this;
    ++liveCount;
    // The Object base is built before the members of its class, so the owner is known by the time
    // their events enrol.
    if (currentConstruction && !currentConstruction->_object) currentConstruction->_object = this;
}

Object::~Object() {
    if (_link) {
        _link->Ended = true;
        _link->Target = nullptr;
    }
    (_previousLive ? _previousLive->_nextLive : firstLive) = _nextLive;
    if (_nextLive) _nextLive->_previousLive = _previousLive;
    --liveCount;
}

CancelToken Object::Lifetime() const {
    CancelToken token;
    token._state = WeakLink();
    return token;
}

size_t Object::LiveCount() {
    return liveCount;
}

std::map<std::string, int> Object::LiveCountsByClass() {
    std::map<std::string, int> counts;
    for (const Object* object = firstLive; object; object = object->_nextLive) ++counts[TypeName(typeid(*object))];
    return counts;
}

const std::shared_ptr<Object::Link>& Object::WeakLink() const {
    if (!_link) {
        _link = std::make_shared<Link>();
        // A link first asked for after MarkDestroyed starts out ended, so a late token is
        // cancelled from the beginning.
        _link->Ended = _destroyed;
        _link->Target = const_cast<Object*>(this);
    }
    return _link;
}

void Object::MarkDestroyed() {
    _destroyed = true;
    if (_link) _link->Ended = true;
    for (EventBase* event = _firstEvent; event; event = event->_nextOfOwner) event->Clear();
}

void Object::Free() const {
    // A destructor may take and drop a reference to its own object; that must not free it twice.
    _refCount = std::numeric_limits<int>::max() / 2;
    // Emptied before the destructors run, so that a Weak locked from one of them yields none.
    if (_link) {
        _link->Ended = true;
        _link->Target = nullptr;
    }
    delete this;
}

Object::Construction::Construction(size_t size) : _size(size), _outer(std::exchange(currentConstruction, this)) {}

Object::Construction::~Construction() {
    currentConstruction = _outer;
}

void Object::Construction::Enrol(EventBase& event) {
    if (!currentConstruction || !currentConstruction->_object) return;
    Object& owner = *currentConstruction->_object;
    const auto offset = reinterpret_cast<uintptr_t>(&event) - reinterpret_cast<uintptr_t>(&owner);
    // Events outside the object's own bytes, such as a constructor's locals, are left out. One at
    // a lower address wraps to a huge offset and fails too.
    if (offset < currentConstruction->_size) event._nextOfOwner = std::exchange(owner._firstEvent, &event);
}

}  // namespace Zorvala
