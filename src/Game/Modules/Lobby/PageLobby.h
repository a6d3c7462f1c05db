#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class AnimationController;
class AnimationUiWobbleScale;
class CanvasGroup;
class GachaponController;
class InstanceGachapon;
class InstanceResource;
class PageEventMilestone;

/// The home screen: the machine and the buttons that stand around it. The menus are on the main canvas.
class PageLobby : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceGachapon>>> {
public:
    /// Opens the lobby on the player's active machine.
    static PageHandle Open();
    /// Brings in the bottom menu and, unless there are free rolls, the top and side menus.
    static void ShowMenus();

    const Ref<Zorvala::GachaponController>& GachaponController() const { return _gachaponController; }
    void RollPressed();
    void RollReleased();
    void MultiplierClicked();

    void ShowTopHud();
    void HideTopHud();
    void ShowMachineButtons();
    void HideMachineButtons();

    /// The fly-out layer borrows the button while tickets fly to it, and gives it back with the reset.
    const Ref<ZorvalaButton>& ShopExchangeButton() const { return _shopExchangeButton; }
    void ResetShopExchangeButton();
    Ref<Node> EventTicketRect() const;
    void WobbleEventTicket();
    void UnlockExchangeShopButton() { _shopExchangeButton->SetDisabled(false); }
    void UnlockStageButton() { _gachaponListingButton->SetDisabled(false); }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

    /// What the tutorials point at.
    Ref<Node> StageButtonRect, EventPanelRect, ExchangeShopRect;

private:
    void OnCreate() override;
    void OnListingClicked();
    void OnComingSoonClicked();
    void OnExchangeClicked();
    void UpdateUnlockState();
    void CheckShopExchangeNotification();
    void OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity);
    void OnActiveUpdated(const Ref<InstanceGachapon>& machine);
    Task<> SetGachapon();
    void GachaponShown();

    Ref<Zorvala::GachaponController> _gachaponController;
    Ref<ZorvalaButton> _gachaponListingButton, _dropListButton, _ratesButton, _comingSoonButton, _shopExchangeButton;
    Ref<Node> _shopExchangeButtonHolder, _shopExchangeNotification;
    Ref<BaseAnimation> _gachaponAnimation, _hudAnimation, _machineButtonAnimation;
    Ref<PageEventMilestone> _eventMilestoneView;
    Ref<CanvasGroup> _eventMilestonePanelCg;
    Ref<AnimationUiWobbleScale> _eventTicketWobble;
    Ref<AnimationController> _gachaponAnimationController;
    Ref<InstanceGachapon> _toSetGachapon;
};

}  // namespace Zorvala
