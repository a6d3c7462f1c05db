#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class ZorvalaResourceIconView;

/// The raid tokens that the player holds.
class RaidTokensView : public Component {
public:
    void Refresh();

    void DeclareFields(Fields& fields) override;

private:
    Ref<ZorvalaResourceIconView> _standardHud, _premiumHud;
};

}  // namespace Zorvala
