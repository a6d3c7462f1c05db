#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

class AchievementView;
class PetAlbumGridListItemView;
class PetAlbumGridListView;
class PetFusionGroupGridItemView;
class PetFusionGroupGridListView;
class VantorToggle;
class ZorvalaButton;

/// The player's pet book: the albums by kind, the fused pets by body, and the current star quest.
class PagePetCodex : public ZorvalaPage<> {
public:
    void RefreshList();
    void RefreshPetFusionList();
    void RefreshVisible();
    void CheckNotification();
    void CheckNotificationWithoutRefresh();
    /// None when the album is in another tab, or out of sight.
    Ref<PetAlbumGridListItemView> GetAlbumGridListItemView(int albumId) const;

    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowStarQuest();
    void OnAchievementClaimedEvt(int achievementId);
    void ToggleControllerOnToggleOnEvt(PetAlbumType mode, const Ref<VantorToggle>& toggle);
    void AlbumGridListOnIconClickedEvt(const Ref<PetAlbumGridListItemView>& cell);
    void PetFusionGridListOnIconClickedEvt(const Ref<PetFusionGroupGridItemView>& cell);
    void PetCollectionClicked();
    Task<> HoldWhileOpen(PageHandle page);
    /// Claims, one after another, every album of the tab shown that can be claimed; a refusal ends the run.
    Task<> AutoClaimAlbums();

    Ref<ZorvalaButton> _closeButton, _starQuestButton, _petCollectionButton;
    Ref<VantorToggle> _gachaponToggle, _discoveryToggle, _limitedToggle, _fusionToggle;
    Ref<PetAlbumGridListView> _albumGridList;
    Ref<PetFusionGroupGridListView> _petFusionGridList;
    Ref<Node> _albumListHolder, _fusionPetListHolder;
    Ref<Node> _gachaponNotification, _discoveryNotification;
    Ref<AchievementView> _starQuestPanel;

    Ref<VantorToggleController<PetAlbumType>> _toggleController = MakeRef<VantorToggleController<PetAlbumType>>();
    /// None stands for the fused pets.
    PetAlbumType _currentMode = PetAlbumType::None;
    bool _petAlbumOpened = false;
    bool _autoClaiming = false;
};

}  // namespace Zorvala
