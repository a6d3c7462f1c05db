/*
 * Owns the services and drives them through the phases of each frame. Install records a service by
 * slot for lookup and in a list that sets the order of calls. Step advances the time first, then
 * runs each phase over that list. The destructor ends coroutines before it releases services,
 * newest first, and the world stays current until the last is gone.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/TaskState.h"
#include "Engine/Core/Time.h"

namespace Zorvala {
namespace {

World* currentWorld = nullptr;

// After a long frame the physics falls behind rather than making the next frame longer still.
constexpr float kMostCatchUp = 6 * Time::kFixedDelta;

}  // namespace

World::World() {
    if (currentWorld) throw std::logic_error("There is a world already");
    currentWorld = this;
}

World::~World() {
    _quitting = true;
    Guarded("Quitting", [this] { QuittingEvt(); });
    Detail::PromiseBase::DestroyAll();
    for (size_t i = 0; i < _services.size(); ++i) {
        if (FrameSystem* system = _services[i].System) Guarded("Shutting down", [&] { system->OnShutdown(); });
    }
    // OnShutdown may have started new coroutines, and these must end while the services they use
    // still exist.
    Detail::PromiseBase::DestroyAll();
    while (!_services.empty()) {
        const Service newest = std::move(_services.back());
        _services.pop_back();
        // The slot is cleared while `newest` still holds the service, so its destructor can no
        // longer be reached through a lookup.
        _slots[newest.Slot] = nullptr;
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("There is no world");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(float deltaSeconds) {
    _delta = deltaSeconds;
    _now += deltaSeconds;
    ++_frameCount;

    Run(FramePhase::Input);
    Run(FramePhase::Network);
    _unsteppedTime = std::min(_unsteppedTime + deltaSeconds, kMostCatchUp);
    // With nothing left over, a frame of 0.04 s runs two steps and carries about 0.007 s on to the
    // next.
    for (; _unsteppedTime >= Time::kFixedDelta; _unsteppedTime -= Time::kFixedDelta) {
        Run(FramePhase::FixedUpdate);
        Run(FramePhase::Physics);
    }
    for (const FramePhase phase : {FramePhase::Waits, FramePhase::Update, FramePhase::Tweens, FramePhase::LateUpdate,
                                   FramePhase::Layout, FramePhase::Render}) {
        Run(phase);
    }
}

void World::Run(FramePhase phase) {
    // Goes by index because a system may install another during its call, which can move the
    // vector's contents. The newcomer still gets this phase.
    for (size_t i = 0; i < _services.size(); ++i) {
        if (FrameSystem* system = _services[i].System) Guarded("A frame", [&] { system->OnFrame(phase); });
    }
}

size_t World::NextSlot() {
    static size_t next = 0;
    return next++;
}

void* World::FindService(size_t slot) {
    // Slot numbers are handed out across all worlds, so one may lie beyond this world's table.
    return currentWorld && slot < currentWorld->_slots.size() ? currentWorld->_slots[slot] : nullptr;
}

void World::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("No " + TypeName(type) + " service was provided");
}

// A replacement joins the end of the call order rather than taking the old place. A system
// installed under a second slot also moves there, and so still runs once a phase.
void World::Install(size_t slot, void* service, FrameSystem* system, std::shared_ptr<void> holder) {
    // A replaced service stays alive, since others may still point at it, but gets no more frames.
    for (Service& each : _services) {
        if (each.Slot == slot || each.System == system) each.System = nullptr;
    }
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = service;
    _services.push_back({slot, system, std::move(holder)});
}

}  // namespace Zorvala
