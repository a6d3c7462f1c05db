/*
 * Shows an option's icon on a slice of the wheel and can make it blink.
 */
#include "Game/Modules/Battle/Roulette/BattleRouletteItemView.h"

#include "Engine/Core/Wait.h"
#include "Engine/Ui/Image.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"

namespace Zorvala {

namespace {

constexpr int kBlinkMilliseconds = 100;
constexpr int kAfterBlinkMilliseconds = 500;

}  // namespace

ZORVALA_COMPONENT(BattleRouletteItemView);

void BattleRouletteItemView::SetUi(const Ref<RouletteOption>& option) {
    if (option->OptionItem) _icon->SetSprite(option->OptionItem->Icon);
    // Runs second, so this icon replaces the one above when the option has both.
    if (const auto& slot = option->InstanceRouletteItem) _icon->SetSprite(slot->IconAddress());
}

// Each blink takes 200 ms and leaves the icon visible. With the pause at the end, 4 blinks take
// about 1300 ms.
Task<> BattleRouletteItemView::BlinkAsync(int count) {
    for (int blink = 0; blink < count; ++blink) {
        _icon->SetActive(false);
        co_await Delay(kBlinkMilliseconds);
        _icon->SetActive(true);
        co_await Delay(kBlinkMilliseconds);
    }
    co_await Delay(kAfterBlinkMilliseconds);
}

void BattleRouletteItemView::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
}

}  // namespace Zorvala
