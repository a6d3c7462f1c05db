/*
 * Fills a ball from its server record and supplies substitutes where the record has no value.
 */
#include "Game/Data/InstanceLuckyBall.h"

#include "Base/Guid.h"

namespace Zorvala {

InstanceLuckyBall::InstanceLuckyBall() : _generatedUid(NewGuid()) {}

void InstanceLuckyBall::ApplyData(const Zorvala::SUserLuckyBall& record) {
    _record = record;
    SetQuantity(1);
}

// An empty ball returns the id made at construction, so its Uid stays the same between calls.
std::string InstanceLuckyBall::Uid() const {
    return _record && !_record->Uid.empty() ? _record->Uid : _generatedUid;
}

std::string InstanceLuckyBall::LuckyNumber() const {
    return _record && !_record->LuckyNumber.empty() ? _record->LuckyNumber : "?????";
}

}  // namespace Zorvala
