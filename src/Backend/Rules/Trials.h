#pragma once

#include "Backend/Call.h"

/// The trial missions. The client fights the battle, so the number of turns is taken on trust.
namespace Zorvala::Backend::Trials {

/// The missions that one won battle cleared.
std::vector<std::string> Complete(Play& play, const std::vector<STrialMissionCompleteRequest>& missions);
void Fail(Play& play);

}  // namespace Zorvala::Backend::Trials
