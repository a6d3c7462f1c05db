#include "Game/Data/InstanceMailbox.h"

#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

ResourceList InstanceMailbox::Rewards() const {
    return InstanceResourceFactory::ParseResources(_sInbox.Rewards);
}

bool InstanceMailbox::IsExpired() const {
    return _sInbox.ExpiredAt && DateTime(/* TODO(DateTimeManager) */) > *_sInbox.ExpiredAt;
}

}  // namespace Zorvala
