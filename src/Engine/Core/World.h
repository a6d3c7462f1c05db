#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Event.h"

namespace Zorvala {

/// The steps of one frame, in order. FixedUpdate and Physics run as a pair, as often as the frame's length asks.
enum class FramePhase { Input, Network, FixedUpdate, Physics, Waits, Update, Tweens, LateUpdate, Layout, Render };

/// A service that takes part in every frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnFrame(FramePhase phase) = 0;
    /// Called once when the world ends, while every service still exists.
    virtual void OnShutdown() {}
};

/// One run of the game: its time, its frame loop and its services. Only one exists at a time, and nothing of a run
/// outlives it, so a test can end the game and start it again.
class World {
public:
    World();
    /// Announces the quit, drops the waiting tasks, destroys the scenes, then frees the services, newest first.
    ~World();
    World(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame. An error in a system is logged and the frame goes on.
    void Step(float deltaSeconds = 1.f / 60);

    /// The service of that type. Unless one was provided it is made on first use; an interface must be provided.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (!std::is_default_constructible_v<T>) {
            ThrowMissingService(typeid(T));
        } else if constexpr (std::is_base_of_v<Object, T>) {
            return Provide<T>(MakeRef<T>());
        } else {
            return Provide<T>(std::make_shared<T>());
        }
    }

    /// The service, or null when there is none yet or no world.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindService(Slot<T>()));
    }

    /// Installs the service of type T, given as a unique_ptr, a shared_ptr or a Ref to it or to a class derived from
    /// it.
    template <class T, class Holder>
    static auto& Provide(Holder holder) {
        auto& service = *holder;
        FrameSystem* system = nullptr;
        if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(service)>>) {
            system = dynamic_cast<FrameSystem*>(&service);
        }
        Current().Install(Slot<T>(), static_cast<T*>(&service), system, std::make_shared<Holder>(std::move(holder)));
        return service;
    }

    /// Asks the frame loop's owner to end the game.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    bool IsQuitting() const { return _quitting; }

    /// Raised before any destroy callback of the shutdown.
    Event<> QuittingEvt;
    int TargetFrameRate = 60;

private:
    friend struct Time;

    template <class T>
    static size_t Slot() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    static void* FindService(size_t slot);
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);

    void Install(size_t slot, void* service, FrameSystem* system, std::shared_ptr<void> holder);
    void Run(FramePhase phase);

    struct Service {
        size_t Slot;
        FrameSystem* System;
        std::shared_ptr<void> Holder;
    };

    std::vector<void*> _slots;
    std::vector<Service> _services;
    float _delta = 0;
    float _unsteppedTime = 0;
    double _now = 0;
    int64_t _frameCount = 0;
    bool _quitRequested = false;
    bool _quitting = false;
};

}  // namespace Zorvala
