/*
 * Sends one burst per icon into the HUD's collect view with a fixed pause between them, and hands
 * the running flights back for the caller to await.
 */
#include "Game/Modules/Achievement/ClaimFlights.h"

#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"

namespace Zorvala {

namespace {

constexpr int kFlightIntervalMs = 200;

}  // namespace

Task<std::vector<Task<>>> LaunchClaimFlightsAsync(std::vector<Ref<ZorvalaResourceIconView>> icons) {
    std::vector<Vec3> positions;
    for (const auto& icon : icons) positions.push_back(icon->GetNode()->WorldPosition());

    std::vector<Task<>> flights;
    for (size_t i = 0; i < icons.size(); ++i) {
        // Positions were all read before the first launch, since the pauses leave time for icons
        // to move. Three icons leave at about 0, 200 and 400 ms.
        flights.push_back(MainCanvas()->CollectResourceView->BurstAsync(icons[i], positions[i]));
        co_await Delay(kFlightIntervalMs);
    }
    co_return flights;
}

}  // namespace Zorvala
