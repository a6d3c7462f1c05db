/*
 * Parses a message's rewards and compares its expiry with server time.
 */
#include "Game/Data/InstanceMailbox.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

ResourceList InstanceMailbox::Rewards() const {
    return InstanceResourceFactory::ParseResources(_sInbox.Rewards);
}

// A message without an expiry time never expires. The comparison is strict, so it is still valid
// at the exact moment of expiry.
bool InstanceMailbox::IsExpired() const {
    return _sInbox.ExpiredAt && DateTimeManager::Instance().GetServerTimestamp() > *_sInbox.ExpiredAt;
}

}  // namespace Zorvala
