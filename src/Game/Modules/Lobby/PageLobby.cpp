/*
 * Runs the lobby page around the active machine, with its shop, machine list and event entry
 * points. Open passes the current machine as page data, and the start of the transition puts it
 * into the controller and subscribes to the managers. From then on, events refresh locks and the
 * shop notification, while a change of active machine goes through an animated swap. Roll and
 * multiplier input is passed straight to the controller.
 */
#include "Game/Modules/Lobby/PageLobby.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceShopExchangeItem.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/FeatureUnlock/PageStageUnlock.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/GoogleAiStudio/GoogleAiStudio.h"
#include "Game/Modules/MachineList/PageGachaponSelection.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/SeasonEvent/PageEventMilestone.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/Shop/PageShopExchange.h"
#include "Game/Modules/Shop/ShopExchangeManager.h"
#include "Game/UiAnimation/AnimationController.h"
#include "Game/UiAnimation/AnimationGroup.h"
#include "Game/UiAnimation/AnimationUiWobbleScale.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {
namespace {

// The machine list opens once the player holds at least one of the resource with id 2, or when the
// configuration unlocks everything.
bool IsListingUnlocked() {
    constexpr int kSecondMachine = 2;
    return AppConfig::UnlockAllFeatures() || GachaponInventory::Instance().HasSufficientResource(kSecondMachine, 1);
}

// Both stock and the player's balance must suffice; an affordable item with nothing remaining does
// not count.
bool CanBuy(const Ref<InstanceShopExchangeItem>& item) {
    return item->QuantityRemaining() > 0 && ZorvalaResourceManager::Instance().HasSufficientResource(item->Cost());
}

}  // namespace

ZORVALA_COMPONENT(PageLobby);

PageHandle PageLobby::Open() {
    return PageOpening::OpenSimpleZorvalaPage<PageLobby>(GachaponInventory::Instance().CurrentActive(),
                                                         PageLayer::Default);
}

void PageLobby::ShowMenus() {
    const Ref<MainMenuView> menu = MainApp::Instance().MainMenuView();
    menu->ShowBottomMenu();
    // During free rolls only the bottom menu is shown; the top and side menus are left as they
    // are.
    if (GachaponInventory::IsFreeRoll()) return;
    menu->ShowTopMenu();
    menu->ShowSideMenu();
}

void PageLobby::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("gachaponController", _gachaponController);
    fields.Required("gachaponListingButton", _gachaponListingButton);
    fields.Required("dropListButton", _dropListButton);
    fields.Required("ratesButton", _ratesButton);
    fields.Required("comingSoonButton", _comingSoonButton);
    fields.Required("shopExchangeButtonHolder", _shopExchangeButtonHolder);
    fields.Required("shopExchangeButton", _shopExchangeButton);
    fields.Required("shopExchangeNotification", _shopExchangeNotification);
    fields.Required("gachaponAnimation", _gachaponAnimation);
    fields.Required("hudAnimation", _hudAnimation);
    fields.Required("machineButtonAnimation", _machineButtonAnimation);
    fields.Required("eventMilestonePanel", _eventMilestonePanelCg);
    fields.Required("eventMilestoneView", _eventMilestoneView);
    fields.Required("eventTicketWobble", _eventTicketWobble);
}

void PageLobby::OnCreate() {
    MainApp::GetManager<GoogleAiStudio>();
    StageButtonRect = _gachaponListingButton->GetNode();
    EventPanelRect = _eventMilestonePanelCg->GetNode();
    // The holder is published, not the button, because the button can be moved to another parent
    // while the holder marks its place. ResetShopExchangeButton brings it back there.
    ExchangeShopRect = _shopExchangeButtonHolder;
    MainApp::Instance().PlayLobbyBGM();

    _gachaponListingButton->OnClick(this, &PageLobby::OnListingClicked);
    _dropListButton->OnClick(_gachaponController, &GachaponController::ShowDropList);
    _ratesButton->OnClick(_gachaponController, &GachaponController::ShowRates);
    _comingSoonButton->OnClick(this, &PageLobby::OnComingSoonClicked);
    _shopExchangeButton->OnClick(this, &PageLobby::OnExchangeClicked);
    _gachaponAnimationController = MakeRef<AnimationController>(_gachaponAnimation, AnimationController::State::Shown);
}

void PageLobby::TransitInStarted() {
    // The top bar comes in with the page; with free rolls it stays away.
    const auto group = _pageTransition.Animation().As<AnimationGroup>();
    // A transition that is no animation group cannot take the top bar along, so it is left
    // unchanged.
    if (group && !GachaponInventory::IsFreeRoll())
        group->Animations().insert(group->Animations().begin(), _hudAnimation);
    // Locks and the event panel are set before the base class starts the transition, so the page
    // does not come in with outdated states.
    UpdateUnlockState();
    ZorvalaPage::TransitInStarted();

    GachaponInventory::Instance().ActiveUpdatedEvt.Add(this, &PageLobby::OnActiveUpdated);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PageLobby::OnResourceAdded);
    FeatureUnlockManager::Instance().FeatureUnlockedEvt.Add(this, &PageLobby::UpdateUnlockState);
    ShopExchangeManager::Instance().OnShopChangedEvt.Add(this, &PageLobby::CheckShopExchangeNotification);

    // The first machine comes from the page data and is set directly, without the swap animation
    // that OnActiveUpdated uses.
    _gachaponController->SetGachapon(Data().Data, false, true).Forget();
    CheckShopExchangeNotification();
}

void PageLobby::OnListingClicked() {
    // The lock is tested again at the click, and a locked click gets a tooltip that explains it
    // instead of the page.
    if (!IsListingUnlocked()) return MainApp::Instance().MainMenuView()->ShowStageToolTip();
    PageOpening::OpenPage<PageGachaponSelection>(PageLayer::Dialogue);
}

void PageLobby::OnComingSoonClicked() {
    PageOpening::OpenPage<PageStageUnlock>(PageLayer::Overlay);
}

void PageLobby::OnExchangeClicked() {
    if (!IsFeatureOpen(FeatureUnlockType::ExchangeShop)) return MainApp::Instance().MainMenuView()->ShowRedeemTooltip();
    PageOpening::OpenPage<PageShopExchange>(PageLayer::Dialogue);
}

// Recomputes every lock from the current state and does not depend on what changed, so it can be
// called repeatedly and from any of the events.
void PageLobby::UpdateUnlockState() {
    _shopExchangeButton->SetDisabled(!IsFeatureOpen(FeatureUnlockType::ExchangeShop));
    _gachaponListingButton->SetDisabled(!IsListingUnlocked());

    const Ref<InstanceEvent> event = ZorvalaEventManager::Instance().MilestoneEvent();
    // The panel needs both a running milestone event and the unlocked feature; without either one
    // it is hidden.
    const bool showsEvent = event && IsFeatureOpen(FeatureUnlockType::Event);
    _eventMilestonePanelCg->SetAlpha(showsEvent ? 1 : 0);
    // Zero alpha alone would leave an invisible panel that still takes clicks, so interaction and
    // raycasts are switched off with it.
    _eventMilestonePanelCg->SetInteractable(showsEvent);
    _eventMilestonePanelCg->SetBlocksRaycasts(showsEvent);
    if (showsEvent) _eventMilestoneView->Init(event);
}

void PageLobby::CheckShopExchangeNotification() {
    // Lights up when at least one item can be bought now. A locked shop or an empty item list
    // turns it off.
    _shopExchangeNotification->SetActive(
        IsFeatureOpen(FeatureUnlockType::ExchangeShop) &&
        std::ranges::any_of(ShopExchangeManager::Instance().ShopItemInstances(), CanBuy));
}

void PageLobby::OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity) {
    // A new machine may open the machine list, while new exchange tickets may make a shop item
    // affordable. Other resources need no refresh here.
    if (resource.As<InstanceGachapon>()) UpdateUnlockState();
    const auto item = resource.As<InstanceItem>();
    if (item && item->ItemType() == ItemType::ShopExchangeTicket) CheckShopExchangeNotification();
}

void PageLobby::OnActiveUpdated(const Ref<InstanceGachapon>& machine) {
    UpdateUnlockState();
    // The last requested machine counts before the one in the controller, which may still be the
    // old one while a swap is running. If A is shown and B has been requested, a second update for
    // B is ignored, but an update back to A starts another swap.
    const Ref<InstanceGachapon>& latest = _toSetGachapon ? _toSetGachapon : _gachaponController->Gachapon();
    if (!machine || (latest && machine->Uid() == latest->Uid())) return;
    // Has to be stored before the animation starts, because the SetGachapon callback reads the
    // machine from this field.
    _toSetGachapon = machine;
    _gachaponAnimationController
        ->ShowWithAsyncDataAsync({this, &PageLobby::SetGachapon}, {this, &PageLobby::GachaponShown})
        .Forget();
}

// Called by the animation controller during a swap. It takes the machine from the field and not
// from an argument, so a request that arrives before this call replaces the earlier one. The
// returned task lets the controller wait for the machine's data.
Task<> PageLobby::SetGachapon() {
    _gachaponController->Shake(1);
    return _gachaponController->SetGachapon(_toSetGachapon, true, true);
}

void PageLobby::GachaponShown() {
    // Pets are shown from the callback for the finished swap, not while the machine is still being
    // exchanged.
    _gachaponController->ShowPets();
}

// A press starts a hold that RollReleased ends, so the caller has to pass on both.
void PageLobby::RollPressed() {
    _gachaponController->Hold(false);
}

void PageLobby::RollReleased() {
    _gachaponController->Release();
}

void PageLobby::MultiplierClicked() {
    _gachaponController->MultiplierClicked();
}

// The animation is started and not awaited, as in the three methods below, so the caller goes on
// before the bar has arrived.
void PageLobby::ShowTopHud() {
    _hudAnimation->TransitInAsync().Forget();
}

void PageLobby::HideTopHud() {
    _hudAnimation->TransitOutAsync().Forget();
}

void PageLobby::ShowMachineButtons() {
    _machineButtonAnimation->TransitInAsync().Forget();
}

void PageLobby::HideMachineButtons() {
    _machineButtonAnimation->TransitOutAsync().Forget();
}

// Returns the exchange button to its own holder after it was moved elsewhere. The parent is set
// first because the local position counts from the parent; the rest then clears any offset, scale
// and rotation left from the move.
void PageLobby::ResetShopExchangeButton() {
    const Ref<Node>& button = _shopExchangeButton->GetNode();
    button->SetParent(_shopExchangeButtonHolder);
    button->SetLocalPosition({});
    button->SetScale(1);
    button->SetEulerAngles({});
}

Ref<Node> PageLobby::EventTicketRect() const {
    return _eventTicketWobble->GetNode();
}

void PageLobby::WobbleEventTicket() {
    _eventTicketWobble->WobbleAsync().Forget();
}

}  // namespace Zorvala
