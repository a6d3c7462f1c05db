/*
 * Exercises what a player holds: resources parsed from text, inventories filled by snapshots,
 * settings, machines, pets and refill timers. Nearly everything passes through TakeSnapshot, which
 * merges partial data into the state that earlier calls left, so the order of snapshots within a
 * test matters. Counts in a snapshot are new totals, missing parts leave the old state alone, and
 * a bad entry costs only itself. The later tests push this last rule with broken and randomly
 * changed snapshots.
 */
#include "Base/Format.h"
#include "Base/Random.h"
#include "Base/ScopeGuard.h"
#include "Game/Data/Manager/ItemRegenerationManager.h"
#include "Game/Data/ModelTest.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {
namespace {

using HoldingsTest = ModelTest;

TEST_F(HoldingsTest, TheFactoryMakesWhatATextNamesAndDropsTheRest) {
    // Each entry is type:id:quantity, with a bar between entries. These kinds keep their quantity,
    // so writing them out gives the same text back.
    const std::string stackables = "1:1:5|3:2:1|4:1:2|5:1:3|7:1:4|9:1001:2|15:2:3|16:3:1|17:1:9|18:7:1";
    EXPECT_EQ(Tell(InstanceResourceFactory::ParseResources(stackables)), stackables);
    // These kinds do not take over the quantity from the text: five of pet 101 come back as a
    // single one.
    EXPECT_EQ(Tell(InstanceResourceFactory::ParseResources("2:101:5|6:3:9|19:4:2|10:4:7")),
              "2:101:1|6:3:0|19:0:0|10:4:1");
    // Unknown types and unknown ids, 0 included, are left out without an exception, so nothing
    // remains.
    EXPECT_EQ(Tell(InstanceResourceFactory::ParseResources("8:1:1|14:1:1|99:1:1|2:987654:1|2:0:1|6:987654:1")), "");
    // An id that was never received still answers with a resource of quantity 0 and not with null.
    EXPECT_EQ(Holdings().GachaponTicketInventory().GetResourceByTypeId(3)->ToServerString(), "7:3:0");
}

TEST_F(HoldingsTest, CombiningSumsStackablesIntoCopiesAndKeepsUniquesApart) {
    const auto input = InstanceResourceFactory::ParseResources("1:1:5|2:101:1|1:1:7|3:1:2|2:101:1");
    const auto combined = InstanceResource::Combine(input);
    // The gold adds up to 5 + 7 = 12 at the place of its first entry. The two pets stay apart,
    // each at its own place.
    EXPECT_EQ(Tell(combined), "1:1:12|2:101:1|3:1:2|2:101:1");
    // A unique is passed on as the same object, while the sum goes into a new one; otherwise the
    // caller's first entry would now read 12.
    EXPECT_EQ(combined[1], input[1]);
    EXPECT_EQ(input[0]->Quantity(), 5);
}

TEST_F(HoldingsTest, QuantitiesAreAbsoluteAndOnlyNewUniquesAreAnnounced) {
    ResourceList announced;
    Holdings().ResourceAddedEvt.Add([&](Ref<InstanceResource> resource, int64_t) { announced.push_back(resource); });
    TakeSnapshot(R"("Items":{"1":200,"2":9},"Pets":{"101":{"Level":1}})");
    const auto gold = Holdings().ItemInventory().GetResourceByTypeId(ItemType::Gold);
    const auto pet = Pets().GetPet(101);

    announced.clear();
    // The key "gold" is not a number and is skipped. Item 2 is missing and keeps its 9, gold is
    // set to 40 and not raised by it, and pet 101 changes silently because it was held before.
    TakeSnapshot(R"("Items":{"gold":1,"1":40},"Pets":{"101":{"Level":2},"102":{"Level":1}})");
    EXPECT_EQ(Tell(announced), "1:1:40|2:102:1");
    EXPECT_EQ(gold->Quantity(), 40);
    EXPECT_EQ(Holdings().GetItemQuantity(ItemType::Gem), 9);
    // The pointers taken before the second snapshot show the new values, so held objects are
    // updated in place and views may keep them.
    EXPECT_EQ(pet->CurrentLevel(), 2);

    Machines().SetIsAutoMode(true);
    Holdings().Clear();
    EXPECT_EQ(Holdings().GetItemQuantity(ItemType::Gold), 0);
    EXPECT_TRUE(Pets().GetAll().empty());
    EXPECT_FALSE(Machines().IsAutoMode());
}

TEST_F(HoldingsTest, CostsAreComparedIn64Bits) {
    // This quantity does not fit into 32 bits; cut down it would be 705032704, and the first check
    // below would fail.
    TakeSnapshot(R"("Items":{"1":5000000000},"AvatarIds":[4])");
    const auto gold = [](int64_t quantity) { return InstanceResourceFactory::Create(ResourceType::Item, 1, quantity); };
    EXPECT_TRUE(Holdings().HasSufficientResource(gold(5'000'000'000)));
    EXPECT_FALSE(Holdings().HasSufficientResource(gold(5'000'000'001)));
    // For an avatar it only matters that it is owned, so the 99 has no effect.
    EXPECT_TRUE(Holdings().HasSufficientResource(ResourceType::Avatar, 4, 99));
    // A list is covered only if all of its entries are: there is enough gold, but the second
    // resource is not held.
    EXPECT_FALSE(Holdings().HasSufficientResource(InstanceResourceFactory::ParseResources("1:1:1|9:1001:1")));
}

TEST_F(HoldingsTest, ThePlayerMergesPartialSnapshots) {
    const auto player = InstancePlayer::Current();
    int freeRollsSeen = 0;
    // The sum grows with each announcement. It stays at 3 because the second snapshot carries no
    // free rolls and so announces none.
    Machines().FreeRollUpdatedEvt.Add([&] { freeRollsSeen += player->FreeRolls(); });
    TakeSnapshot(R"("FreeRolls":3,"AvatarIds":[2,1],"PetCatchPities":{"1":0.1,"2":0.2},"Settings":{"a":"7","b":"x"})");
    TakeSnapshot(R"("AvatarIds":[3,1],"PetCatchPities":{"2":0.5})");

    EXPECT_EQ(freeRollsSeen, 3);
    // Ids are joined to those known, without duplicates and with new ones at the end. The pities
    // are replaced as a whole, so the one for key 1 falls back to 0.
    EXPECT_EQ(player->AvatarIds().Values(), (std::vector{2, 1, 3}));
    EXPECT_EQ(player->GetPetCatchPity(1), 0);
    EXPECT_EQ(player->GetPetCatchPity(2), 0.5f);
    EXPECT_EQ(player->GetSetting("a", 1), 7);
    EXPECT_EQ(player->GetSetting("c", 1), 1);
    // A missing setting gives the default, but one that is there and cannot be read as a number
    // throws.
    EXPECT_THROW(player->GetSetting("b", 1), std::invalid_argument);
}

// The free rolls are announced as soon as the counts are in, before the ids, the pities and the VIP claims.
TEST_F(HoldingsTest, TheFreeRollsAreAnnouncedOnceTheCountsAreMerged) {
    const auto player = InstancePlayer::Current();
    std::optional<std::pair<int, size_t>> seen;
    // The sizes are recorded inside the callback, because once the snapshot is done the new ids
    // are in and the order could no longer be seen.
    Machines().FreeRollUpdatedEvt.Add([&] { seen = {player->FreeRolls(), player->AvatarIds().Values().size()}; });
    const size_t avatars = player->AvatarIds().Values().size();
    TakeSnapshot(R"("FreeRolls":4,"AvatarIds":[91,92])");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->first, 4);
    EXPECT_EQ(seen->second, avatars);
}

TEST_F(HoldingsTest, SettingsAreStoredAsTheInvariantCultureWritesThemWhateverTheScreenShows) {
    const auto player = InstancePlayer::Current();
    {
        SetNumberCulture({.GroupSeparator = ".", .DecimalSeparator = ","});
        // The culture is shared by the whole process, so the guard restores it when the block
        // ends, also after an exception.
        const ScopeGuard invariant([] { SetNumberCulture({}); });
        player->SetSetting("TotalPlaytimeSeconds", 1234.5, false);
        player->SetSetting("rewarded_views", 1234, false);
        EXPECT_EQ(ToString(0.5), "0,5") << "The screen's culture is back";
    }

    // Written with the screen's separators this would contain a decimal comma and could not be
    // read back as the same number.
    EXPECT_EQ(*player->Settings().Find("TotalPlaytimeSeconds"), "1234.5");
    EXPECT_EQ(player->GetSetting("TotalPlaytimeSeconds", 0.0), 1234.5);
    EXPECT_EQ(*player->Settings().Find("rewarded_views"), "1234");
}

TEST_F(HoldingsTest, OnlyAVisibleMachineBeyondTheHighestCountsAsAnUnlock) {
    const auto highest = [] { return InstancePlayer::Current()->GetSetting("highest_machine_unlocked", 0); };
    TakeSnapshot(R"("Settings":{"highest_machine_unlocked":"3","current_active_machine":"9"},
                    "Gachas":{"1":{"Level":1},"2":{"Level":1},"1000000":{"Level":1}})");
    // Machine 1000000 is owned but not a visible one, so the highest stays at 3.
    EXPECT_EQ(highest(), 3);
    EXPECT_EQ(Machines().ActiveGachaponId(), 2) << "The setting names a machine that is not owned";

    TakeSnapshot(R"("Gachas":{"5":{"Level":1}})");
    EXPECT_EQ(highest(), 5);
    // Machine 5 raises the highest from 3 to 5 without becoming the active one.
    EXPECT_EQ(Machines().CurrentActive()->GachaponId(), 2);
}

TEST_F(HoldingsTest, NoBadEntrySettingOrSubscriberStopsASnapshotHalfWay) {
    // The subscriber throws on each announcement, and the merge has to carry on past it.
    Holdings().ResourceAddedEvt.Add([] { throw std::runtime_error("A broken view"); });
    TakeSnapshot(R"("Settings":{"highest_vip_level":"x","highest_machine_unlocked":"","current_active_machine":"1e99"},
        "Items":{"1":5,"2":6}, "Gachas":{"77":{"Level":1},"2":{"Level":99},"1":{"Level":1}},
        "Pets":{"987654":{"Level":1},"102":{"Level":0},"101":{"Level":1}}, "FusionPets":{"x":{"Stars":1}})");

    EXPECT_EQ(_log.TakeErrors().size(), 4);
    EXPECT_EQ(Holdings().GetItemQuantity(ItemType::Gem), 6);
    // Machine 77 is unknown and machine 2 has a level of 99, so only machine 1 is left and becomes
    // the active one. In the same way only pet 101 remains.
    EXPECT_EQ(Machines().GetAll().size(), 1);
    EXPECT_EQ(Machines().CurrentActive()->GachaponId(), 1);
    EXPECT_EQ(Pets().GetAll().size(), 1);
    EXPECT_TRUE(Holdings().PetFusionInventory().GetAll().empty());
}

/// Replaces a few of the text's numbers, keys included, with awkward ones.
std::string Mutate(std::string text, Random& random) {
    constexpr char kDigits[] = "-0123456789";
    const std::vector<std::string> numbers = {"0", "-1", "2", "6", "99", "2147483647", "-2147483648"};
    for (int i = random.Range(1, 5); i > 0; --i) {
        // The search begins at a random place and takes the next digit or minus sign; past the
        // last number there is none and this turn is skipped.
        const size_t digit = text.find_first_of(kDigits, random.Range(0, static_cast<int>(text.size())));
        if (digit == std::string::npos) continue;
        // Goes back to the start of the number, so a hit on the 0 of 70 still replaces the whole
        // 70. If the text begins with the number, npos + 1 wraps to 0, which is the right start.
        const size_t start = text.find_last_not_of(kDigits, digit) + 1;
        text.replace(start, text.find_first_not_of(kDigits, digit) - start, random.Pick(numbers));
    }
    return text;
}

// The results are thrown away, since the calls only have to return without throwing.
void ReadEverythingHeld(ZorvalaResourceManager& holdings) {
    for (const auto& item : holdings.ItemInventory().GetAll()) item->Name(), item->ResourceCap();
    for (const auto& pet : holdings.PetInventory().GetAll()) {
        pet->GetCombatPower(), pet->GetAllSkills(), pet->GetAllUpgradableCosts(), pet->ReviveCost(), pet->IsNew();
    }
    for (const auto& pet : holdings.PetFusionInventory().GetAll()) {
        pet->GetCombatPower(), pet->GetAllSkills(), pet->Rarity(), pet->Element();
    }
    for (const auto& machine : holdings.GachaponInventory().GetAll()) {
        machine->CanLevelUp(), machine->UpgradeAndRepairCost(), machine->IsPityPull(), machine->GetPetDropRate();
    }
    holdings.GachaponInventory().CanFightBoss();
}

TEST_F(HoldingsTest, WhateverAMutatedSnapshotLeavesHeldCanBeRead) {
    const std::string snapshot =
        R"("LifePoints":2,"TotalPetStars":80,"Items":{"1":5,"4":7,"13":70},"PetShards":{"101":3},
        "Gachas":{"1":{"Level":6,"PullCount":3},"2":{"Level":1}},"Pets":{"101":{"Level":2,"Stars":1},"6":{"Level":6}},
        "FusionPets":{"a":{"Stars":2,"PetFusionData":{"Props":{"6":{"SlotId":6,"TypeId":1,"Tier":1},
            "5":{"SlotId":5,"TypeId":3,"Tier":1},"1":{"SlotId":1,"TypeId":2,"Tier":3}}}}})";
    // A fixed seed gives the same thousand texts on every run, so a failure can be repeated.
    Random random(6);
    for (int round = 0; round < 1000; ++round) {
        const std::string mutated = Mutate(snapshot, random);
        // Between clearings ten mutated snapshots pile up, which also tests merging into a state
        // that is already odd.
        if (round % 10 == 0) Holdings().Clear();
        ASSERT_NO_THROW(TakeSnapshot(mutated)) << mutated;
        ASSERT_NO_THROW(ReadEverythingHeld(Holdings())) << mutated;
    }
}

TEST_F(HoldingsTest, ARefillTimerAsksOnceAndNotWhileItsItemIsFull) {
    auto& timers = ItemRegenerationManager::Instance();
    Await(timers.Init());
    // Moves the server clock, lets the timers look at it and gives a request two frames to go out.
    // The result is the number of requests so far, not those of this step.
    const auto passTo = [&](int second) {
        DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 1, 1, 0, 0, second));
        timers.SlowUpdate();
        Frames(2);
        return RequestsTo("/GameUser/self");
    };
    // -1 stands for an item without a running timer.
    EXPECT_EQ(timers.GetItemRegenerationByItemId(4)->GetNextDuration(), -1);

    TakeSnapshot(R"("TotalPetStars":76,"Items":{"4":59},"ItemsRegens":{"x":"2025-01-01","4":"2025-01-01T00:00:05Z"})");
    // At exactly the refill time nothing is asked yet; one second later the request goes out, and
    // second 7 does not repeat it.
    EXPECT_EQ(passTo(5), 0);
    EXPECT_EQ(passTo(6), 1) << "59 is below the cap of 50 and a milestone's 10";
    EXPECT_EQ(passTo(7), 1);

    // The item now stands at its cap of 50 + 10 = 60, so this refill time is not to be acted on.
    TakeSnapshot(R"("Items":{"4":60},"ItemsRegens":{"4":"2025-01-01T00:00:10Z"})");
    EXPECT_EQ(passTo(8), 1);
    TakeSnapshot(R"("Items":{"4":1})");
    // Second 11 lies past the refill time and the item is down to 1, yet the time that came while
    // it was full does not lead to a request.
    EXPECT_EQ(passTo(11), 1);
}

}  // namespace
}  // namespace Zorvala
