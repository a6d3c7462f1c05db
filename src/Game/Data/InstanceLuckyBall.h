/*
 * Declares a lottery ball whose server record is optional. Getters read the record when there is
 * one and otherwise give a fallback, such as lottery id 0.
 */
#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Lottery.h"

namespace Zorvala {

/// One ticket of the weekly lottery, or an empty ball that only stands for one.
class InstanceLuckyBall : public UniqueInstanceResource {
public:
    InstanceLuckyBall();
    // The qualified call names this class's version, as an override in a derived class could not
    // run during construction anyway.
    explicit InstanceLuckyBall(const Zorvala::SUserLuckyBall& record) { InstanceLuckyBall::ApplyData(record); }

    virtual void ApplyData(const Zorvala::SUserLuckyBall& record);

    Zorvala::ResourceType ResourceType() const override { return ResourceType::LuckyBall; }
    std::string IconAddress96() const override { return "icon_lucky_ball_96"; }
    std::string IconAddress128() const override { return IconAddress340(); }
    std::string IconAddress340() const override { return "icon_lucky_ball_340"; }
    std::string Uid() const override;

    const std::optional<Zorvala::SUserLuckyBall>& SUserLuckyBall() const { return _record; }
    int LotteryId() const { return _record ? _record->LotteryId : 0; }
    std::string LuckyNumber() const;

private:
    // Set by the default constructor only; a ball built from a record relies on the Uid in that
    // record.
    std::string _generatedUid;
    std::optional<Zorvala::SUserLuckyBall> _record;
};

}  // namespace Zorvala
