#pragma once

#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Ui/VantorToggle.h"
#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

class AvatarCategoryGridListView;
class BackgroundGridListView;
class EmblemGridListView;
class FrameGridListView;
class ElementToggleGroup;
class InstanceProfile;
class PetGridListView;
/// What a tap on a cell did to a choice of up to three.
enum class ChoiceChange { Added, Removed, Refused };

/// Takes the id out of the choice, or adds it when there is room.
ChoiceChange ToggleChoice(std::vector<int>& chosen, int id);

/// A page that changes a part of the own profile. Nothing is sent while it is open: closing it saves what changed.
class ProfileEditor : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitOutAsync() override;

protected:
    virtual void Begin(const InstanceProfile& profile) = 0;
    virtual Task<> SaveAsync(Ref<InstanceProfile> profile) = 0;
    /// Adds or takes out the id of a tapped cell; a tap past the limit changes nothing.
    void Choose(std::vector<int>& chosen, ImageScrollListModel<void>& model, int id);

private:
    Ref<VantorButton> _closeButton;
    Ref<InstanceProfile> _profile;
};

/// Chooses the avatar and its frame.
class PageAvatarSelection : public ProfileEditor {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Begin(const InstanceProfile& profile) override;
    Task<> SaveAsync(Ref<InstanceProfile> profile) override;
    void ShowTab(bool frames);
    void RefreshAvatarList();
    void RefreshFrameList();

    Ref<VantorToggle> _toggleAvatar, _toggleFrame;
    Ref<AvatarCategoryGridListView> _avatarTab;
    Ref<FrameGridListView> _frameTab;
    int _currentAvatarId = 0;
    int _currentFrameId = 0;
};

/// Chooses the card's background.
class PageBackgroundSelection : public ProfileEditor {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Begin(const InstanceProfile& profile) override;
    Task<> SaveAsync(Ref<InstanceProfile> profile) override;
    void RefreshList();

    Ref<BackgroundGridListView> _listView;
    int _currentId = 0;
};

/// Chooses up to three emblems.
class PageEmblemSelection : public ProfileEditor {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Begin(const InstanceProfile& profile) override;
    Task<> SaveAsync(Ref<InstanceProfile> profile) override;

    Ref<EmblemGridListView> _listView;
    std::vector<int> _currentId;
};

/// Chooses up to three pets to show off.
class PageShowcaseSelection : public ProfileEditor {
public:
    void DeclareFields(Fields& fields) override;

private:
    void Begin(const InstanceProfile& profile) override;
    Task<> SaveAsync(Ref<InstanceProfile> profile) override;
    void RefreshList(Element filter);

    Ref<ElementToggleGroup> _elementToggleGroup;
    Ref<PetGridListView> _petGridListView;
    std::vector<int> _currentId;
};

}  // namespace Zorvala
