#pragma once

#include "Base/Format.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Runtime/Util/Console.h"

namespace Zorvala {

/// A component that exists once in a run: found in the scene, or made on first use and kept across scenes.
template <class T>
class Singleton : public Component {
public:
    /// After the instance was destroyed at quit this warns and gives the destroyed object; no new one is made.
    static T& Instance() {
        Ref<T>& instance = World::Get<Slot>()._instance;
        if (!instance.Get()) {
            FindOrCreate(instance);
        } else if (instance->IsDestroyed()) {
            Console::LogWarning(
                kLabel,
                Format("Instance {0} already destroyed on application quit. Won't create again - returning default.",
                       TypeName(typeid(T))));
        }
        return *instance;
    }

protected:
    /// For a component placed in a scene, when it is created: the first one made becomes the instance; a later one
    /// destroys its own node and answers false.
    bool ClaimInstance() {
        Ref<T>& instance = World::Get<Slot>()._instance;
        if (instance && !instance->IsDestroyed() && instance.Get() != this) {
            this->GetNode()->Destroy();
            return false;
        }
        instance = Ref<T>(static_cast<T*>(this));
        return true;
    }
    bool IsInstance() const { return World::Get<Slot>()._instance.Get() == this; }

private:
    static constexpr const char* kLabel = "Singleton";

    struct Slot {
        Ref<T> _instance;
    };

    static void FindOrCreate(Ref<T>& instance) {
        Scenes& scenes = World::Get<Scenes>();
        const auto found = scenes.FindAll<T>();
        if (found.empty()) {
            const Ref<Node> node = Node::Create("Zorvala." + TypeName(typeid(T)));
            scenes.KeepAcrossScenes(node);
            instance = node->AddComponent<T>();
            Console::Log(kLabel, Format("An instance of {0} created.", TypeName(typeid(T))));
            return;
        }
        instance = found.front();
        if (found.size() == 1) {
            Console::Log(kLabel, "Using instance already created: " + instance->GetNode()->Name());
        } else {
            Console::LogError(kLabel,
                              "Something went really wrong  - there should never be more than 1 singleton! Reopening "
                              "the scene might fix it.");
        }
    }
};

}  // namespace Zorvala
