/*
 * Lets the player pick a difficulty for one raid and start its battle by the standard or the
 * premium entry. TransitInStarted fills the page from the raid in the page parameter and offers
 * its levels to the selector, whose selection event then sets the label and the opponent through
 * LevelSelected. Both entry buttons end in StartBattle, which leaves the day and token checks to
 * RaidManager and moves on to the battle only if they pass.
 */
#include "Game/Modules/Raid/PageRaidDetail.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Raid/RaidManager.h"
#include "Game/Modules/Raid/RaidTokensView.h"
#include "Schema/Tables/DRaid.h"

namespace Zorvala {

namespace {

// A null cost hides the view and returns before anything is read from it. A cost that the player
// can't cover is still shown, with its quantity in red.
void ShowCost(ZorvalaResourceIconView& view, const Ref<InstanceResource>& cost) {
    view.SetActive(static_cast<bool>(cost));
    if (!cost) return;
    const std::string quantity = std::to_string(cost->Quantity());
    const bool isHeld = ZorvalaResourceManager::Instance().HasSufficientResource(cost);
    view.SetUi(cost);
    // Comes after SetUi so that the coloured text has the last word on the quantity.
    view.SetQuantity(isHeld ? quantity : "<color=red>" + quantity + "</color>");
}

}  // namespace

ZORVALA_COMPONENT(PageRaidDetail);

PageHandle PageRaidDetail::Open(Ref<InstanceRaid> raid) {
    return PageOpening::OpenSimpleZorvalaPage<PageRaidDetail>(std::move(raid), PageLayer::Dialogue, true);
}

void PageRaidDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("standardButton", _standardButton);
    fields.Required("premiumButton", _premiumButton);
    fields.Required("standardCost", _standardCost);
    fields.Required("premiumCost", _premiumCost);
    fields.Required("tokens", _tokens);
    fields.Required("levelNextButton", _levelNextButton);
    fields.Required("levelPrevButton", _levelPrevButton);
    fields.Required("levelLabel", _levelLabel);
    fields.Required("disabledButton", _disabledButton);
}

void PageRaidDetail::OnCreate() {
    _closeButton->OnClick(this, &PageRaidDetail::ClosePage);
    _standardButton->OnClick(this, [this] { StartBattle(true); });
    _premiumButton->OnClick(this, [this] { StartBattle(false); });
    _levelNextButton->OnClick(this, [this] { _levelSelector.Next(); });
    _levelPrevButton->OnClick(this, [this] { _levelSelector.Prev(); });
    // The label and the opponent are filled only through this event, so the subscription has to be
    // in place before TransitInStarted offers the levels.
    _levelSelector.ItemSelectedEvt.Add(this, &PageRaidDetail::LevelSelected);
}

void PageRaidDetail::TransitInStarted() {
    const InstanceRaid& raid = *Data().Data;
    _tokens->Refresh();
    // On a closed day the lock shows over the standard entry, and its cost is left as it is.
    _disabledButton->SetActive(!raid.IsOpen());
    if (raid.IsOpen()) ShowCost(*_standardCost, raid.StandardCost());
    // The premium entry depends on its cost and not on the day, so it stays on offer while the
    // raid is closed. Without a premium cost both the button and the price are hidden.
    _premiumButton->SetActive(static_cast<bool>(raid.PremiumCost()));
    ShowCost(*_premiumCost, raid.PremiumCost());
    _levelSelector.Offer(raid.UnlockedLevel(), raid.LastAttemptedLevel());
    ZorvalaPage::TransitInStarted();
}

void PageRaidDetail::LevelSelected(int, int level) {
    _levelLabel->SetText(Format("Difficulty {0}", level));
    _petInfoView->SetPet(Ref<InstancePet>(Data().Data->GetMonsterForLevel(level)));
}

void PageRaidDetail::StartBattle(bool isStandard) {
    const auto entry = RaidManager::Instance().ApiStartRaidBattle(Data().Data, _levelSelector.GetCurrent(), isStandard);
    // A refusal needs no handling here: RaidManager has already shown the reason, and the page
    // stays open for another try.
    if (entry.IsSuccess()) MainApp::Instance().GoToBattle(entry.Data);
}

}  // namespace Zorvala
