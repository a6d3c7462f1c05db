/*
 * Turns clicks on the discovery scene into battles and page changes. DiscoverySceneController
 * reports which pet comes to or leaves which spot, and _spawnedPets keeps that by spot number. A
 * click on a spot looks up the pet's battle in StageManager by uid and hands it to MainApp. The
 * scene also supplies the stage, the count and the seconds left.
 */
#include "Game/Modules/Adventure/PageDiscovery.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Adventure/PageStageSelection.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Game/Modules/Collection/PagePetSpotted.h"
#include "Game/Modules/Raid/PageRaidSelection.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageDiscovery);

void PageDiscovery::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("backButton", BackButton);
    fields.Required("spottedButton", SpottedButton);
    fields.Required("raidButton", RaidButton);
    fields.Required("stageButton", StageButton);
    fields.Required("stageIcon", StageIcon);
    fields.Required("petButtons", PetButtons);
    fields.Required("clickSfx", _clickSfx);
    fields.Required("simpleTimerView", _simpleTimerView);
}

void PageDiscovery::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    BackButton->OnClick(this, &PageDiscovery::BackButtonClicked);
    SpottedButton->OnClick(this, &PageDiscovery::SpottedClicked);
    StageButton->OnClick(this, &PageDiscovery::StageClicked);
    RaidButton->OnClick(this, &PageDiscovery::RaidButtonClicked);
    // The spot is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int spot = 0; spot < std::ssize(PetButtons); ++spot)
        PetButtons[spot]->OnClick(this, [this, spot] { PetClicked(spot); });
}

// The id needs a row in DStage. The name appears at once, as the loading of the icon isn't
// awaited.
void PageDiscovery::SetStage(int stageId) {
    const DStage* stage = DStage::GetEntityByKeyStageId(stageId);
    StageIcon->SetAddressableImage(stage->GetSIconAssetAddress()).Forget();
    StageButton->SetLabel(stage->SStageName());
}

void PageDiscovery::SetTimer(int timeLeft) {
    _simpleTimerView->StartTimer(timeLeft);
}

// A pet already noted for this spot is replaced.
void PageDiscovery::SpawnPet(int index, const Ref<InstancePet>& pet) {
    _spawnedPets[index] = pet;
}

void PageDiscovery::PetClicked(int index) {
    // Looked up with find, as the index operator would add an empty entry for a spot without a
    // pet.
    const auto spawned = _spawnedPets.find(index);
    if (_disableClick || spawned == _spawnedPets.end()) return;
    // The battle is fetched at the time of the click, not at the spawn: the generated stage may
    // have been replaced since, or the battle locked. In both cases the click does nothing.
    const Ref<SBattle> battle = StageManager::Instance().GetBattleByMonsterUid(spawned->second->Uid());
    if (!battle || battle->Locked) return;

    _clickSfx->Play();
    // Keeps further clicks from starting a second battle. Nothing in this class sets it back, so
    // one page starts at most one battle from its spots.
    _disableClick = true;
    MainApp::Instance().GoToBattle(battle);
}

void PageDiscovery::SpottedClicked() {
    PageOpening::OpenPage<PagePetSpotted>(PageLayer::Dialogue);
}

void PageDiscovery::StageClicked() {
    PageOpening::OpenPage<PageStageSelection>(PageLayer::Dialogue);
}

void PageDiscovery::RaidButtonClicked() {
    PageOpening::OpenPage<PageRaidSelection>(PageLayer::Dialogue);
}

void PageDiscovery::BackButtonClicked() {
    MainApp::Instance().ExitToLobby();
    if (BackButton->Transitable) BackButton->Transitable->TransitOutAsync().Forget();
}

}  // namespace Zorvala
