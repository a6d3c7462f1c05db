#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class Text;

/// The chart of which element beats which.
class PageElementalChart : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    /// From fire on, in the order of the elements.
    std::vector<Ref<Text>> _elementalLabels;
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala
