/*
 * Copies parts of one profile into another: the card by assigning only the base-class part, the
 * other values field by field.
 */
#include "Schema/Wire/Social.h"

namespace Zorvala {

void SProfileBase1::Apply(const SProfileBase& baseProfile) {
    static_cast<SProfileBase&>(*this) = baseProfile;
}

void SProfile::Apply(const SProfileBase1& baseProfile) {
    LastLogin = baseProfile.LastLogin;
    Liked = baseProfile.Liked;
    LikeCounts = baseProfile.LikeCounts;
    ActiveBackgroundId = baseProfile.ActiveBackgroundId;
    EmblemIds = baseProfile.EmblemIds;
}

}  // namespace Zorvala
