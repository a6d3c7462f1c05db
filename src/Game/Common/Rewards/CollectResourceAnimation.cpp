/*
 * Flies reward icons from a common start point into a centred grid and later sends them off to the
 * HUD. SetResources has to come first: it spawns the icons, takes over the HUD's pause and works
 * out the transit times. TransitOutAsync launches the conversions, then what is left to fly, and
 * holds the pause until the last of them has ended. A page need not wait that long, and
 * GetOutDuration estimates when it may go.
 */
#include "Game/Common/Rewards/CollectResourceAnimation.h"

#include "Base/Math.h"
#include "Base/ScopeGuard.h"
#include "Engine/Tween/Tween.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Common/Views/ZorvalaResourceIconViewExtra.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePet.h"
#include "Game/UiAnimation/AnimationUiCanvasGroup.h"

namespace Zorvala {

namespace {

using Icon = Ref<ZorvalaResourceIconView>;

// TransitOutAsync waits this long after each burst and GetOutDuration counts with the same value,
// so the page's timing follows the flights.
constexpr int kFlightIntervalMs = 200;
constexpr int kFlightTailMs = 500;
constexpr int kConversionTailMs = 200;
/// The page leaves this much before the last icon has landed.
constexpr int kPageLeadMs = 500;
constexpr int kBurstTailMs = 700;

// The result is used without a check, so each icon needs the extra component and its fade.
Ref<BaseAnimation> FadeOf(const Icon& icon) {
    return icon->GetComponent<ZorvalaResourceIconViewExtra>()->FadeAnimation;
}

bool IsConverted(const Icon& icon) {
    return icon->RewardDisplay && icon->RewardDisplay->ConvertedResource();
}

bool IsPet(const Icon& icon) {
    return static_cast<bool>(icon->Resource.As<InstancePet>());
}

// The caller must have checked IsConverted, as the converted resource is read at once. A pet with
// a star view converts from its stars; the rest go through the HUD's view as a list of one sprite
// and one position.
Task<> Convert(const Icon& icon) {
    const Ref<InstanceResource> converted = icon->RewardDisplay->ConvertedResource();
    if (IsPet(icon) && icon->BaseStarView()) return icon->BaseStarView()->ConvertToResource(converted);
    return MainCanvas()->CollectResourceView->ConvertToAsync({icon->Sprite128()}, converted->IconAddress340(),
                                                             TopMenuView::ToCount(converted->Quantity()),
                                                             {icon->GetNode()->WorldPosition()}, converted);
}

}  // namespace

ZORVALA_COMPONENT(CollectResourceAnimation);

void CollectResourceAnimation::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Required("iconView", _iconView);
    fields.Required("startPosition", _startPosition);
    fields.Required("displayPosition", _displayPosition);
    fields.Optional("maxCol", _maxCol);
    fields.Required("spacing", _spacing);
    fields.Optional("room", _room);
    fields.Optional("flyOutSpeed", _flyOutSpeed);
    fields.Optional("flyOutInterval", _flyOutInterval);
    fields.Optional("vfxAnimation", _vfxAnimation);
    fields.Optional("convertedResourceAnimationDuration", _convertedResourceAnimationDuration);
    // The number of rows comes from a division by this value.
    if (_maxCol < 1) fields.Fail("a row needs at least one column");
}

std::vector<Vec2> CollectResourceAnimation::GetGridLayoutPositions(int itemCount, int maxColumns, Vec2 itemSpacing,
                                                                   Vec2 centerPosition) {
    const auto rows = static_cast<int>(DivideRoundingUp(itemCount, maxColumns));
    std::vector<Vec2> positions;
    for (int row = 0; row < rows; ++row) {
        const int columns = std::min(maxColumns, itemCount - row * maxColumns);
        for (int column = 0; column < columns; ++column) {
            // Offsets count from the middle, with y upwards. Five items in rows of three give two
            // rows: the first has x at -1, 0 and 1 with y at 0.5, the last has x at -0.5 and 0.5
            // with y at -0.5.
            const Vec2 cell{column - (columns - 1) / 2.f, (rows - 1) / 2.f - row};
            positions.push_back(centerPosition + cell * itemSpacing);
        }
    }
    return positions;
}

void CollectResourceAnimation::SetResources(const RewardDisplayList& resources, int topMenuUpdatePauseId) {
    // A pool that still has icons out is kept, because a new one would not know about them.
    if (_iconPool.SpawnedCount() == 0) _iconPool = SimplePrefabPool(_iconView);
    // The pause was begun elsewhere and is now this object's to give back. OnDestroy does so if no
    // transit out has taken it over.
    _pause = TopMenuPause::Adopt(topMenuUpdatePauseId);
    _transitInDuration = _transitOutDuration = _flyOutInterval * static_cast<float>(resources.size()) + _flyOutSpeed;

    for (const auto& reward : resources) _iconPool.Spawn()->SetUi(reward, false);
    FitIntoRoom();
    if (_vfxAnimation) _vfxAnimation->TransitInAsync().Forget();
}

int CollectResourceAnimation::Columns() const {
    const int count = _iconPool.SpawnedCount();
    // Four icons form a square of two by two; with three columns they would be a row of three and
    // a single one below.
    return count == 4 ? 2 : _maxCol;
}

void CollectResourceAnimation::FitIntoRoom() {
    const int count = _iconPool.SpawnedCount();
    if (!_room || count == 0) return;
    const Vec2 size = _spacing * Vec2{static_cast<float>(std::min(count, Columns())),
                                      static_cast<float>(DivideRoundingUp(count, Columns()))};
    // Shrinks but never enlarges. A spacing of 200 by 200 and five icons in three columns need 600
    // by 400; a room of 300 by 400 then gives a scale of 0.5, and this node becomes 200 high.
    const float scale = std::min({1.f, _room->X / size.X, _room->Y / size.Y});
    _iconView->GetNode()->Parent()->SetScale(scale);
    GetNode()->SetSize({_room->X, size.Y * scale});
}

Task<> CollectResourceAnimation::TransitInAsync() {
    // A copy of the list, so the loop is not disturbed if the pool changes during its waits.
    const std::vector<Icon> icons = _iconPool.SpawnedList();
    const std::vector<Vec2> slots =
        GetGridLayoutPositions(_iconPool.SpawnedCount(), Columns(), _spacing, _displayPosition->AnchoredPosition());
    for (const Icon& icon : icons) icon->GetNode()->SetAnchoredPosition(_startPosition->AnchoredPosition());

    for (size_t i = 0; i < icons.size(); ++i) {
        FadeOf(icons[i])->TransitInAsync().Forget();
        Tween::AnchorMove(icons[i]->GetNode(), slots[i], _flyOutSpeed, Ease::OutBack);
        co_await Delay(ToMilliseconds(_flyOutInterval));
        if (IsDestroyed()) co_return;
    }
    // The last icon set off one interval ago, so only the rest of its flight remains: 0.35 - 0.07
    // = 0.28 seconds with the defaults.
    co_await Delay(ToMilliseconds(_flyOutSpeed - _flyOutInterval));
}

Task<> CollectResourceAnimation::TransitOutAsync() {
    // From here on the pause belongs to the flights, which outlive the page.
    const TopMenuPause pause = std::move(_pause);
    // The flag covers the sending only and is released before the wait for the landings. As a
    // guard it also falls if the coroutine ends early.
    ScopeGuard launching = RaiseFlag(_isLaunching);
    const std::vector<Icon> icons = _iconPool.SpawnedList();
    std::vector<Task<>> pending;

    for (const Icon& icon : icons) {
        // An icon may have been destroyed during an earlier delay.
        if (!icon || !IsConverted(icon)) continue;
        // An icon that is converted only in part stays, shows the remainder and leaves in the
        // second loop. A fully converted one fades here, as nothing of it is left to fly.
        if (const auto rest = icon->RewardDisplay->UnConvertedResource()) {
            icon->SetQuantity(rest->Quantity());
        } else {
            FadeOf(icon)->TransitOutAsync().Forget();
        }
        pending.push_back(Convert(icon));
        co_await Delay(_convertedResourceAnimationDuration);
    }

    for (const Icon& icon : icons) {
        if (!icon) continue;
        FadeOf(icon)->TransitOutAsync().Forget();
        if (IsConverted(icon) && !icon->RewardDisplay->UnConvertedResource()) continue;
        pending.push_back(MainCanvas()->CollectResourceView->BurstAsync(icon));
        co_await Delay(kFlightIntervalMs);
    }
    launching.Release();
    // The pause is a local of this coroutine, so it is held until these tasks have ended.
    co_await WhenAll(pending);
}

int CollectResourceAnimation::GetOutDuration() const {
    const int converted = static_cast<int>(std::ranges::count_if(_iconPool.SpawnedList(), IsConverted));
    const int plain = _iconPool.SpawnedCount() - converted;
    // Two plain icons and one converted at the default 800 give 800 + 2 * 200 = 1200, plus tails
    // of 500 and 200, less the lead of 500: 1400 milliseconds. Without icons the lead alone would
    // make it negative, hence the floor at zero.
    int duration = converted * _convertedResourceAnimationDuration + plain * kFlightIntervalMs;
    if (plain > 0) duration += kFlightTailMs;
    if (converted > 0) duration += kConversionTailMs;
    return std::max(duration - kPageLeadMs, 0);
}

Task<> CollectResourceAnimation::BurstAsync() {
    bool started = false;
    for (const Icon& icon : _iconPool.SpawnedList()) {
        // Plain rewards that are not pets stay where they are.
        if (!icon || (!IsPet(icon) && !IsConverted(icon))) continue;
        (IsConverted(icon) ? Convert(icon) : icon->BurstToHud()).Forget();
        started = true;
        // Only pets are spaced out; other conversions leave together with the icon after them.
        if (IsPet(icon)) co_await Delay(_convertedResourceAnimationDuration);
    }
    if (started) co_await Delay(kBurstTailMs);
}

}  // namespace Zorvala
