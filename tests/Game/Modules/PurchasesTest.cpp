/*
 * Runs purchases by store and by ad, the shop's offers and the VIP levels against a sandbox store,
 * sandbox ads and scripted server answers. Restart builds a new world over the same scratch
 * directory, so what the game saved on the device is all that one run hands to the next. A test
 * sets `_answers` for the server and `_choice` for the payment or ad sheet, acts, and then counts
 * requests, sheets and analytics lines. The store has to be started before a purchase can reach
 * its sheet.
 */
#include <gmock/gmock.h>

#include "Base/Format.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Modules/IAP/PageShopIapItem.h"
#include "Game/Modules/IAP/StoreIAPManager.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Server/DateTimeManager.h"
#include "Platform/Ads/SandboxAds.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Store/SandboxStore.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DBundle.h"
#include "Schema/Tables/DVipLevel.h"
#include "Support/ApiTest.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Group and id of the bundle make up the path: 120:1 is granted by /bundle/120/1/purchase.
// Counting requests to it tells how often an order was delivered.
constexpr const char* kStoreGrant = "/bundle/120/1/purchase";
constexpr const char* kAdGrant = "/bundle/202/1/purchase";

struct RecordedAnalytics : Analytics {
    void Deliver(const std::string& line) override { Lines.push_back(line); }
    std::vector<std::string> Lines;
};

/// A store that never finishes connecting.
struct SilentStore : SandboxStore {
    // Nothing completes Never, so whoever awaits the connection gets on only by a time limit of
    // its own.
    Task<> Connect() override { return Never.Wait(); }
    Completion<> Never;
};

class PurchasesTest : public ApiTest {
protected:
    PurchasesTest() { Restart(); }

    /// A new run of the game on the same device, with one store-paid and one ad-paid bundle on offer.
    void Restart() {
        // Singletons and services go with the old world. The fixture's own members stay, so
        // `_sheetsShown` counts on across runs, while the tests expect RequestsTo to count the new
        // run alone.
        _world.reset();
        _world.emplace();
        World::Provide<System>(std::make_unique<System>(_data.Path));
        World::Provide<Store>(MakeRef<SandboxStore>([this](StoreProduct) { return ShowSheet(); }));
        World::Provide<Ads>(MakeRef<SandboxAds>([this](std::string) { return ShowSheet(); }));
        // The world owns the recorder and this pointer only looks at it, so it has to be set anew
        // in each run; the lines of the earlier run are gone.
        _analytics = &World::Provide<Analytics>(std::make_unique<RecordedAnalytics>());
        Display::Install({.Offscreen = true});
        Connect();
        Api().SetLoginData(UserLoginResponse{"me", "ACCESS"});

        // The camera comes first because the canvas is initialised with it. The canvas holds the
        // blocker view that the tests check while a sheet is open.
        CameraManager::Instance().Init();
        const auto canvas = World::Get<Layouts>().Instantiate("Widget/MainUiCanvas")->GetComponent<MainUiCanvas>();
        canvas->Init(CameraManager::Instance().UiCamera());
        MainApp::Instance().SetMainUiCanvas(canvas);
        // Bundle(0) and Bundle(1) count on this snapshot: the first is 120:1, paid in the store,
        // the second 202:1, paid by an ad.
        TakeSnapshot(R"("Bundles":{"120:1":{},"202:1":{}})");
    }

    /// Without a choice the sheet stays open.
    Task<SandboxOutcome> ShowSheet() {
        ++_sheetsShown;
        // A fresh completion for each sheet, so that an earlier outcome cannot answer a later one.
        // With a choice it is complete before it is awaited; without one, the test completes
        // `_sheet` itself when it wants to.
        _sheet = {};
        if (_choice) _sheet.Complete(*_choice);
        return _sheet.Wait();
    }

    static Ref<InstanceBundle> Bundle(int index) { return BundleManager::Instance().GetAllBundles().at(index); }
    void StartStore() {
        // Orders left open by an earlier run are granted as the store starts; the ten frames give
        // those requests time to go out.
        Await(StoreIAPManager::Instance().InitIAPAsync());
        Frames(10);
    }
    // Returns the task without awaiting it, so that a test can let time pass while the purchase is
    // pending.
    static Task<ReasonResponse<>> Buy() { return StoreIAPManager::Instance().MakeIAPPurchase(Bundle(0)); }

    ScratchDirectory _data;
    RecordedAnalytics* _analytics = nullptr;
    std::optional<SandboxOutcome> _choice = SandboxOutcome::Succeed;
    Completion<SandboxOutcome> _sheet;
    int _sheetsShown = 0;
};

TEST_F(PurchasesTest, AGrantedOrderIsNotDeliveredAgain) {
    StartStore();
    _answers = {kOk};
    EXPECT_TRUE(Await(Buy()).IsOk());
    EXPECT_THAT(_analytics->Lines, ElementsAre(HasSubstr("mn_iap"), HasSubstr(Bundle(0)->LogEventName())));

    Restart();
    StartStore();
    EXPECT_EQ(RequestsTo(kStoreGrant), 0);
}

TEST_F(PurchasesTest, AnOrderWhoseGrantFailsStaysOpenAndIsNotChargedTwice) {
    StartStore();
    // The first grant is refused and the second answer cannot be read, which accounts for the one
    // logged error. The second Buy sends the grant of the paid order again and opens no new sheet.
    _answers = {kFailure, "not JSON"};
    EXPECT_EQ(Await(Buy()).Reason, ReasonCode::Failure);
    EXPECT_EQ(Await(Buy()).Reason, ReasonCode::Failure);
    EXPECT_EQ(_log.TakeErrors().size(), 1u);

    // The first new run finds the open order on the device and has it granted; the second finds
    // nothing left to grant. The answer is set before the store starts, since the grant is sent
    // during the start.
    for (const int expectedGrants : {1, 0}) {
        Restart();
        _answers = {kOk};
        StartStore();
        EXPECT_EQ(RequestsTo(kStoreGrant), expectedGrants);
    }
    // One sheet over two purchases and two restarts: the player was charged once.
    EXPECT_EQ(_sheetsShown, 1);
}

TEST_F(PurchasesTest, APurchaseThatIsNotPaidGrantsNothing) {
    EXPECT_EQ(Await(Buy()).Message, "Billing server is not initiated");
    // Left unawaited to catch the state between not started and ready. Once the start is awaited,
    // neither of the first two messages can be reached.
    const Task<> start = StoreIAPManager::Instance().InitIAPAsync();
    EXPECT_EQ(Await(Buy()).Message, "Billing server is not ready yet");
    Await(start);
    EXPECT_EQ(Await(StoreIAPManager::Instance().MakeIAPPurchase(Bundle(1))).Message, "Not an IAP bundle");
    _choice = SandboxOutcome::Cancel;
    EXPECT_EQ(Await(Buy()).Message, "Purchase failed");
    EXPECT_TRUE(_requests.empty());
}

TEST_F(PurchasesTest, AnAdWatchedToItsRewardCountsHoweverLongItTook) {
    _choice.reset();
    const auto ad = ZorvalaAdsManager::Instance().PlayAds("");
    // Ten minutes with the ad still open. Unlike a store purchase, which has given up after 200
    // seconds in the test below, an ad has no such limit.
    for (int second = 0; second < 600; ++second) _world->Step(1);
    EXPECT_FALSE(ad.IsDone());
    EXPECT_TRUE(MainCanvas()->UiBlockerView->IsShown());

    _sheet.Complete(SandboxOutcome::Succeed);
    Frames(5);
    EXPECT_TRUE(ad.Result());
    EXPECT_FALSE(MainCanvas()->UiBlockerView->IsShown());
}

TEST_F(PurchasesTest, ASilentStoreLetsGoAndALatePaymentIsStillGranted) {
    StartStore();
    _choice.reset();
    const auto purchase = Buy();
    for (int second = 0; second < 200; ++second) _world->Step(1);
    EXPECT_FALSE(purchase.Result().IsOk());
    EXPECT_FALSE(MainCanvas()->UiBlockerView->IsShown());

    // The purchase has already been reported as failed, but the payment still arrives on the same
    // sheet and must lead to its one grant.
    _sheet.Complete(SandboxOutcome::Succeed);
    Frames(5);
    EXPECT_EQ(RequestsTo(kStoreGrant), 1);

    Restart();
    // Replaces the store that Restart has just provided, so it has to come after Restart and
    // before the start. StartStore returns although the connection never does, and the purchase
    // then fails for want of a product.
    World::Provide<Store>(MakeRef<SilentStore>());
    StartStore();
    EXPECT_EQ(Await(Buy()).Message, "Unable to find product");
}

TEST_F(PurchasesTest, OnlyAnAdWatchedToItsRewardCounts) {
    for (const auto choice : {SandboxOutcome::Cancel, SandboxOutcome::Fail, SandboxOutcome::Succeed}) {
        _choice = choice;
        EXPECT_EQ(Await(ZorvalaAdsManager::Instance().PlayAds("dungeon")), choice == SandboxOutcome::Succeed);
    }
    Frames(2);
    // Three ads were shown but only the one watched to its end is counted, so the value sent is 1
    // and the other two send nothing.
    EXPECT_EQ(RequestsTo("/settings/key/rewarded_views/value/1"), 1);
    EXPECT_EQ(_requests.size(), 1u);
}

TEST_F(PurchasesTest, AnAdTypeWithoutItsPlacementRowEndsTheRequestBeforeAnyAd) {
    EXPECT_THROW(Await(ZorvalaAdsManager::Instance().PlayMiniGameAds(AdsType::None)), std::out_of_range);
    // No sheet was shown, so the placement is looked up before the ad is asked for.
    EXPECT_EQ(_sheetsShown, 0);
    EXPECT_TRUE(Await(ZorvalaAdsManager::Instance().PlayMiniGameAds(AdsType::MiniGameSteal)));
}

TEST_F(PurchasesTest, OnlyAPositiveLimitSellsAnOfferOut) {
    const auto item = Instantiate<PageShopIapItem>("Widget/ShopOfferRow", MainCanvas()->GetNode());
    const auto label = [&] { return item->GetNode()->Find("buy")->GetComponentInChildren<Text>()->Value(); };
    // One has been bought in each case. At a limit of 1 that sells the offer out; -1 and 0 are
    // also no more than 1, so comparing the total with the limit alone would wrongly sell those
    // out.
    for (const auto& [limit, soldOut] : {std::pair{1, true}, {-1, false}, {0, false}}) {
        Database::SetValue(DBundle::GetEntityByKeyBundlePK(120, 1), "IPurchaseLimit", limit);
        TakeSnapshot(R"("Bundles":{"120:1":{"Total":1}})");
        item->Init(Bundle(0));
        EXPECT_EQ(label() == "Sold Out", soldOut) << limit;
    }
}

// A Standard offer may have an end, a Daily one a reset; without one its time is empty text, and nothing else goes.
TEST_F(PurchasesTest, AnOfferWithoutATimeShowsAnEmptyTime) {
    const auto item = Instantiate<PageShopIapItem>("Widget/ShopOfferRow", MainCanvas()->GetNode());
    const Ref<Text> time = item->GetNode()->Find("time")->GetComponentInChildren<Text>(true);
    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 3));
    // The end and the reset given here lie two days and one day after the server time set above,
    // so both are still to come.
    for (const auto& [key, record, timed] : {std::tuple{"120:1", "{}", false},
                                             {"120:2", R"({"SEndDate":"2025-03-05T00:00:00Z"})", true},
                                             {"202:1", "{}", false},
                                             {"202:1", R"({"ResetTs":"2025-03-04T00:00:00Z"})", true}}) {
        TakeSnapshot(std::string(R"("Bundles":{")") + key + R"(":)" + record + "}");
        // Found by its key and not by its place in the list, which may hold other bundles.
        for (const auto& bundle : BundleManager::Instance().GetAllBundles()) {
            if (Format("{0}:{1}", bundle->BundleGroup(), bundle->BundleId()) == key) item->Init(bundle);
        }
        EXPECT_EQ(time->Value().empty(), !timed) << key << record;
        EXPECT_TRUE(item->GetNode()->Find("time")->IsActive()) << key << record;
    }
}

TEST_F(PurchasesTest, AnAdBundleSucceedsOnlyWithItsGrant) {
    const auto buy = [&] { return Await(ZorvalaAdsManager::Instance().BuyAdsBundle(Bundle(1))); };
    // The first answer goes to the count of watched ads, the second to the grant. So a failed
    // grant fails the purchase, while in the next one a failed count does not matter.
    _answers = {kOk, kFailure};
    EXPECT_FALSE(buy());
    _answers = {kFailure, WithSnapshot(R"("Bundles":{"202:1":{"Total":999}})")};
    EXPECT_TRUE(buy());
    EXPECT_FALSE(buy()) << "it is sold out";
    // The third try ended before any ad: two sheets and two grants for three calls.
    EXPECT_EQ(std::pair(RequestsTo(kAdGrant), _sheetsShown), std::pair(2, 2));

    // Only a positive limit sells out, as on the shop's button.
    Database::SetValue(DBundle::GetEntityByKeyBundlePK(202, 1), "IPurchaseLimit", -1);
    // The total is still 999, yet with a limit of -1 the bundle can be bought again.
    _answers = {kOk, kOk};
    EXPECT_TRUE(buy());
    EXPECT_EQ(_sheetsShown, 3);
}

TEST_F(PurchasesTest, BadAndExpiredBundlesAreLeftOut) {
    TakeSnapshot(
        R"("Bundles":{"301":{},"a:1":{},"999:9":{},"302:1":{"SEndDate":"2020-01-01T00:00:00Z"},"301:1":{},"110:2":{}})");
    // One error each for the key without an id, the group that is no number and the bundle that is
    // not in the tables. 302:1 is past its end and is dropped without an error.
    EXPECT_EQ(_log.TakeErrors().size(), 3u);
    const BundleManager& bundles = BundleManager::Instance();
    EXPECT_TRUE(bundles.GetOutOfGoldBundle() && !bundles.GetOutOfRollBundle());
    EXPECT_EQ(bundles.GetBundles(BundleType::Standard).at(0)->BundleGroup(), 110);

    EXPECT_TRUE(bundles.HasAlert());
    // A bundle still cooling down cannot be taken yet, so it raises no alert.
    TakeSnapshot(R"("Bundles":{"202:1":{"CooldownTs":"2099-01-01T00:00:00Z"}})");
    EXPECT_FALSE(bundles.HasAlert());
}

TEST_F(PurchasesTest, EachVipLevelGainedIsReportedInTurn) {
    MainApp::AppConfig()->EnableDebugLog = false;
    const DVipLevel* second = DVipLevel::GetEntityByKeyVipLevel(2);
    // The points are exactly what level 2 asks for, which is enough to reach it. Level 1 is
    // already claimed and level 3 not reached, so only level 2 can be claimed.
    TakeSnapshot(R"("ClaimedVipLevelRewards":[1],"Items":{"13":)" + std::to_string(second->IVipPointCount()) + "}");
    const VipManager& vip = VipManager::Instance();
    EXPECT_EQ(vip.GetCurrentVipLevel(), second);
    EXPECT_EQ(std::tuple(vip.CanClaim(1), vip.CanClaim(2), vip.CanClaim(3)), std::tuple(false, true, false));

    // Two levels are gained at once, but only the first is reported right away; the second follows
    // within the next second.
    EXPECT_EQ(_analytics->Lines.size(), 1u);
    Seconds(1);
    EXPECT_THAT(_analytics->Lines, ElementsAre(HasSubstr("mn_vip01"), HasSubstr("mn_vip02")));
    EXPECT_EQ(RequestsTo("/settings/key/highest_vip_level/value/2"), 1);
    EXPECT_THAT(_log.OtherLines(), testing::IsSupersetOf({"New Vip Level: 1", "New Vip Level: 2"}))
        << "whatever the debug log says";
}

}  // namespace
}  // namespace Zorvala
