#pragma once

#include "Engine/Core/World.h"
#include "Game/Modules/Tutorial/TutorialManager.h"

namespace Zorvala {

/// One run of a tutorial script. Only its coroutine keeps it alive, so the mark of the running script clears itself
/// however the script ends.
template <class T>
class TutorialPlayer : public Object {
public:
    /// The running script of this class, or none.
    static Ref<T> Instance() {
        const Weak<T>& running = World::Get<Running>().Script;
        return running ? running.Lock() : nullptr;
    }

protected:
    /// How dark the screen is under the pointers of the steps that dim it.
    float _overlayOpacity = 0.75f;

    void MarkAsRunning() { World::Get<Running>().Script = static_cast<T*>(this); }
    /// Refuses a second run, and a run outside the lobby.
    bool BeginInLobby() {
        if (Instance() || !TutorialManager::IsLobbyOpen()) return false;
        MarkAsRunning();
        return true;
    }

private:
    struct Running {
        Weak<T> Script;
    };
};

}  // namespace Zorvala
