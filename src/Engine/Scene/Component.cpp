/*
 * Keeps the registry of component classes by name and drives each component's life cycle.
 * Creation, enabling and teardown all pass through RefreshRunning, or set the flags it reads, so
 * that OnEnable and OnDisable fire only when the running state really changes.
 */
#include "Engine/Scene/Component.h"

#include <map>

#include "Engine/Core/Guard.h"
#include "Engine/Core/World.h"
#include "Engine/Scene/Scenes.h"

namespace Zorvala {
namespace {

struct Registration {
    Component::Factory Factory;
    Component::KindTest IsKind;
};

std::map<std::string, Registration, std::less<>>& Factories() {
    // Built on first use, because registrations run from static initialisers in other source
    // files, whose order is not fixed.
    static std::map<std::string, Registration, std::less<>> factories;
    return factories;
}

}  // namespace

bool Component::Register(const char* name, Factory factory, KindTest isKind) {
    // A duplicate name keeps the first registration and returns false.
    return Factories().emplace(name, Registration{factory, isKind}).second;
}

Component::Factory Component::FindFactory(std::string_view name) {
    const auto entry = Factories().find(name);
    return entry != Factories().end() ? entry->second.Factory : nullptr;
}

bool Component::IsKindOf(std::string_view name, std::string_view baseName) {
    const auto entry = Factories().find(name);
    const auto base = Factories().find(baseName);
    if (entry == Factories().end() || base == Factories().end()) return false;
    // Makes a throwaway instance to test, so the constructor runs but OnCreate does not.
    return base->second.IsKind(*entry->second.Factory());
}

std::vector<std::string> Component::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, registration] : Factories()) names.push_back(name);
    return names;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::RemoveFromNode() {
    // Holds the component alive until the end, even if detaching drops the node's reference.
    const Ref<Component> keep(this);
    TearDown();
    MarkDestroyed();
    _node->Detach(*this);
}

void Component::Call(void (Component::*callback)()) {
    const Ref<Component> keep(this);
    try {
        (this->*callback)();
    } catch (...) {
        ReportError(TypeName(typeid(*this)), std::current_exception());
    }
}

void Component::Create() {
    if (!_dying && !std::exchange(_created, true)) Call(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && !_dying && _node->IsActiveInHierarchy();
    if (running == _running) return;
    // Set before the callback, so that a nested refresh with nothing changed returns early.
    _running = running;
    if (running) World::Get<Scenes>().Schedule(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::TearDown() {
    if (std::exchange(_dying, true)) return;
    // With dying already set this can only stop the component, so OnDisable comes before
    // OnDestroy.
    RefreshRunning();
    if (_created) Call(&Component::OnDestroy);
}

}  // namespace Zorvala
