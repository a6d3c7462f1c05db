#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class GachaponListView;
class InstanceGachapon;

/// Lets the player pick the machine that the lobby shows.
class PageGachaponSelection : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void RefreshList();
    void OnChangeClicked(const Ref<InstanceGachapon>& machine);

    Ref<ZorvalaButton> _closeButton;
    Ref<GachaponListView> _gachaponListView;
};

}  // namespace Zorvala
