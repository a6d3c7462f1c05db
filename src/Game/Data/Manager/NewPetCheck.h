#pragma once

#include <set>

namespace Zorvala {

/// Tells which pets an answer brought are new to the collection: those of a species the player held none of before.
/// It is taken before the call, because the answer's snapshot puts the pets in the inventory before anyone shows them.
class NewPetCheck {
public:
    /// The species held now.
    static NewPetCheck Take();

    /// Only the first pet of a species counts as new; the ones after it find the species held.
    bool TakeIsNew(int petId) { return _held.insert(petId).second; }

private:
    std::set<int> _held;
};

}  // namespace Zorvala
