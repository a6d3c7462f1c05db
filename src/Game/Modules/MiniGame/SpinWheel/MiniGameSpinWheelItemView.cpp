/*
 * Fills one slice with an icon and a row of nails, and can be filled again. OnCreate stores the
 * icon's layout, which SetToPieView restores before it hands the icon to the sector's node. The
 * nails stay under this view and are reused between fills.
 */
#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelItemView.h"

#include "Game/Common/Views/ZorvalaResourceIconView.h"

namespace Zorvala {

ZORVALA_COMPONENT(MiniGameSpinWheelItemView);

void MiniGameSpinWheelItemView::DeclareFields(Fields& fields) {
    fields.Required("iconView", IconView);
    fields.Required("nail", Nail);
}

void MiniGameSpinWheelItemView::OnCreate() {
    _iconPosition = IconView->GetNode()->LocalPosition();
    _iconScale = IconView->GetNode()->Scale();
}

void MiniGameSpinWheelItemView::SetToPieView(const Ref<PieView>& pie) {
    const Ref<Node> icon = IconView->GetNode();
    // Back where the layout has it on this slice first, should another fill have moved it.
    icon->SetParent(GetNode());
    icon->SetLocalPosition(_iconPosition);
    icon->SetEulerAngles({});
    icon->SetScale(_iconScale);
    icon->SetParent(pie->GetNode(), true);
}

void MiniGameSpinWheelItemView::SetResource(const Ref<InstanceResource>& resource) {
    IconView->SetUi(resource);
}

// The pool only grows: the first entry is the laid-out nail, the rest are its clones, and surplus
// ones are hidden.
void MiniGameSpinWheelItemView::SetNail(const PieModel& model, int count) {
    if (_nailPool.empty()) _nailPool.push_back(Nail);
    while (std::ssize(_nailPool) < count) _nailPool.push_back(Clone(Nail, GetNode()));
    for (int i = 0; i < std::ssize(_nailPool); ++i) {
        _nailPool[i]->SetActive(i < count);
        // A slice of 60 degrees with 3 nails gets them at -30, -10 and 10; the far edge at 30 is
        // left to the next slice's first nail.
        if (i < count) _nailPool[i]->SetRotation(-model.Degree / 2 + i * model.Degree / count);
    }
}

}  // namespace Zorvala
