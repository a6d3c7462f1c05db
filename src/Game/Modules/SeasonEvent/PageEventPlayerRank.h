#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class AvatarView;
class InstanceEventRanking;
class Text;
class ZorvalaResourceIconView;

/// One place of an event's leaderboard.
class PageEventPlayerRank : public Component {
public:
    static bool IsOwn(const Ref<InstanceEventRanking>& ranking);

    void Init(const Ref<InstanceEventRanking>& ranking);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Node> _backing, _backingOthers, _rankBacking;
    /// For the first places, in order.
    std::vector<Ref<Node>> _medalBackings;
    Ref<Text> _txtRank, _txtName;
    Ref<ZorvalaResourceIconView> _eventPointIcon;
    Ref<AvatarView> _avatarView;
    std::vector<Ref<ZorvalaResourceIconView>> _icons;
};

}  // namespace Zorvala
