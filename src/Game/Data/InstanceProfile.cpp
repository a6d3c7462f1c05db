/*
 * Folds profile records of three weights into one profile. The first record fixes whose profile it
 * is, and TakeCard turns away another player's before anything changes.
 */
#include "Game/Data/InstanceProfile.h"

#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {

bool InstanceProfile::TakeCard(const SProfileBase& record) {
    if (_hasRecord && record.Uid != _sProfile.Uid) return false;
    _hasRecord = true;
    _sProfile.Apply(record);
    return true;
}

void InstanceProfile::ApplyData(const SProfileBase& record) {
    TakeCard(record);
}

void InstanceProfile::ApplyData(const SProfileBase1& record) {
    if (!TakeCard(record)) return;
    _sProfile.Apply(record);
    // Skipped once a full record has arrived, so that its total stands.
    if (!_isFull) _sProfile.TotalStars = record.TotalStars;
}

void InstanceProfile::ApplyData(const Zorvala::SProfile& record) {
    if (!TakeCard(record)) return;
    // Replaces every field, a name set by OverrideDisplayName included.
    _sProfile = record;
    _isFull = true;
}

bool InstanceProfile::IsFriend() const {
    return SocialManager::Instance().IsFriend(Uid());
}

}  // namespace Zorvala
