/*
 * Declares a page that takes a skill as its parameter and hands it to a single view when its way
 * in starts.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/Skill.h"

namespace Zorvala {

class SkillInfoView;

/// The details of one skill.
class PageSkillDetail : public ZorvalaPage<ZorvalaPageParam<Ref<Skill>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
    Ref<SkillInfoView> _skillInfoView;
};

}  // namespace Zorvala
