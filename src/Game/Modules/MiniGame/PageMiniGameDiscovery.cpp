/*
 * Loads a wild pet and up to two decoys before the white cover fades, then opens a catch battle
 * when the start button is clicked. The pet is the first entry of the record's monster list;
 * TransitInAsync stores it in _pet, which DrawDecoys and StartCatch need to be set. The button
 * gets its handler only after the transition, and only when there is a pet.
 */
#include "Game/Modules/MiniGame/PageMiniGameDiscovery.h"

#include "Game/Common/Views/PetUiSpriteLibraryView.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DDiscoveryPet.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {
namespace {

constexpr int kCatchStage = 1;

Task<> LoadIdleAsync(const Ref<PetUiSpriteLibraryView>& view, int petId) {
    return view->SetSpriteAnimation(InstanceResourceFactory::CreatePet(petId), "Idle");
}

}  // namespace

ZORVALA_COMPONENT(PageMiniGameDiscovery);

void PageMiniGameDiscovery::DeclareFields(Fields& fields) {
    PageMiniGame::DeclareFields(fields);
    fields.Required("catchPet", _catchPetUiSpriteLibraryView);
    fields.Required("petLeft", _petLeftUiSpriteLibraryView);
    fields.Required("petRight", _petRightUiSpriteLibraryView);
    fields.Required("startButton", _startButton);
}

Task<> PageMiniGameDiscovery::TransitInAsync() {
    const std::vector<int>& monsters = Record().Monsters;
    // The empty test guards front(), which needs an element.
    if (monsters.empty() || !DPet::GetEntityByKeyPetId(monsters.front())) {
        MainApp::LogError("PageMiniGameDiscovery", "The mini game names no pet to catch");
        co_return ClosePage();
    }
    _pet = InstanceResourceFactory::CreatePet(monsters.front());
    co_await LoadIdleAsync(_catchPetUiSpriteLibraryView, _pet->PetId());

    std::vector<int> decoys = DrawDecoys();
    for (const auto& view : {_petLeftUiSpriteLibraryView, _petRightUiSpriteLibraryView}) {
        view->SetActive(!decoys.empty());
        if (decoys.empty()) continue;
        const int petId = decoys.front();
        // Erases every copy of the id, so the two sides differ even if the table repeats a pet:
        // from 7, 4, 7 the left shows 7 and the right 4. With a single decoy the right side is
        // hidden.
        std::erase(decoys, petId);
        co_await LoadIdleAsync(view, petId);
    }
    // The three start together, once the last has loaded.
    for (const auto& view : {_catchPetUiSpriteLibraryView, _petLeftUiSpriteLibraryView, _petRightUiSpriteLibraryView})
        view->SetPlayAnimation(true);
    co_await PageMiniGame::TransitInAsync();
}

std::vector<int> PageMiniGameDiscovery::DrawDecoys() const {
    std::vector<int> petIds;
    for (const DDiscoveryPet* row : DDiscoveryPet::All()) {
        // Leaves out the pet to catch, so that it does not also appear as a decoy.
        if (row->IPetId() != _pet->PetId()) petIds.push_back(row->IPetId());
    }
    return ListExtensions::ShuffleList(petIds);
}

void PageMiniGameDiscovery::TransitInEnded() {
    PageMiniGame::TransitInEnded();
    if (_pet) _startButton->OnClick(this, &PageMiniGameDiscovery::StartCatch);
}

void PageMiniGameDiscovery::StartCatch() {
    const auto battle = MakeRef<SBattle>(MiniGame(), kCatchStage, InstanceMonster::FromPet(_pet), false);
    battle->CatchOnly = true;
    MainApp::Instance().GoToBattle(battle);
}

}  // namespace Zorvala
