#pragma once

#include "Backend/Call.h"

/// The wild pets of the adventure stages.
namespace Zorvala::Backend::Stages {

/// New wild pets come every few hours, and on request so many times a day.
constexpr int kDailyRefreshes = 3;

/// Lets new wild pets in when their time has come.
void Advance(Play& play);
/// Refuses the request unless that species stands in an open slot of the stage.
void DefeatWildPet(Play& play, int petId);

SUserStage Current(Play& play);
void Refresh(Play& play, int stageId);
/// Names the stage from which the next wild pets come.
void Activate(Play& play, int stageId);

}  // namespace Zorvala::Backend::Stages
