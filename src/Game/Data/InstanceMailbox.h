/*
 * Wraps one inbox record and reads everything from it, so replacing the record updates all the
 * getters at once.
 */
#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Features.h"

namespace Zorvala {

/// One message of the player's inbox.
class InstanceMailbox : public Object {
public:
    explicit InstanceMailbox(SInbox record) : _sInbox(std::move(record)) {}

    // References handed out earlier by Uid, Title or Description refer into the old record's
    // strings and must not be relied on after this.
    void UpdateData(SInbox record) { _sInbox = std::move(record); }

    const std::string& Uid() const { return _sInbox.Uid; }
    const std::string& Title() const { return _sInbox.Title; }
    const std::string& Description() const { return _sInbox.Desc; }
    ResourceList Rewards() const;
    bool IsClaimed() const { return _sInbox.Claimed; }
    std::optional<DateTime> ExpireTs() const { return _sInbox.ExpiredAt; }
    bool IsExpired() const;

private:
    SInbox _sInbox;
};

}  // namespace Zorvala
