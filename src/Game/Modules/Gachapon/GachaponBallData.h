#pragma once

#include <string>
#include "Engine/Layout/Fields.h"
#include "Engine/Render/Sprite.h"
#include "Schema/Enums.h"

namespace Zorvala {

/// One kind of ball of a machine. It also travels to the reward pages as the ball that was shot.
struct GachaponBallData {
    void DeclareFields(Fields& fields) {
        fields.Optional("icon340", Icon340);
        fields.Optional("icon340Address", Icon340Address);
        fields.Optional("icon", Icon);
        fields.Required("rarity", BallRarity);
    }

    /// The large picture, unless there is an address.
    Ref<Sprite> Icon340;
    std::string Icon340Address;
    /// The picture in the machine.
    Ref<Sprite> Icon;
    Rarity BallRarity = Rarity::None;
};

}  // namespace Zorvala
