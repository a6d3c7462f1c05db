#pragma once

#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/VantorPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

/// The base of every screen of the game. T is its parameter record; see docs/adding-a-page.md.
template <class T = ZorvalaPageParam<>>
class ZorvalaPage : public VantorPage<T> {
public:
    void DeclareFields(Fields& fields) override {
        VantorPage<T>::DeclareFields(fields);
        fields.Optional("base", _base);
    }

    void TransitInStarted() override {
        if (this->Data().CloseOnBaseClicked && _base) _base->OnClick(this, &ZorvalaPage::ClosePage);
    }

protected:
    /// The backdrop, where the layout has one.
    Ref<ZorvalaButton> _base;
};

}  // namespace Zorvala
