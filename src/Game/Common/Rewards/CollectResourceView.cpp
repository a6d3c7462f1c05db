/*
 * Plays the flights that carry rewards into the HUD. BurstAsync picks a target by the kind of
 * resource and sends either a burst of particles or a cloned icon there, while stars and
 * conversions have entries of their own. Flights may overlap, so the HUD's blocks are shared by
 * counting: a guard from Count holds a block for as long as a flight needs it, and CheckBurstCount
 * hides those that nobody holds any more. The lobby's exchange button is borrowed and given back
 * by a similar count.
 */
#include "Game/Common/Rewards/CollectResourceView.h"

#include "Base/Format.h"
#include "Engine/Core/World.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/ShieldPanelView.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Ui/NumberTickerView.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ItemInventory.h"
#include "Game/Data/TableAssets.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Runtime/Extensions/ComponentExtensions.h"
#include "Game/UiAnimation/AnimationUiWobbleScale.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DItem.h"

namespace Zorvala {

namespace {

// The time a burst gets to reach its target; counters and wobbles wait for it.
constexpr int kTravelMs = 400;
constexpr int kLingerMs = 700;
// Equal to kFlightSeconds. BurstAsync and ConvertToAsync do not await an icon's flight to the bag,
// so a shorter tail would let the bag go before the icon has landed.
constexpr int kTailMs = 500;
// The moment at which a flight of kFlightSeconds lands.
constexpr int kProfileWobbleMs = 500;
// Slightly before the landing, so the target is already moving when the icon arrives.
constexpr int kTargetWobbleMs = 400;
constexpr int kPetStarsMs = 200;
constexpr int kGatherMs = 600;
constexpr int kConvertedRestMs = 100;
constexpr float kCountSeconds = 0.3f;
constexpr float kLeadSeconds = 0.4f;
constexpr float kFlightSeconds = 0.5f;

// False for a resource that is no item at all, so it can be asked of any kind.
bool IsItem(const Ref<InstanceResource>& resource, ItemType itemType) {
    const auto item = resource.As<InstanceItem>();
    return item && item->ItemType() == itemType;
}

/// What is left of the icon's resource after a conversion.
Ref<InstanceResource> ResourceToFly(const ZorvalaResourceIconView& icon) {
    const auto& reward = icon.RewardDisplay;
    // The rest flies only if the icon still shows the reward's full resource and that was
    // converted in part: of 10 with 3 converted, 7 fly. In other cases the icon's own resource
    // flies whole.
    const bool isPartlyConverted =
        reward && reward->Resource() == icon.Resource && reward->ConvertedResource() && reward->UnConvertedResource();
    return isPartlyConverted ? reward->UnConvertedResource() : icon.Resource;
}

Task<> Wobble(const Ref<Node>& node) {
    return FGetComp<AnimationUiWobbleScale>(node)->WobbleAsync();
}

void Play(const Ref<FeedbackPlayer>& player) {
    // The sounds are optional fields, and a missing one means silence.
    if (player) player->Play();
}

std::string ShieldSuffix() {
    return Format("/{0}", ItemInventory::Instance().GetShieldLimitCap());
}

void CountUp(NumberTickerView& counter, int64_t quantity, std::string suffix) {
    // The sum is formed in 64 bits and goes through ToCount before it becomes an int. The counter
    // is then given the difference: at 900, a quantity of 50 makes a target of 950 and adds 50.
    const int target = TopMenuView::ToCount(counter.ActualCount() + quantity);
    counter.AddCount(target - counter.ActualCount(), kCountSeconds, std::move(suffix));
}

}  // namespace

ZORVALA_COMPONENT(CollectResourceView);

void CollectResourceView::DeclareFields(Fields& fields) {
    fields.Required("starLabel", _starLabel);
    fields.Required("goldLabel", _goldLabel);
    fields.Required("gemLabel", _gemLabel);
    fields.Required("shieldLabel", _shieldLabel);
    fields.Required("shieldPanel", _shieldPanel);
    fields.Required("starIconTarget", _starIconTarget);
    fields.Required("gemIconTarget", _gemIconTarget);
    fields.Required("coinIconTarget", _coinIconTarget);
    fields.Required("shieldIconTarget", _shieldIconTarget);
    fields.Required("tokenTarget", _tokenTarget);
    fields.Required("bagPosition", _bagPosition);
    fields.Required("conversionTarget", _conversionTarget);
    fields.Required("profilePosition", _profilePosition);
    fields.Required("eventCollectibleTarget", _eventCollectibleTarget);
    fields.Required("eventLeaderboardTarget", _eventLeaderboardTarget);
    fields.Required("buttonRedeemWrapper", _buttonRedeemWrapper);
    fields.Required("conversionVfx", _conversionVfx);
    fields.Required("burstVfx", BurstVfx);
    fields.Required("maxBurst", _maxBurst);
    fields.Required("convertedIcon", _convertedIcon);
    fields.Required("hudAnimation", _hudAnimation);
    fields.Required("starAnimation", _starAnimation);
    fields.Required("bagAnimation", _bagAnimation);
    fields.Optional("sfxHit", _sfxHit);
    fields.Optional("sfxBag", _sfxBag);
}

void CollectResourceView::Start() {
    // A function and not a number, so the label can ask for the milestone that holds at the time.
    _starLabel->CapGetter = [] { return AchievementManager::Instance().GetCurrentMilestoneTotal(); };
}

// The kinds that have a counter in the HUD. BurstCurrencyAsync treats whatever is neither gold nor
// shield as gems, so a kind added here needs a case there too.
bool CollectResourceView::IsCurrency(const Ref<InstanceResource>& resource) {
    return IsItem(resource, ItemType::Gold) || IsItem(resource, ItemType::Gem) ||
           IsItem(resource, ItemType::GachaponShield);
}

int CollectResourceView::ShownGold() const {
    return _goldLabel->DisplayCount();
}

void CollectResourceView::SetStar(int amount) {
    _starLabel->SetCount(amount);
}

void CollectResourceView::SetGold(int amount) {
    _goldLabel->SetCount(amount);
}

void CollectResourceView::SetGem(int amount) {
    _gemLabel->SetCount(amount);
}

void CollectResourceView::SetShield(int amount) {
    _shieldLabel->SetCount(amount, 0, ShieldSuffix());
    ShowShields(amount);
}

void CollectResourceView::ShowShields(int count) {
    _shieldPanel->SetShieldCount(count);
    _shieldPanel->SetShieldCap(ItemInventory::Instance().GetShieldLimitCap());
}

// Sets the counters to the top menu's amounts, replacing whatever the flights have added here.
void CollectResourceView::SyncHud(const TopMenuView& topMenuView) {
    SetStar(topMenuView.StarAmount);
    SetGold(topMenuView.GoldAmount);
    SetGem(topMenuView.GemAmount);
    SetShield(topMenuView.ShieldAmount);
}

Task<> CollectResourceView::BurstAsync(Ref<ZorvalaResourceIconView> resourceIconView) {
    // The position is read now, before any wait, so the icon may move or fade afterwards.
    return BurstAsync(resourceIconView, resourceIconView->GetNode()->WorldPosition());
}

Task<> CollectResourceView::BurstAsync(Ref<ZorvalaResourceIconView> resourceIconView, Vec3 position) {
    const ScopeGuard flight = Count(_burstCount);
    const Ref<InstanceResource> resource = ResourceToFly(*resourceIconView);
    const ResourceType type = resource->ResourceType();
    // Declared outside the branches so that the hold lasts through the tail at the end. It stays
    // empty for kinds that keep no block open.
    ScopeGuard counted;

    if (IsCurrency(resource)) {
        counted = Count(_currencyCount);
        ShowHud();
        co_await BurstCurrencyAsync(resource.As<InstanceItem>(), position);
    } else if (type == ResourceType::Avatar || type == ResourceType::Frame) {
        counted = Count(_currencyCount);
        ShowHud();
        co_await FlyToProfileAsync(MakeIcon(resourceIconView, resource, position));
        // Landed: the counter block is no longer held for it, though it goes only at the next check.
        counted.Dismiss();
        // Lowered by hand because the dismissed guard no longer does it. The check follows when
        // the flight's own guard ends.
        --_currencyCount;
    } else if (type == ResourceType::EventMilestonePoints) {
        FlyToEvent(MakeIcon(resourceIconView, resource, position), resource->TypeId());
    } else if (IsItem(resource, ItemType::GachaponToken)) {
        co_await BurstTokenAsync(resource.As<InstanceItem>(), position);
    } else if (IsItem(resource, ItemType::ShopExchangeTicket)) {
        FlyToRedeemButton(MakeIcon(resourceIconView, resource, position));
    } else if (resource.As<InstancePet>() && resourceIconView->BaseStarView()) {
        counted = Count(_bagCount);
        // A pet's stars fly from its own star view, so no icon is cloned.
        resourceIconView->BaseStarView()->BurstToHud(TopMenuView::ToCount(resource->Quantity()), -1).Forget();
        co_await Delay(kPetStarsMs);
    } else {
        counted = Count(_bagCount);
        ShowBag();
        Fly(MakeIcon(resourceIconView, resource, position), _bagPosition, Lead::X, _sfxBag);
    }
    co_await Delay(kTailMs);
}

Task<> CollectResourceView::BurstCurrencyAsync(Ref<InstanceItem> item, Vec3 position) {
    const bool isGold = item->ItemType() == ItemType::Gold;
    const bool isShield = item->ItemType() == ItemType::GachaponShield;
    const Ref<Node> target = isGold ? _coinIconTarget : isShield ? _shieldIconTarget : _gemIconTarget;
    const Ref<NumberTickerView> counter = isGold ? _goldLabel : isShield ? _shieldLabel : _gemLabel;

    // Returns once the item's picture has loaded, so the travel time counts from the start of the
    // particles and not from the request.
    const Ref<Node> burst = co_await PlayItemBurstAsync(item, position, target);
    co_await Delay(kTravelMs);

    Wobble(target).Forget();
    CountUp(*counter, item->Quantity(), isShield ? ShieldSuffix() : "");
    if (isShield) {
        // The shield panel changes only when the label has finished counting, so the two agree.
        co_await DelaySeconds(kCountSeconds);
        ShowShields(counter->ActualCount());
    }
    co_await Delay(kLingerMs);
    // The burst is a clone made for this flight, and its node must be destroyed by whoever asked
    // for it.
    burst->Destroy();
}

Task<> CollectResourceView::BurstTokenAsync(Ref<InstanceItem> token, Vec3 position) {
    const Ref<Node> burst = co_await PlayItemBurstAsync(token, position, _tokenTarget);
    // No counter changes for a token, so travel and lingering are a single wait.
    co_await Delay(kTravelMs + kLingerMs);
    burst->Destroy();
}

Task<> CollectResourceView::FlyToProfileAsync(Ref<Node> icon) {
    Fly(icon, _profilePosition, Lead::Y, nullptr);
    WobbleLater(_profilePosition, kProfileWobbleMs).Forget();
    // Longer than the flight of 0.5 seconds, so the icon has landed when the caller lets go of the
    // counter block.
    co_await Delay(kLingerMs);
}

void CollectResourceView::FlyToEvent(const Ref<Node>& icon, int pointTypeId) {
    const Ref<Node> target = EventTarget(pointTypeId);
    Fly(icon, target, Lead::Y, _sfxBag);
    WobbleLater(target, kTargetWobbleMs).Forget();
}

// Falls back on the bag when no event uses these points, when the event is of another type, or
// when a milestone event finds no open lobby.
Ref<Node> CollectResourceView::EventTarget(int pointTypeId) const {
    const DEvent* event = DEvent::GetEntityByKeyEventMilestonePointTypeId(pointTypeId);
    const EventType type = event ? event->IEventType() : EventType::None;
    if (type == EventType::Leaderboard) return _eventLeaderboardTarget;
    if (type == EventType::Collectible) return _eventCollectibleTarget;
    const auto lobby = PageManager::Find<PageLobby>();
    return type == EventType::Milestone && lobby ? lobby->EventTicketRect() : _bagPosition;
}

void CollectResourceView::FlyToRedeemButton(const Ref<Node>& icon) {
    ShowRedeemButton();
    // The target is the wrapper and not the button inside it, so the flight also works while no
    // lobby is open.
    Fly(icon, _buttonRedeemWrapper, Lead::X, _sfxBag);
    ReturnRedeemButtonAsync().Forget();
}

// Makes up for the one ShowRedeemButton of this flight, after the icon has arrived and the wobble
// is over.
Task<> CollectResourceView::ReturnRedeemButtonAsync() {
    co_await WobbleLater(_buttonRedeemWrapper, kTargetWobbleMs);
    HideRedeemButton();
}

Task<> CollectResourceView::WobbleLater(Ref<Node> target, int milliseconds) {
    co_await Delay(milliseconds);
    // The target may belong to a page that closed during the delay.
    if (target) co_await Wobble(target);
}

Task<> CollectResourceView::BurstStarAsync(Ref<Sprite> icon, int count, Vec3 position, int fakeAmount) {
    const ScopeGuard flight = Count(_burstCount);
    const ScopeGuard counter = Count(_starBlockCount);
    ShowStarBlock();
    const Ref<MainLeftMenuView> leftMenu = MainCanvas()->MainLeftMenuView;
    leftMenu->SwitchStarPanelToTop();
    // Guards end in reverse order: the star panel goes back to its place first, and only then may
    // the star block be hidden.
    const ScopeGuard lifted([leftMenu] { leftMenu->SwitchStarPanelToOriginal(); });

    const Ref<Node> burst = PlayBurst(icon, count, position, _starIconTarget);
    co_await Delay(kTravelMs);

    Play(_sfxHit);
    Wobble(_starIconTarget).Forget();
    // Sets a total and does not add. A fakeAmount of -1 stands for the player's real star count;
    // other values are shown as given.
    _starLabel->SetCount(fakeAmount == -1 ? InstancePlayer::CurrentStars() : fakeAmount, kCountSeconds);
    co_await Delay(kLingerMs);
    burst->Destroy();
    co_await Delay(kTailMs);
}

// The two lists run in parallel, and at() throws if there are fewer positions than icons. Sprites
// gather at the conversion target, the new icon appears there, and it then flies on to the bag or
// to the exchange button.
Task<> CollectResourceView::ConvertToAsync(std::vector<Ref<Sprite>> fromIcons, std::string toIcon, int count,
                                           std::vector<Vec3> positions, Ref<InstanceResource> toResource) {
    // A clone for each conversion, so that overlapping ones do not overwrite each other's picture
    // and count.
    const Ref<VantorImage> icon = Clone(_convertedIcon, _convertedIcon->GetNode()->Parent());
    icon->SetAddressableImage(toIcon).Forget();
    icon->GetNode()->GetComponentInChildren<Text>(true)->SetText(Format("{0}", count));

    const auto destination =
        IsItem(toResource, ItemType::ShopExchangeTicket) ? BurstToTargetType::RedeemShop : BurstToTargetType::Bag;
    // The bag is held from the start although it is shown only later, so another flight that ends
    // meanwhile does not hide it too soon.
    const ScopeGuard bag = destination == BurstToTargetType::Bag ? Count(_bagCount) : ScopeGuard();

    std::vector<Ref<Node>> bursts;
    for (size_t i = 0; i < fromIcons.size(); ++i)
        bursts.push_back(PlayBurst(fromIcons[i], count, positions.at(i), _conversionTarget));
    co_await Delay(kGatherMs);

    Play(_sfxHit);
    _conversionVfx->Play();
    co_await icon->GetComponent<BaseAnimation>()->TransitInAsync();
    co_await Wobble(icon->GetNode());
    co_await Delay(kConvertedRestMs);

    if (destination == BurstToTargetType::Bag) {
        ShowBag();
        // Fly destroys the cloned icon on arrival, so only the bursts are left to clear up below.
        Fly(icon->GetNode(), _bagPosition, Lead::X, _sfxBag);
    } else {
        FlyToRedeemButton(icon->GetNode());
    }
    co_await Delay(kTailMs);
    for (const Ref<Node>& burst : bursts) burst->Destroy();
    // The bag's count checks as it ends; a flight to the exchange button has none to do it.
    if (destination == BurstToTargetType::RedeemShop) CheckBurstCount();
}

// Owns the pause while it waits, so the HUD stays paused until the flights under way have ended.
Task<> CollectResourceView::ResumeAfterFlightsAsync(TopMenuPause pause) {
    co_await WaitWhile([this] { return HasBurst(); });
    pause.Release();
}

Ref<Node> CollectResourceView::MakeIcon(const Ref<ZorvalaResourceIconView>& rewardIcon,
                                        const Ref<InstanceResource>& resource, Vec3 position) {
    const Ref<Node> flights = BurstVfx->GetNode()->Parent();
    const Ref<Node>& original = rewardIcon->GetNode();
    const auto icon = Clone(rewardIcon, flights);
    // Set again after cloning, because the resource that flies may be just the unconverted rest of
    // what the reward icon shows.
    icon->SetUi(resource, false);
    const Ref<Node>& node = icon->GetNode();
    // As large on screen as the reward icon, whose parent may be scaled.
    const Affine onFlights = flights->LocalToWorld().Inverse() * original->LocalToWorld();
    node->SetSize(original->Size());
    // The lengths of the axes are the scale between the two parents: an icon under a holder of
    // half size gets 0.5 if the flights' parent is not scaled.
    node->SetScale({onFlights.AxisX.Length(), onFlights.AxisY.Length(), node->Scale().Z});
    node->SetWorldPosition(position);
    // The reward icon may be fading out as it is sent off.
    if (const auto group = icon->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    return node;
}

// One axis takes 0.4 seconds and the other 0.5 with a different easing, which bends the path; lead
// names the quicker one. The target's position is read once, so a target that moves later is not
// followed.
void CollectResourceView::Fly(const Ref<Node>& icon, const Ref<Node>& target, Lead lead,
                              const Ref<FeedbackPlayer>& arrival) {
    const Vec3 to = target->WorldPosition();
    Tween last;
    if (lead == Lead::X) {
        Tween::MoveX(icon, to.X, kLeadSeconds, Ease::InOutQuad);
        last = Tween::MoveY(icon, to.Y, kFlightSeconds, Ease::InBack);
    } else {
        Tween::MoveY(icon, to.Y, kLeadSeconds, Ease::InOutQuad);
        last = Tween::MoveX(icon, to.X, kFlightSeconds, Ease::InBack);
    }
    // Hung on the slower axis, so both moves are over when the icon is destroyed.
    last.OnComplete([icon, arrival] {
        Play(arrival);
        icon->Destroy();
    });
}

// Each flight has its own emitter, as target, sprite and particle count are set on it.
Ref<ParticleEmitter> CollectResourceView::MakeBurst(Vec3 position) {
    const auto burst = Clone(BurstVfx, BurstVfx->GetNode()->Parent());
    burst->GetNode()->SetWorldPosition(position);
    return burst;
}

void CollectResourceView::StartBurst(const Ref<ParticleEmitter>& burst, Ref<Sprite> sprite, int64_t count,
                                     const Ref<Node>& target) const {
    burst->SetAttractor(target);
    if (sprite) burst->SetSprite(std::move(sprite));
    // Clamped in 64 bits before the cast: 5000000000 with a _maxBurst of 30 becomes 30, and a
    // negative count becomes 0. _maxBurst itself must not be negative.
    burst->Settings.Burst = static_cast<int>(std::clamp<int64_t>(count, 0, _maxBurst));
    burst->Play();
}

Ref<Node> CollectResourceView::PlayBurst(Ref<Sprite> sprite, int64_t count, Vec3 position, const Ref<Node>& target) {
    const Ref<ParticleEmitter> burst = MakeBurst(position);
    StartBurst(burst, std::move(sprite), count, target);
    return burst->GetNode();
}

Task<Ref<Node>> CollectResourceView::PlayItemBurstAsync(Ref<InstanceItem> item, Vec3 position, Ref<Node> target) {
    const Ref<ParticleEmitter> burst = MakeBurst(position);
    // The particles start once they have the item's picture; without one they never do.
    if (const DItem* row = item->DItem()) {
        // Captures its values by copy, as it runs when the load delivers the picture.
        const auto start = [this, burst, count = item->Quantity(), target](Ref<Sprite> icon) {
            StartBurst(burst, std::move(icon), count, target);
            Play(_sfxHit);
        };
        if (std::optional<Task<>> load = row->LoadSIcon96Async(start)) co_await *load;
    }
    // The node is returned even if no particles were started, so the caller can destroy it in
    // either case.
    co_return burst->GetNode();
}

void CollectResourceView::ShowRedeemButton() {
    // Counted before the early return, because HideRedeemButton lowers the count whether or not a
    // button was borrowed.
    ++_ticketCount;
    const auto lobby = PageManager::Find<PageLobby>();
    if (_ticketShown || !lobby) return;
    const Ref<Node>& button = lobby->ShopExchangeButton()->GetNode();
    button->SetParent(_buttonRedeemWrapper);
    // The offset, scale and rotation belonged to the place in the lobby and would misplace the
    // button under its new parent.
    button->SetLocalPosition({});
    button->SetScale(1);
    button->SetEulerAngles({});
    _ticketShown = true;
}

void CollectResourceView::HideRedeemButton() {
    // Other flights still need the button; the last one gives it back.
    if (--_ticketCount > 0) return;
    _ticketCount = 0;
    // False when no lobby was open to borrow from, and then there is nothing to return.
    if (!std::exchange(_ticketShown, false)) return;
    if (const auto lobby = PageManager::Find<PageLobby>()) lobby->ResetShopExchangeButton();
    // A lobby that closed meanwhile has left its button here.
    _buttonRedeemWrapper->DestroyChildren();
}

void CollectResourceView::SetShown(BaseAnimation& animation, bool& isShown, bool show) {
    // The flag changes at the call and not when the animation ends, so a repeated request does not
    // start the transit again.
    if (std::exchange(isShown, show) == show) return;
    (show ? animation.TransitInAsync() : animation.TransitOutAsync()).Forget();
}

// Raises the count now and lowers it when the returned guard ends. The guard keeps a reference, so
// the count must be a member and not a local.
ScopeGuard CollectResourceView::Count(int& flights) {
    ++flights;
    return ScopeGuard([this, &flights] {
        --flights;
        // During teardown the count still falls, but no block is animated any more.
        if (!IsDestroyed() && !MainApp::Quitting()) CheckBurstCount();
    });
}

// Runs after flights of any kind and looks at each block separately, so a bag flight that ends
// leaves a counter block alone while a currency flight holds it. Counts below zero are put back to
// zero, so that the next flight starts from a true count.
void CollectResourceView::CheckBurstCount() {
    _burstCount = std::max(_burstCount, 0);
    if (_currencyCount <= 0) {
        _currencyCount = 0;
        HideHud();
    }
    if (_starBlockCount <= 0) {
        _starBlockCount = 0;
        HideStarBlock();
    }
    if (_bagCount <= 0) {
        _bagCount = 0;
        HideBag();
    }
}

}  // namespace Zorvala
