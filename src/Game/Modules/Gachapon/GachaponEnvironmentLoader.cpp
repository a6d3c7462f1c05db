/*
 * Swaps environment layouts under a holder's node. Place clears the old one first, so a failed
 * load does not leave it on show; the machine loader then binds the pets, while the album loader
 * leaves that to its caller.
 */
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"

#include "Engine/Core/Guard.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponEnvironmentLoader);
ZORVALA_COMPONENT(GachaponAlbumLoader);

void EnvironmentHolder::Place(const std::string& address) {
    Remove();
    Guarded("Loading the environment", [&] {
        // Kept apart from the component, so that Remove can destroy a layout even if no
        // GachaponEnvironment was found on it.
        _placed = Instantiate(address, GetNode());
        _environment = _placed->GetComponent<GachaponEnvironment>();
    });
}

void EnvironmentHolder::Remove() {
    _environment = nullptr;
    if (const Ref<Node> placed = std::exchange(_placed, nullptr)) placed->Destroy();
}

Task<> GachaponEnvironmentLoader::LoadGachaponMachine(Ref<InstanceGachapon> gachapon) {
    Place(gachapon->DGachapon()->GetPEnvironmentPrefabAssetAddress());
    if (_environment) {
        _environment->SetPet(gachapon->DGachapon());
        _environment->ShowStarBar(false);
        _environment->ShowBaseStarBar(false);
    }
    // Reads the field afresh at every check, so UnloadMachine during the wait ends it.
    co_await WaitUntil([this] { return !_environment || _environment->Loaded(); });
}

Task<> GachaponAlbumLoader::LoadAlbumView(const DPetAlbum* dPetAlbum) {
    Place(dPetAlbum->GetPAlbumUiAssetAddress());
    co_await NextFrame(_environment ? _environment->Lifetime() : CancelToken());
}

}  // namespace Zorvala
