/*
 * Lets the player change avatar, frame, background, emblems and showcased pets on pages that share
 * one course. On opening, TransitInStarted gets the own profile and hands it to Begin, which
 * copies the current choice into the page and fills the lists. Taps change only that copy. On
 * closing, TransitOutAsync awaits SaveAsync, which compares the copy with the profile kept since
 * the opening and sends what differs. The profile that the server answers goes to the
 * SocialManager.
 */
#include "Game/Modules/Community/Editors/ProfileEditors.h"

#include "Game/Common/Ui/ElementToggleGroup.h"
#include "Game/Common/Views/PetGridListView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/Editors/CosmeticGrids.h"
#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {
namespace {

// Holds for emblems and showcased pets alike, since both go through ToggleChoice.
constexpr size_t kMostChoices = 3;
// Both ends belong to the range: ids 100 and 100000 are listed as creatures, 99 and 100001 under
// Common.
constexpr int kFirstCreatureAvatar = 100, kLastCreatureAvatar = 100000;

// Makes one model for each owned id, in the order of the set, selected when the id is also among
// the chosen. A chosen id that isn't owned gets no cell.
template <class T>
std::vector<CosmeticModel<T>> ModelsOf(const OrderedSet<int>& owned, const std::vector<int>& chosen) {
    std::vector<CosmeticModel<T>> models;
    for (const int id : owned) {
        const Ref<T> cosmetic = InstanceResourceFactory::Create<T>(id, 1);
        models.push_back(MakeRef<ImageScrollListModel<Ref<T>>>(
            cosmetic, cosmetic->IconAddress340(), ImageType::Addressable, std::ranges::count(chosen, id) > 0));
    }
    return models;
}

/// Calls `choose` with the model of each cell that is tapped.
template <class Grid, class Choose>
void OnCellChosen(const Ref<Grid>& grid, Choose choose) {
    grid->IconClickedEvt.Add(grid, [choose](const auto& cell) {
        // Cells that only fill out a row have nothing to choose, so a tap on them ends here and
        // `choose` can read Data without a test.
        if (cell->Model && cell->Model->Data) choose(*cell->Model);
    });
}

}  // namespace

ChoiceChange ToggleChoice(std::vector<int>& chosen, int id) {
    // Removal comes before the size test, so that a full choice can still be reduced. From {4, 7,
    // 9}, a tap on 7 leaves {4, 9}, a tap on 5 then gives {4, 9, 5}, and a tap on 8 is refused.
    if (std::erase(chosen, id) > 0) return ChoiceChange::Removed;
    if (chosen.size() >= kMostChoices) return ChoiceChange::Refused;
    chosen.push_back(id);
    return ChoiceChange::Added;
}

namespace {

// Serves single ids and lists of ids. Lists are compared with their order, so {1, 2} against a
// saved {2, 1} is sent. When the server gives no value, the cached profile stays as it was.
template <class Value>
Task<> SaveIfChanged(Task<ReasonResponse<SProfile>> (APIManager::*set)(Value), Value chosen, Value saved) {
    if (chosen == saved) co_return;
    if (const auto profile = co_await AskServer("TransitOutAsync", set, chosen))
        SocialManager::Instance().CacheProfile(*profile);
}

}  // namespace

ZORVALA_COMPONENT(PageAvatarSelection);
ZORVALA_COMPONENT(PageBackgroundSelection);
ZORVALA_COMPONENT(PageEmblemSelection);
ZORVALA_COMPONENT(PageShowcaseSelection);

void ProfileEditor::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
}

void ProfileEditor::Choose(std::vector<int>& chosen, ImageScrollListModel<>& model, int id) {
    const ChoiceChange change = ToggleChoice(chosen, id);
    // A refused id wasn't in the choice, so its cell was unselected already and false is right for
    // it too.
    model.IsSelected = change == ChoiceChange::Added;
}

void ProfileEditor::TransitInStarted() {
    _closeButton->OnClick(this, &ProfileEditor::ClosePage);
    // SaveAsync later compares with this same profile, so it has to be set before Begin and kept
    // until the page closes.
    _profile = SocialManager::Instance().GetProfile(InstancePlayer::Current()->Uid());
    // An empty profile stands in when none is known, because Begin takes a reference and SaveAsync
    // reads through the pointer.
    if (!_profile) _profile = MakeRef<InstanceProfile>();
    Begin(*_profile);
    ZorvalaPage::TransitInStarted();
}

Task<> ProfileEditor::TransitOutAsync() {
    // Input is blocked while the save runs, so that no tap changes the choice as it is being sent.
    ScopeGuard blocker = BlockInput();
    co_await SaveAsync(_profile);
    // Released by hand, as the guard would otherwise last through the closing transition as well.
    blocker.Release();
    co_await ZorvalaPage::TransitOutAsync();
}

void PageAvatarSelection::DeclareFields(Fields& fields) {
    ProfileEditor::DeclareFields(fields);
    fields.Required("toggleAvatar", _toggleAvatar);
    fields.Required("toggleFrame", _toggleFrame);
    fields.Required("avatarTab", _avatarTab);
    fields.Required("frameTab", _frameTab);
}

void PageAvatarSelection::Begin(const InstanceProfile& profile) {
    _currentAvatarId = profile.AvatarId();
    _currentFrameId = profile.FrameId();
    _toggleAvatar->ToggleOnEvt.Add(this, [this] { ShowTab(false); });
    _toggleFrame->ToggleOnEvt.Add(this, [this] { ShowTab(true); });
    OnCellChosen(_avatarTab, [this](const auto& model) {
        _currentAvatarId = model.Data->TypeId();
        // The list is built anew because two cells change: the old avatar loses its mark and the
        // new one gets it.
        RefreshAvatarList();
    });
    OnCellChosen(_frameTab, [this](const auto& model) {
        _currentFrameId = model.Data->TypeId();
        RefreshFrameList();
    });
    ShowTab(false);
}

void PageAvatarSelection::ShowTab(bool frames) {
    _avatarTab->SetActive(!frames);
    _frameTab->SetActive(frames);
    frames ? RefreshFrameList() : RefreshAvatarList();
}

void PageAvatarSelection::RefreshAvatarList() {
    AvatarCategoryGridListView::Category common{"Common"}, creatures{"Drovalin"};
    for (const CosmeticModel<InstanceAvatar>& model :
         ModelsOf<InstanceAvatar>(InstancePlayer::Current()->AvatarIds(), {_currentAvatarId})) {
        const int id = model->Data->TypeId();
        // An avatar with id 0 is listed in neither category.
        if (id != 0)
            (id >= kFirstCreatureAvatar && id <= kLastCreatureAvatar ? creatures : common).Items.push_back({model});
    }
    _avatarTab->ResetData({common, creatures});
}

void PageAvatarSelection::RefreshFrameList() {
    _frameTab->SetData(ModelsOf<InstanceFrame>(InstancePlayer::Current()->FrameIds(), {_currentFrameId}));
}

Task<> PageAvatarSelection::SaveAsync(Ref<InstanceProfile> profile) {
    // The two parts are saved one after the other, so a page where only the frame changed makes a
    // single call.
    co_await SaveIfChanged(&APIManager::SetAvatarAsync, _currentAvatarId, profile->AvatarId());
    co_await SaveIfChanged(&APIManager::SetFrameAsync, _currentFrameId, profile->FrameId());
}

void PageBackgroundSelection::DeclareFields(Fields& fields) {
    ProfileEditor::DeclareFields(fields);
    fields.Required("listView", _listView);
}

void PageBackgroundSelection::Begin(const InstanceProfile& profile) {
    _currentId = profile.BackgroundId();
    OnCellChosen(_listView, [this](const auto& model) {
        _currentId = model.Data->TypeId();
        RefreshList();
    });
    RefreshList();
}

void PageBackgroundSelection::RefreshList() {
    _listView->SetData(ModelsOf<InstanceBackground>(InstancePlayer::Current()->BackgroundIds(), {_currentId}));
}

Task<> PageBackgroundSelection::SaveAsync(Ref<InstanceProfile> profile) {
    // SaveIfChanged takes its values by copy, so the returned task needs nothing from this call's
    // frame.
    return SaveIfChanged(&APIManager::SetBackgroundAsync, _currentId, profile->BackgroundId());
}

void PageEmblemSelection::DeclareFields(Fields& fields) {
    ProfileEditor::DeclareFields(fields);
    fields.Required("listView", _listView);
}

void PageEmblemSelection::Begin(const InstanceProfile& profile) {
    _currentId = profile.EmblemIds();
    OnCellChosen(_listView, [this](auto& model) {
        Choose(_currentId, model, model.Data->TypeId());
        // Only the tapped model changes, and it was changed in place, so redrawing the visible
        // cells is enough and the list keeps its models.
        _listView->ForceUpdateVisibleItems();
    });
    _listView->SetData(ModelsOf<InstanceEmblem>(InstancePlayer::Current()->EmblemIds(), _currentId));
}

Task<> PageEmblemSelection::SaveAsync(Ref<InstanceProfile> profile) {
    return SaveIfChanged(&APIManager::SetEmblemsAsync, _currentId, profile->EmblemIds());
}

void PageShowcaseSelection::DeclareFields(Fields& fields) {
    ProfileEditor::DeclareFields(fields);
    fields.Required("elementToggleGroup", _elementToggleGroup);
    fields.Required("petGridListView", _petGridListView);
}

void PageShowcaseSelection::Begin(const InstanceProfile& profile) {
    _currentId = profile.Showcases();
    _elementToggleGroup->ToggleOnEvt.Add(this,
                                         [this](Element element, const Ref<VantorToggle>&) { RefreshList(element); });
    OnCellChosen(_petGridListView, [this](auto& model) {
        Choose(_currentId, model, model.Data->PetId());
        _petGridListView->ForceUpdateVisibleItems();
    });
    RefreshList(Element::None);
}

void PageShowcaseSelection::RefreshList(Element filter) {
    auto pets = PetInventory::Instance().GetAll();
    // Highest rarity first; the stable sort keeps pets of equal rarity in the inventory's order.
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) { return a->Rarity() > b->Rarity(); });
    std::vector<ImageModel<Ref<InstancePet>>> models;
    for (const Ref<InstancePet>& pet : pets) {
        // Element::None means no filter, which is how the page opens.
        if (filter != Element::None && pet->Element() != filter) continue;
        // The mark is read from _currentId, so pets chosen under one element are still chosen
        // after a switch to another and back.
        models.push_back(MakeRef<ImageScrollListModel<Ref<InstancePet>>>(
            pet, pet->IconAlignedAddress(), ImageType::Addressable, std::ranges::count(_currentId, pet->PetId()) > 0));
    }
    _petGridListView->SetData(std::move(models));
}

Task<> PageShowcaseSelection::SaveAsync(Ref<InstanceProfile> profile) {
    return SaveIfChanged(&APIManager::SetShowcasesAsync, _currentId, profile->Showcases());
}

}  // namespace Zorvala
