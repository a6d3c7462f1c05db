#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class ProfileInfoView;
class TextInput;

/// Shows the player's own id, and finds another player by theirs.
class PageProfileLite : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Task<> SearchClickedAsync();

    Ref<ZorvalaButton> _closeButton, _copyIdButton, _searchButton;
    Ref<ProfileInfoView> _profileInfoView;
    Ref<TextInput> _searchInputView;
    PageHandle _profileOpened;
    bool _isSearching = false;
};

}  // namespace Zorvala
