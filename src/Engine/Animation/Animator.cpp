/*
 * Finds the first direct child that has both the name and a FeedbackPlayer, and swaps the running
 * motion for it.
 */
#include "Engine/Animation/Animator.h"

#include "Base/Log.h"
#include "Engine/Feedback/FeedbackPlayer.h"

namespace Zorvala {

ZORVALA_COMPONENT(Animator);

void Animator::SetTrigger(std::string_view name) {
    if (IsDestroyed()) return;
    for (const auto& child : GetNode()->Children()) {
        const auto motion = child->GetComponent<FeedbackPlayer>();
        if (!motion || child->Name() != name) continue;
        // Reached only once a match is found, so an unknown name leaves the current motion
        // playing.
        if (_current) _current->Stop();
        _current = motion;
        return motion->Play();
    }
    Log::Error("The animator " + GetNode()->Path() + " has no motion '" + std::string(name) + "'");
}

}  // namespace Zorvala
