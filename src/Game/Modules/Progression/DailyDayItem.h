/*
 * Declares the calendar slot that the daily login page fills for each calendar and marks again
 * after a claim.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/ResourceList.h"

namespace Zorvala {

class InstanceResourcePoolView;
class Text;
class ZorvalaResourceIconView;

/// One day of a login calendar.
class DailyDayItem : public Component {
public:
    void Init(const std::string& title, const ResourceList& rewards, bool isClaimed, bool isHighlighted);
    void UpdateUi(bool isClaimed, bool isHighlighted);
    std::vector<Ref<ZorvalaResourceIconView>> Icons() const;

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _txtTitle;
    Ref<InstanceResourcePoolView> _rewardIcons;
    // The login page sets at most one of these: today's slot trades its highlight for the claimed
    // mark.
    Ref<Node> _claimed, _highlight;
};

}  // namespace Zorvala
