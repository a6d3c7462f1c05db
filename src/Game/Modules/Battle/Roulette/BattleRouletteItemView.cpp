#include "Game/Modules/Battle/Roulette/BattleRouletteItemView.h"

#include "Base/Format.h"
#include "Engine/Core/Wait.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Schema/Tables/DRouletteItem.h"
#include "Schema/Tables/DSkill.h"

namespace Zorvala {

namespace {

constexpr int kBlinkMilliseconds = 100;
constexpr int kAfterBlinkMilliseconds = 500;

std::string CaptionOf(const InstanceRouletteItem& slot) {
    const DRouletteItem& row = *slot.DRouletteItem();
    switch (row.IRouletteItemType()) {
        case RouletteItemType::Attack:
        case RouletteItemType::Defend:
        case RouletteItemType::Evade:
            return row.IValue() > 0 ? Format("+{0}%", row.IValue()) : "Hit";
        case RouletteItemType::None:
            return "+0%";
        case RouletteItemType::Skill:
            // Two skills of one pet may share a wheel: each is called by its name.
            if (const DSkill* skill = DSkill::GetEntityByKeySkillId(slot.SkillId())) return skill->SSkillName();
            return "Skill";
        default:
            return {};
    }
}

}  // namespace

ZORVALA_COMPONENT(BattleRouletteItemView);

void BattleRouletteItemView::SetUi(const Ref<RouletteOption>& option) {
    if (option->OptionItem) _icon->SetSprite(option->OptionItem->Icon);
    if (const auto& slot = option->InstanceRouletteItem) {
        _icon->SetSprite(slot->IconAddress());
        const std::string caption = CaptionOf(*slot);
        _label->SetText(caption);
        _icon->GetNode()->SetAnchoredPosition(caption.empty() ? _bareIconPosition : _iconPosition);
        _icon->GetNode()->SetScale(caption.empty() ? _bareIconScale : 1);
    }
}

void BattleRouletteItemView::OnCreate() {
    _iconPosition = _icon->GetNode()->AnchoredPosition();
}

Task<> BattleRouletteItemView::BlinkAsync(int count) {
    for (int blink = 0; blink < count; ++blink) {
        _icon->SetActive(false);
        co_await Delay(kBlinkMilliseconds);
        _icon->SetActive(true);
        co_await Delay(kBlinkMilliseconds);
    }
    co_await Delay(kAfterBlinkMilliseconds);
}

void BattleRouletteItemView::KeepUpright(float wheelRotation) {
    _label->GetNode()->SetRotation(-wheelRotation - GetNode()->Rotation());
}

void BattleRouletteItemView::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("label", _label);
    fields.Required("bareIconPosition", _bareIconPosition);
    fields.Required("bareIconScale", _bareIconScale);
}

}  // namespace Zorvala
