/*
 * Buys in each way the shops allow: free, for an ad, for money in the sandbox store, for gems and
 * for tickets. A purchase is wrapped in a function, and the balance on the back end is compared
 * before and after it, so the screen is not the only witness. The failures are covered as well: a
 * cancelled payment must change nothing, and one cut off after paying must be delivered once at
 * the next start. Other journeys cover chained offers and the VIP levels.
 */
#include "Backend/Rules/Holdings.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/IAP/PagePopupBundle.h"
#include "Game/Modules/IAP/PageShopIapItem.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala {

namespace {

/// Taps the buy button of the bundle of that name on the open page, scrolling down to it.
void Buy(Driver& game, const std::string& pageClass, const std::string& bundleName) {
    const auto page = game.WaitForPage(pageClass).As<Component>();
    game.Settle();
    for (const auto& offer : page->GetNode()->GetComponentsInChildren<BundleOfferView>()) {
        // The names must be equal and not merely begin alike, since "Gift Trail" and "Gift Trail
        // II" can stand on the same page.
        if (offer->Bundle()->BundleName() == bundleName) return game.Tap(offer->GetNode()->Find("buy"));
    }
    // Reached only if no offer had the name, as a match returns from inside the loop.
    game.Expect(false, "an offer named " + bundleName);
}

void Collect(Driver& game) {
    game.Tap("collect");
    // The seconds after the page has gone leave time for the rewards to fly, so that they do not
    // disturb the next purchase.
    game.WaitUntilGone("PageCollectResource");
    game.Seconds(3);
}

/// Plays a purchase, and checks by how much it changed what the back end holds of the item.
void ExpectGain(Driver& game, ItemType item, int64_t gain, const std::function<void()>& purchase,
                Driver::Place place = Driver::Place::current()) {
    const int64_t before = ServerCount(game, item);
    purchase();
    // The purchase has to be complete when the function returns, as the count is read at once. A
    // negative gain is a price: -40 turns 100 gems into 60. The place is filled in where this
    // function is called, so a failure names the purchase and not this line.
    game.Expect(ServerCount(game, item) == before + gain, "a change of " + std::to_string(gain), place);
}

/// The offers pass behind the awning, so that the straight edge where they are cut off stays hidden. Wherever the list
/// has come to rest, here where the page scrolled itself to the last offer bought, no header is cut by the awning's
/// lowest point; at the top of the list the first header stands whole below it.
void ExpectTheAwningToHideTheOffersEdge(Driver& game) {
    const Ref<Node> page = game.WaitForPage("PageShopIap").As<Component>()->GetNode();
    const Rect awning = page->Find("awning")->WorldRect();
    const Ref<Node> offers = page->Find("offers");
    const float edge = offers->WorldRect().Max.Y;
    // Y grows upwards here, so the awning's lowest point is its Min.Y. The offers are cut off at
    // their upper edge, which has to lie between that point and the awning's top.
    game.Expect(edge > awning.Min.Y && edge < awning.Max.Y, "the offers' edge behind the awning, not " +
                                                                std::to_string(static_cast<int>(edge - awning.Min.Y)) +
                                                                " above its lowest point");
    const Ref<ScrollView> scroll = offers->GetComponent<ScrollView>();
    // At offset 0 the check for cut headers would say nothing about a list that came to rest
    // further down.
    game.Expect(scroll->Offset() > 0, "the page to have scrolled itself down to the offer bought");
    const auto cutHeaders = [&] {
        int cut = 0;
        const auto walk = [&](const auto& self, const Ref<Node>& parent) -> void {
            for (const Ref<Node>& child : parent->Children()) {
                // A hidden node is skipped together with everything below it.
                if (!child->IsActive()) continue;
                const Rect rect = child->WorldRect();
                const bool isHeader = child->Name() == "section";
                // Counts a header that reaches above the awning's lowest point and is not wholly
                // beyond the edge. With that point at 1000 and the edge at 1040, one from 980 to
                // 1020 is cut, one from 900 to 990 is in full view, and one from 1050 to 1090 is
                // out of sight.
                if (isHeader && rect.Max.Y > awning.Min.Y && rect.Min.Y < edge) ++cut;
                self(self, child);
            }
        };
        // A lambda cannot call itself by name, so it is handed to itself as the first argument.
        walk(walk, scroll->Content());
        return cut;
    };
    game.Expect(cutHeaders() == 0, "no header left half under the awning where the page came to rest");
    scroll->SetOffset(0);
    game.Settle();
    game.Shot("top");
    float header = -INFINITY;
    for (const Ref<Node>& item : scroll->Content()->Children()) {
        // Finds the top of the highest visible item, whatever the order of the children. The start
        // at minus infinity lets the first one win.
        if (item->IsActive()) header = std::max(header, item->WorldRect().Max.Y);
    }
    game.Expect(header < awning.Min.Y, "the first header below the awning at the top of the list, not " +
                                           std::to_string(static_cast<int>(header - awning.Min.Y)) + " into it");
}

void PayInEachWay(Driver& game) {
    ExpectGain(game, ItemType::Gold, 3000, [&] {
        Buy(game, "PageShopIap", "Daily Gift");
        Collect(game);
    });
    game.Expect(game.Sees("Sold Out"), "the free gift to be sold out");

    ExpectGain(game, ItemType::Gem, 10, [&] {
        Buy(game, "PageShopIap", "Daily Gems");
        game.WaitForText("Test Ad");
        game.Shot("ad");
        game.Tap("sandboxSucceed");
        Collect(game);
    });
    // The same bundle again, right after its ad: the tap must lead to no second ad while the
    // cooldown runs.
    Buy(game, "PageShopIap", "Daily Gems");
    game.Seconds(0.5f);
    game.Expect(!game.Sees("Test Ad"), "no ad during the cooldown");
    game.Shot("cooldown");

    ExpectGain(game, ItemType::Gem, 550, [&] {
        Buy(game, "PageShopIap", "Bag of Gems");
        game.Seconds(0.5f);
        game.Shot("store");
        game.Tap("sandboxSucceed");
        Collect(game);
    });
    // The pouch gives gold, but it is the gems that are watched here, to see that the price is
    // taken once.
    ExpectGain(game, ItemType::Gem, -40, [&] {
        Buy(game, "PageShopIap", "Pouch of Gold");
        Collect(game);
    });
    game.Shot("packs");
    // Must follow a purchase, because it relies on the page having scrolled down to the offer
    // bought, and it leaves the list at the top.
    ExpectTheAwningToHideTheOffersEdge(game);
}

void CancelAPurchase(Driver& game) {
    ExpectGain(game, ItemType::Gem, 0, [&] {
        Buy(game, "PageShopIap", "Handful of Gems");
        game.Tap("sandboxCancel");
        game.WaitForText("Purchase Failed");
        game.Tap("Close");
    });
}

void PayAndBeCutOff(Driver& game, const UserLoginResponse& account) {
    const int64_t gems = ServerCount(game, ItemType::Gem);
    Buy(game, "PageShopIap", "Handful of Gems");
    // Set between opening the store and paying, so the payment itself succeeds and the request
    // that should grant the bundle is lost.
    game.Network().Faults = [](const HttpRequest&) { return HttpFault{.DropRequest = true}; };
    game.Tap("sandboxSucceed");
    game.WaitForText("Purchase Failed");
    const std::vector<std::string> errors = game.TakeErrors();
    // Taking the errors keeps these two expected ones from being counted against the journey.
    // Exactly two, in this order, show that nothing else broke.
    game.Expect(
        errors.size() == 2 && errors[0].starts_with("PurchaseBundleAsync") && errors[1].starts_with("GetSelfAsync"),
        "only the grant to fail, and the read of the player that follows it");
    game.Expect(ServerCount(game, ItemType::Gem) == gems, "no grant before the game ended");
    game.Stop();

    // The first start must deliver what was paid for, and the second must not deliver it again:
    // from 500 gems both have to find 600.
    for (int start = 0; start < 2; ++start) {
        game.EnterLobby(account);
        game.Seconds(1);
        game.Expect(ServerCount(game, ItemType::Gem) == gems + 100, "the paid bundle to arrive, once");
        game.Stop();
    }
}

}  // namespace

ZORVALA_JOURNEY(Shop, "shop") {
    const UserLoginResponse account = game.CreateSeasonedAccount();
    game.EnterLobby(account);
    game.Tap("shop");
    PayInEachWay(game);
    CancelAPurchase(game);
    // Comes last, as it ends with the game stopped. The account is passed along because the later
    // starts must log in as the same player.
    PayAndBeCutOff(game, account);
}

ZORVALA_JOURNEY(Offers, "offers") {
    constexpr int kGiftTrail = 501;
    game.EnterLobby();
    PagePopupBundle::Open(BundleManager::Instance().GetPopupBundles()[kGiftTrail]);
    // The second pack is tried first and has to stay shut. After the first one is collected, the
    // same tap leads to the payment.
    Buy(game, "PagePopupBundle", "Gift Trail II");
    game.Seconds(0.5f);
    game.Expect(!game.Sees("Test Ad"), "the second pack to wait for the first");
    game.Shot("chain");
    Buy(game, "PagePopupBundle", "Gift Trail");
    Collect(game);
    ExpectGain(game, ItemType::Gold, 15000, [&] {
        Buy(game, "PagePopupBundle", "Gift Trail II");
        game.Tap("sandboxSucceed");
        Collect(game);
    });
    game.Tap("close");
    game.WaitUntilGone("PagePopupBundle");

    MainApp::Instance().ShowOutOfRollBundle();
    // Two calls in a row must still end in one page: a single close follows below, and the page
    // has to be gone after it.
    MainApp::Instance().ShowOutOfRollBundle();
    ExpectGain(game, ItemType::Gem, -90, [&] {
        Buy(game, "PagePopupBundle", "Keep Rolling");
        Collect(game);
    });
    game.Tap("close");
    game.WaitUntilGone("PagePopupBundle");
    ExpectHudInStep(game);
}

ZORVALA_JOURNEY(ExchangeAndVip, "exchange-and-vip") {
    game.EnterLobby();
    Stage(game, [](Backend::Play& play) {
        using namespace Backend::Holdings;
        // Granted after the log-in and before the counts are read, so the tickets for the trade
        // are there and the points lift the VIP level to one with something to claim.
        Grant(play, {Item(ItemType::ShopExchangeTicket, 100), Item(ItemType::VipPoint, 300)});
    });
    const int64_t tickets = ServerCount(game, ItemType::ShopExchangeTicket);
    game.Tap("exchange");
    game.Tap("trade");
    game.Seconds(1.5f);
    game.Shot("drop");
    game.WaitForPage("PageCollectPet");
    game.WaitUntilGone("PageCollectPet");
    game.Expect(ServerCount(game, ItemType::ShopExchangeTicket) < tickets, "the pet to cost tickets");
    game.Tap("close");

    game.Tap("vip");
    const Ref<Node> levels = game.WaitForPage("PageVipLevel")->PageObject()->Find("levels");
    game.Shot("vip");
    // Labels may exist on the levels as long as they are empty; any text at all would fail.
    game.Expect(std::ranges::none_of(levels->GetComponentsInChildren<Text>(true),
                                     [](const Ref<Text>& label) { return !label->Value().empty(); }),
                "the levels shown by their badges alone");
    game.Tap("claim");
    // The claim needs an answer from the back end, so the manager is asked again and again until
    // the current level has nothing left to claim.
    game.Until("the claim", [] {
        const VipManager& vip = VipManager::Instance();
        return !vip.CanClaim(vip.GetCurrentVipLevel()->ILevel());
    });
    game.WaitForPage("PageCollectResource");
}

}  // namespace Zorvala
