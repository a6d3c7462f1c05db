#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class FeedbackPlayer;

/// Plays one of several named motions at a time: the FeedbackPlayers among its node's children, by their names.
class Animator : public Component {
public:
    /// Stops the motion that is playing and starts this one. An unknown name logs an error.
    void SetTrigger(std::string_view name);

private:
    Weak<FeedbackPlayer> _current;
};

}  // namespace Zorvala
