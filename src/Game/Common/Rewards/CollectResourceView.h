#pragma once

#include "Base/ScopeGuard.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Hud/TopMenuPause.h"

namespace Zorvala {

class BaseAnimation;
class FeedbackPlayer;
class InstanceItem;
class InstanceResource;
class NumberTickerView;
class ParticleEmitter;
class ShieldPanelView;
class Sprite;
class TopMenuView;
class VantorImage;
class ZorvalaResourceIconView;

/// Where a converted icon flies.
enum class BurstToTargetType { Bag, RedeemShop };

/// The layer on which rewards fly to where the player will find them. It has its own copy of the HUD's counters, which
/// it shows above the reward pages and counts up while the HUD itself is paused.
class CollectResourceView : public Component {
public:
    /// Gold, gems and shields.
    static bool IsCurrency(const Ref<InstanceResource>& resource);

    /// Rewards or stars are in flight; conversions do not count.
    bool HasBurst() const { return _burstCount > 0; }

    /// The gold that the layer's counter reads now.
    int ShownGold() const;

    void SetStar(int amount);
    void SetGold(int amount);
    void SetGem(int amount);
    void SetShield(int amount);
    void SyncHud(const TopMenuView& topMenuView);

    /// Flies the icon's resource, from the icon or from a world position. The icon itself stays.
    void Burst(Ref<ZorvalaResourceIconView> resourceIconView) { BurstAsync(std::move(resourceIconView)).Forget(); }
    Task<> BurstAsync(Ref<ZorvalaResourceIconView> resourceIconView);
    Task<> BurstAsync(Ref<ZorvalaResourceIconView> resourceIconView, Vec3 position);
    /// The star counter then shows `fakeAmount`, or the player's total for -1.
    Task<> BurstStarAsync(Ref<Sprite> icon, int count, Vec3 position, int fakeAmount);
    /// Each sprite bursts from its position into the picture `toIcon`, which then flies off.
    Task<> ConvertToAsync(std::vector<Ref<Sprite>> fromIcons, std::string toIcon, int count,
                          std::vector<Vec3> positions, Ref<InstanceResource> toResource);
    /// Keeps the pause until nothing is in flight.
    Task<> ResumeAfterFlightsAsync(TopMenuPause pause);

    /// Borrows the lobby's exchange-shop button, until the last borrower has hidden it.
    void ShowRedeemButton();
    void HideRedeemButton();

    void ShowHud() { SetShown(*_hudAnimation, _hudShown, true); }
    void HideHud() { SetShown(*_hudAnimation, _hudShown, false); }
    void ShowBag() { SetShown(*_bagAnimation, _bagShown, true); }
    void HideBag() { SetShown(*_bagAnimation, _bagShown, false); }
    /// Hides whatever no flight needs any more.
    void CheckBurstCount();

    void DeclareFields(Fields& fields) override;

    Ref<ParticleEmitter> BurstVfx;

private:
    /// The axis on which an icon arrives first; on the other it swings back before it goes.
    enum class Lead { X, Y };

    void Start() override;

    /// Plays a part of the layer in or out, unless it is so already.
    static void SetShown(BaseAnimation& animation, bool& isShown, bool show);
    void ShowStarBlock() { SetShown(*_starAnimation, _starBlockShown, true); }
    void HideStarBlock() { SetShown(*_starAnimation, _starBlockShown, false); }
    /// Counts a flight until the guard ends.
    ScopeGuard Count(int& flights);

    Task<> BurstCurrencyAsync(Ref<InstanceItem> item, Vec3 position);
    Task<> BurstTokenAsync(Ref<InstanceItem> token, Vec3 position);
    // Each flight waits for what it must; a wobble of its target follows on its own.
    Task<> FlyToProfileAsync(Ref<Node> icon);
    void FlyToEvent(const Ref<Node>& icon, int pointTypeId);
    void FlyToRedeemButton(const Ref<Node>& icon);
    Task<> ReturnRedeemButtonAsync();
    Task<> WobbleLater(Ref<Node> target, int milliseconds);
    Ref<Node> EventTarget(int pointTypeId) const;

    /// A copy of the reward icon on the layer, showing `resource`.
    Ref<Node> MakeIcon(const Ref<ZorvalaResourceIconView>& rewardIcon, const Ref<InstanceResource>& resource,
                       Vec3 position);
    /// Destroys the icon when it arrives.
    void Fly(const Ref<Node>& icon, const Ref<Node>& target, Lead lead, const Ref<FeedbackPlayer>& arrival);
    Ref<ParticleEmitter> MakeBurst(Vec3 position);
    void StartBurst(const Ref<ParticleEmitter>& burst, Ref<Sprite> sprite, int64_t count,
                    const Ref<Node>& target) const;
    Ref<Node> PlayBurst(Ref<Sprite> sprite, int64_t count, Vec3 position, const Ref<Node>& target);
    /// Starts once the item's 96 px icon has loaded.
    Task<Ref<Node>> PlayItemBurstAsync(Ref<InstanceItem> item, Vec3 position, Ref<Node> target);
    void ShowShields(int count);

    Ref<NumberTickerView> _starLabel, _goldLabel, _gemLabel, _shieldLabel;
    Ref<ShieldPanelView> _shieldPanel;
    Ref<Node> _starIconTarget, _gemIconTarget, _coinIconTarget, _shieldIconTarget, _tokenTarget;
    Ref<Node> _bagPosition, _conversionTarget, _profilePosition, _eventCollectibleTarget, _eventLeaderboardTarget;
    Ref<Node> _buttonRedeemWrapper;
    Ref<ParticleEmitter> _conversionVfx;
    Ref<FeedbackPlayer> _sfxHit, _sfxBag;
    Ref<VantorImage> _convertedIcon;
    int _maxBurst = 0;

    Ref<BaseAnimation> _hudAnimation, _starAnimation, _bagAnimation;

    int _burstCount = 0;
    int _bagCount = 0;
    int _currencyCount = 0;
    int _ticketCount = 0;
    /// Star flights, for which the layer shows its star counter.
    int _starBlockCount = 0;
    bool _hudShown = false;
    bool _bagShown = false;
    bool _ticketShown = false;
    bool _starBlockShown = false;
};

}  // namespace Zorvala
