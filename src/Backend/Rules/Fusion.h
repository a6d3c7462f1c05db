#pragma once

#include "Backend/Call.h"
#include "Backend/Fusion/PictureReader.h"

/// Fusing a pet from an essence and a picture. The picture is not kept.
namespace Zorvala::Backend::Fusion {

SPetFusionResult Fuse(Play& play, int baseId, const std::string& base64Png);
/// The parts that the keywords select, at tiers drawn by chance.
PetFusionData Assemble(Random& dice, int baseId, const std::vector<Keyword>& keywords);
/// Adds the pet; a second one just like it becomes exchange tickets.
SRewardDisplay Keep(Player& player, const PetFusionData& parts);

}  // namespace Zorvala::Backend::Fusion
