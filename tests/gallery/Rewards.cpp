/*
 * Shows the pages that hand over resources and pets, with rewards written as short strings or pets
 * created from an id. Nothing is granted to the player here: the pages only get something to
 * display. The quick pages take their own shots, and the others stay open until the scene ends.
 */
#include "Dev/Scripts.h"
#include "Game/Common/Rewards/PageCollectMultiplePet.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectPetQuick.h"
#include "Game/Common/Rewards/PageCollectResourceQuick.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

namespace {

constexpr int kShownPetId = 23;

// Turns reward text into what the pages display. Entries are parted by bars and the three numbers
// of an entry by colons, so 1:1:2400|1:4:5 holds two entries.
RewardDisplayList Rewards(std::string_view text) {
    return RewardDisplay::FromResources(InstanceResourceFactory::ParseResources(text));
}

}  // namespace

ZORVALA_GALLERY(PageCollectResource) {
    PageOpening::OpenPage<PageCollectResource>({.Resources = Rewards("1:1:12500|1:2:40|1:4:25|1:9:1|1:10:10|2:7:1"),
                                                .GachaponBall = GachaponBallData{.Icon340Address = "capsule_6"},
                                                .TitleType = CollectResourceTitleType::Get},
                                               PageLayer::Overlay);
}

// The quick pages close themselves before they count as played in.
ZORVALA_GALLERY(PageCollectResourceQuick) {
    PageOpening::OpenPage<PageCollectResourceQuick>(
        {.Resources = Rewards("1:1:2400|1:4:5"), .GachaponBall = GachaponBallData{.Icon340Address = "capsule_2"}},
        PageLayer::Overlay);
    // Long enough for the rewards to come in, and short enough that the page is still open for the
    // shot.
    game.Seconds(0.7f);
    game.Shot("PageCollectResourceQuick");
}

ZORVALA_GALLERY(PageCollectPetQuick) {
    // The pet is created from its id instead of taken from the inventory, so the player does not
    // need to own it.
    PageOpening::OpenPage<PageCollectPetQuick>({.Pet = InstanceResourceFactory::CreatePet(1)}, PageLayer::Overlay);
    game.Seconds(0.7f);
    game.Shot("PageCollectPetQuick");
}

ZORVALA_GALLERY(PageCollectPet) {
    PageOpening::OpenPage<PageCollectPet>({.Pet = InstanceResourceFactory::CreatePet(kShownPetId), .IsNew = true},
                                          PageLayer::Overlay);
}

ZORVALA_GALLERY(PageCollectMultiplePet) {
    PageOpening::OpenPage<PageCollectMultiplePet>({.Resources = Rewards("2:1:1|2:4:1|2:7:1|2:12:1|2:23:1")},
                                                  PageLayer::Overlay);
}

}  // namespace Zorvala
