#pragma once

#include "Game/Data/SBattle.h"

namespace Zorvala {

class DStage;

/// One adventure stage and, once the server has generated them, its battles.
class InstanceStage : public Object {
public:
    explicit InstanceStage(int stageId) : _stageId(stageId) {}
    explicit InstanceStage(const Zorvala::SUserStage& record) { ApplyData(record); }

    /// A monster that the tables do not know is logged and left out.
    void ApplyData(const Zorvala::SUserStage& record);

    int StageId() const { return _stageId; }
    const std::optional<Zorvala::SUserStage>& SUserStage() const { return _record; }
    const std::vector<Ref<SBattle>>& Battles() const { return _battles; }
    const Zorvala::DStage* DStage() const;
    std::string IconAddress() const;
    /// The player's account level is too low.
    bool Locked() const;

private:
    int _stageId = 0;
    std::optional<Zorvala::SUserStage> _record;
    std::vector<Ref<SBattle>> _battles;
};

}  // namespace Zorvala
