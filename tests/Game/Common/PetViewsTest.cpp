/*
 * Checks the widgets that show pets, machines and achievement categories through what ends up on
 * screen: sprites, texts, colours and active nodes. Each test puts a widget beneath the main
 * canvas, from a named layout or from one written inline, gives it data and lets frames pass
 * through `game` before it looks. Pets come from the factory when a test needs a certain state,
 * and from the inventories when the widget must follow changes. Several tests give one widget a
 * series of values, so what an earlier value left behind would show up in a later check.
 */
#include <set>

#include "Engine/Audio/Audio.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetAlbumInfoView.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Pets/PetUpgradeView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/AchievementCategoryIconView.h"
#include "Game/Common/Views/GachaponActionView.h"
#include "Game/Common/Views/PetGridListItemView.h"
#include "Game/Common/Views/PetUiSpriteLibraryView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Achievement/AchievementCategoryGroup.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetAlbum.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

// Static helpers that keep no state of their own, so a test can call them in any order.
class PetViewsTest : public GameTest {
protected:
    // The widget becomes a child of the main canvas and stays there when the returned reference
    // goes. A test that shows two widgets in a loop therefore has both on the canvas, and must
    // search from the widget's own node.
    template <class T>
    static Ref<T> Show(const std::string& widget) {
        return Instantiate<T>("Widget/" + widget, MainCanvas()->GetNode());
    }
    // Both halves are needed: an enabled image may have no sprite yet, and a disabled one may
    // still hold its last sprite.
    static bool IsShown(const Ref<Image>& image) { return image->IsRunning() && image->Sprite(); }
    // Asks the hierarchy, so a part counts as hidden when a parent of it is switched off. The part
    // must exist in the layout, because the result of the search is used without a check.
    static bool IsShown(const Ref<Component>& view, const char* part) {
        return view->GetNode()->Find(part)->IsActiveInHierarchy();
    }
    // Builds pet 101 from a user record, which makes it an owned pet. The factory call without a
    // record gives the same species as one the player does not have.
    static Ref<InstancePet> Owned(int level, bool isAlive) {
        return InstanceResourceFactory::CreatePet(101, SUserPet{.Level = level, .IsAlive = isAlive});
    }
    static Ref<InstanceGachapon> Machine() { return GachaponInventory::Instance().CurrentActive(); }
};

// Goes from pet to fused pet and back on one view, since each kind has its own image and every
// swap has to hide the one and show the other.
TEST_F(PetViewsTest, APetMovesAndStaysVisibleWhenSwappedWithAFusedOne) {
    const auto view = Show<PetViewUi>("PetViewUi");
    const Ref<Image> fusedBody = view->GetNode()->GetComponentInChildren<PetFusionViewUi>(true)->PetBodyImage();
    view->SetPet(101);
    const std::string firstFrame = view->PetImage()->Sprite()->Address;
    // The sprite's address serves as the name of the animation frame, so a changed address proves
    // that the pet moves.
    game.Until("another frame", [&] { return view->PetImage()->Sprite()->Address != firstFrame; }, 2);

    view->SetPet(ZorvalaResourceManager::Instance().PetFusionInventory().GetAll().front());
    EXPECT_TRUE(IsShown(fusedBody));
    EXPECT_FALSE(IsShown(view->PetImage()));

    view->SetPet(101);
    EXPECT_FALSE(IsShown(fusedBody));
    EXPECT_TRUE(IsShown(view->PetImage()));
}

TEST_F(PetViewsTest, APetCriesOnceAndAFusedOneStaysSilent) {
    const auto view = Show<PetViewUi>("PetViewUi");
    // A reference to the live history, so later reads of its size include new sounds. The size
    // before is copied, to have something to compare with.
    const std::deque<std::string>& played = World::Get<Audio>().History();
    const size_t before = played.size();
    view->SetPet(101);
    game.Await(view->PlayPetSfx());
    ASSERT_EQ(played.size(), before + 1);
    EXPECT_EQ(played.back(), DPet::GetEntityByKeyPetId(101)->GetSAudioAssetAddress());

    view->SetPet(ZorvalaResourceManager::Instance().PetFusionInventory().GetAll().front());
    // The task is already done when the call returns, so nothing has to be awaited before the
    // history is checked for an unchanged size.
    EXPECT_TRUE(view->PlayPetSfx().IsDone());
    EXPECT_EQ(played.size(), before + 1);
}

/// Speakers whose sounds play until they are stopped, and that count how many play at once.
class EndlessSpeakers : public AudioDevice {
public:
    // The count is shared by the test, the device, its samples and their playbacks, so a playback
    // that outlives the others still has a valid number to lower.
    explicit EndlessSpeakers(std::shared_ptr<int> playing) : _playing(std::move(playing)) {}
    std::unique_ptr<Sample> Load(std::string, bool) override { return std::make_unique<Endless>(_playing); }

private:
    // Counts itself by its lifetime: it adds one when made and takes one off when destroyed. The
    // count is thus the number of playbacks somebody still owns.
    struct Playing : Playback {
        explicit Playing(std::shared_ptr<int> count) : Count(std::move(count)) { ++*Count; }
        ~Playing() override { --*Count; }
        void SetVolume(float) override {}
        // Never reports an end, so a sound goes away only when its owner lets go of the playback.
        bool Ended() const override { return false; }
        std::shared_ptr<int> Count;
    };
    // Makes a new playback for each call, so two cries that overlap bring the count to 2.
    struct Endless : Sample {
        explicit Endless(std::shared_ptr<int> count) : Count(std::move(count)) {}
        std::unique_ptr<Playback> Play(float, bool) override { return std::make_unique<Playing>(Count); }
        std::shared_ptr<int> Count;
    };
    std::shared_ptr<int> _playing;
};

// With sounds that never end by themselves, an overlap cannot be hidden by a first cry that
// happened to finish in time. The device is provided before the view exists, so it is in place for
// the first cry.
TEST_F(PetViewsTest, QuickCriesShareThePetsOneVoiceWhichEndsWithTheView) {
    const auto playing = std::make_shared<int>(0);
    World::Provide<AudioDevice>(std::make_unique<EndlessSpeakers>(playing));
    const auto view = Show<PetViewUi>("PetViewUi");
    view->SetPet(101);
    const Task<> first = view->PlayPetSfx();
    game.Until("the first cry", [&] { return *playing == 1; });
    const Task<> second = view->PlayPetSfx();
    // The history shows that the second cry has reached the audio. The count could not tell, as it
    // is meant to be 1 both before and after.
    game.Until("the second cry", [&] { return World::Get<Audio>().History().size() >= 2; });
    game.Frames(2);
    EXPECT_EQ(*playing, 1) << "the cries overlap";
    EXPECT_FALSE(first.IsDone()) << "the first call waits while the voice still cries";

    // Neither call could end by the sound running out, so destroying the view has to release the
    // voice and finish both tasks. Otherwise their callers would wait forever.
    view->GetNode()->Destroy();
    game.Until("both calls to end", [&] { return first.IsDone() && second.IsDone(); });
    EXPECT_EQ(*playing, 0);
}

TEST_F(PetViewsTest, AFusedPetStandsStill) {
    const auto view = Show<PetViewUi>("PetViewUi");
    view->SetPet(ZorvalaResourceManager::Instance().PetFusionInventory().GetAll().front());
    const Ref<Node> fused = view->GetNode()->GetComponentInChildren<PetFusionViewUi>(true)->GetNode();
    const Vec3 scale = fused->Scale();
    // Looks at the scale every third frame for 120 frames, two seconds at 60 a second, so that a
    // slow or brief pulse is caught as well.
    for (int frame = 0; frame < 40; ++frame) {
        game.Frames(3);
        ASSERT_EQ(fused->Scale(), scale) << "frame " << frame * 3;
    }
}

// An empty cell of a pet grid hides the pet's card with all that sits on it, and still takes taps, which the grid
// reports without a model.
TEST_F(PetViewsTest, AnEmptyPetCellHidesItsCardAndStillTakesTaps) {
    for (const char* widget : {"PetGridCell", "CollectionPetCell"}) {
        SCOPED_TRACE(widget);
        const auto cell = Show<PetGridListItemView>(widget);
        const auto pet = Owned(1, true);
        // A weak pet gives the cell a mark to show before it is emptied, so the check below is
        // about a mark left over from the last pet.
        pet->SetIsWeak(true);
        cell->UpdateViews(0, MakeRef<ImageScrollListModel<Ref<InstancePet>>>(pet));
        const Ref<Node> card = cell->GetNode()->Find("card");
        ASSERT_TRUE(card->IsActiveInHierarchy());

        cell->UpdateViews(1, nullptr);
        EXPECT_FALSE(card->IsActiveInHierarchy());
        for (const char* part : {"weak", "strong", "info", "fused"}) {
            // The two layouts need not have the same parts, so one that is not found is skipped.
            if (const Ref<Node> found = cell->GetNode()->Find(part)) EXPECT_FALSE(found->IsActiveInHierarchy()) << part;
        }
        // The card is inactive by now, so this also proves that the selection area does not sit
        // beneath it.
        EXPECT_TRUE(cell->SelectionRect->IsActiveInHierarchy());
        EXPECT_TRUE(cell->Button->Button()->Interactable());
    }
}

TEST_F(PetViewsTest, TheUpgradeCardOffersWhatThePetsStateAllows) {
    // The first pet has no user record: nothing is offered and its picture is grey. At level 1 a
    // living pet can be upgraded and a dead one revived. Level 6 is the maximum, and there it
    // outranks death: the dead pet shows "max" without a revival, yet stays grey.
    const struct {
        Ref<InstancePet> Pet;
        bool Upgrade, Revive, Max, Grey;
    } cases[] = {{InstanceResourceFactory::CreatePet(101), false, false, false, true},
                 {Owned(1, true), true, false, false, false},
                 {Owned(1, false), false, true, false, true},
                 {Owned(6, true), false, false, true, false},
                 {Owned(6, false), false, false, true, true}};
    // One card serves all the cases, so each call has to switch off what the case before switched
    // on.
    const auto card = Show<PetUpgradeView>("PetUpgradeView");
    for (const auto& each : cases) {
        // The distance from the start of the array is the index of the case. It works because the
        // loop takes the cases by reference; a copy would have an unrelated address.
        SCOPED_TRACE(&each - cases);
        card->SetPet(each.Pet, Machine());
        EXPECT_EQ(IsShown(card, "upgrade"), each.Upgrade);
        EXPECT_EQ(IsShown(card, "revive"), each.Revive);
        EXPECT_EQ(IsShown(card, "max"), each.Max);
        EXPECT_EQ(card->GetNode()->Find("picture")->GetComponent<Image>()->Material().GreyscaleBlend == 1, each.Grey);
    }
}

TEST_F(PetViewsTest, ALockedAlbumGreysItsFirstRewardAndLeavesItsRewardRowAsItIs) {
    const auto view = World::Get<Layouts>()
                          .InstantiateText(R"(
        <PetAlbumInfoView desaturateOnLock="true" lock="#shut" resourcePoolView="#row" firstRewardIconView="#first">
          <Node id="shut"/>
          <ResourceRow id="row"/>
          <ResourceIconView id="first"/>
        </PetAlbumInfoView>)",
                                           MainCanvas()->GetNode())
                          ->GetComponent<PetAlbumInfoView>();
    // Takes the first album that names a machine the player does not hold. A machine id of 0 is
    // passed over, as such an album would not be locked by a missing machine.
    const DPetAlbum* locked = DPetAlbum::FindEntity([](const DPetAlbum* row) {
        return row->IUnlockGachaponId() != 0 &&
               !GachaponInventory::Instance().HasSufficientResource(row->IUnlockGachaponId(), 1);
    });
    ASSERT_NE(locked, nullptr);
    view->SetUi(MakeRef<InstancePetAlbum>(locked));

    const auto isGrey = [](const Ref<Node>& icon) {
        return icon->Find("tile")->GetComponent<Image>()->Material().GreyscaleBlend == 1;
    };
    EXPECT_TRUE(IsShown(view, "shut"));
    EXPECT_TRUE(isGrey(view->GetNode()->Find("first")));
    const auto row = view->GetNode()->Find("row")->GetComponentsInChildren<ZorvalaResourceIconView>();
    // Without this an empty row would pass, since the loop after it would check nothing.
    ASSERT_FALSE(row.empty());
    for (const auto& icon : row) EXPECT_FALSE(isGrey(icon->GetNode()));
}

TEST_F(PetViewsTest, AStoppedSpriteLibraryHoldsItsFrameAndACategoryWithoutFramesStillPlacesThePet) {
    const auto view = Show<PetUiSpriteLibraryView>("PetUiSpriteLibraryView");
    const Ref<Image> picture = view->GetNode()->Find("picture")->GetComponent<Image>();
    const auto frame = [&] { return picture->Sprite()->Address; };
    view->SetSpriteAnimation(InstanceResourceFactory::CreatePet(101), "Idle").Forget();
    // Read without waiting, so the call above must have set its first frame before it returned.
    const std::string first = frame();
    game.Until("another frame", [&] { return frame() != first; }, 2);
    const std::string held = frame();
    view->SetPlayAnimation(false);
    game.Seconds(0.5f);
    EXPECT_EQ(frame(), held);

    // Playing is switched on again, so that the stillness checked below comes from the missing
    // frames and not from the stop.
    view->SetPlayAnimation(true);
    const auto other = InstanceResourceFactory::CreatePet(102);
    view->SetSpriteAnimation(other, "NoSuchAnimation").Forget();
    const std::string shown = frame();
    game.Seconds(0.5f);
    EXPECT_EQ(frame(), shown) << "no frames are left to play";
    // The pet is placed even though nothing plays. A centre point of 0.5 and a scale of 2, for
    // example, put the picture at a Y of -0.5 * 100 * 2 = -100. Pet 102 is used so that the
    // placement has to come from the new pet.
    const float scale = other->DPet()->FScale();
    EXPECT_FLOAT_EQ(picture->GetNode()->Scale().X, scale);
    EXPECT_FLOAT_EQ(picture->GetNode()->AnchoredPosition().Y, -other->DPet()->FCenterPoint() * 100 * scale);
}

TEST_F(PetViewsTest, TwoQuickTapsBuyOneLevelAndADisabledCardNone) {
    const auto card = Show<PetUpgradeView>("PetUpgradeView");
    const int petId = Machine()->GetAllPets()[2]->PetId();
    // Fetches the pet from the inventory on each call, so it reads the level after the purchase
    // and not one remembered from before.
    const auto level = [petId] { return PetInventory::Instance().GetPet(petId)->CurrentLevel(); };
    const int before = level();
    card->SetPet(PetInventory::Instance().GetPet(petId), Machine());
    const auto button = card->UpgradeButtonRect()->GetComponent<ZorvalaButton>();

    // No frame passes between the two clicks, so the second arrives before the first can have run
    // its course. If both bought, the level would rise by 2.
    button->ClickAsync();
    button->ClickAsync();
    game.Seconds(2);
    EXPECT_EQ(level(), before + 1);
    EXPECT_EQ(card->GetNode()->Find("level")->Find("label")->GetComponent<Text>()->Value(),
              "Lv. " + std::to_string(before + 1));

    // The same button that just worked is clicked again, so the card's flag is what holds the
    // purchase back.
    card->Disable = true;
    button->ClickAsync();
    game.Seconds(2);
    EXPECT_EQ(level(), before + 1);
}

TEST_F(PetViewsTest, APanelThatFollowsTheInventoriesHearsOnlyOfItsOwnPet) {
    const auto panel = World::Get<Layouts>()
                           .InstantiateText(R"(
        <PetInfoView levelLabel="#level" levelPrefix="Lv. " shardLabel="#shards" autoUpdateLevelLabel="true"
                     autoUpdateShardLabel="true">
          <Label id="level"/>
          <Label id="shards"/>
        </PetInfoView>)",
                                            MainCanvas()->GetNode())
                           ->GetComponent<PetInfoView>();
    const auto text = [&](const char* part) { return panel->GetNode()->Find(part)->GetComponent<Text>()->Value(); };
    const std::vector<Ref<InstancePet>> pets = Machine()->GetAllPets();
    const Ref<InstancePet> shown = pets[2];
    const int level = shown->CurrentLevel();
    const int shardId = shown->DPet()->IShardId();
    const int otherShardId = pets[0]->DPet()->IShardId();
    // If both pets used the same shard, the update for the other one would rightly change this
    // panel's label and the test would prove nothing.
    ASSERT_NE(shardId, otherShardId);
    const std::string shardsBefore = std::to_string(shown->AvailableShardCount()) + "/1";
    game.Await(panel->SetUi(shown));

    // Announces an upgrade of another pet and gives its shard a count of 7. A panel that did not
    // compare ids would redraw or show "7/1".
    PetInventory::Instance().PetUpgradedEvt(pets[0]);
    ZorvalaResourceManager::Instance().UpdatePetShardResponse({{std::to_string(otherShardId), 7}});
    EXPECT_EQ(text("level"), "Lv. " + std::to_string(level));
    EXPECT_EQ(text("shards"), shardsBefore);

    // Now the panel's own pet is upgraded for real, which raises the level by one. The shard count
    // is set after that, so the label reads "3/1" whatever the upgrade did to the count.
    game.Await(PetInventory::Instance().ApiUpgradePet(shown));
    ZorvalaResourceManager::Instance().UpdatePetShardResponse({{std::to_string(shardId), 3}});
    EXPECT_EQ(text("level"), "Lv. " + std::to_string(level + 1));
    EXPECT_EQ(text("shards"), "3/1");
}

TEST_F(PetViewsTest, APanelShowsEachPictureOnceItsLoadHasEnded) {
    const auto panel =
        World::Get<Layouts>()
            .InstantiateText(R"(<PetInfoView icon340="#picture"><VantorImage id="picture"/></PetInfoView>)",
                             MainCanvas()->GetNode())
            ->GetComponent<PetInfoView>();
    const Ref<Image> picture = panel->GetNode()->Find("picture")->GetComponent<VantorImage>()->Image();
    const Ref<InstancePet> pet = Machine()->GetAllPets()[0];
    game.Await(panel->SetUi(pet));
    ASSERT_TRUE(IsShown(picture));

    // Hidden meanwhile, say by a download that failed: the same picture again is shown again.
    picture->SetEnabled(false);
    // A panel that skipped its work because the picture's address had not changed would leave the
    // image disabled.
    game.Await(panel->SetUi(pet));
    EXPECT_TRUE(IsShown(picture));
}

TEST_F(PetViewsTest, APanelLeavesItsCardAsTheLayoutDrewItWhateverThePetsRarity) {
    const auto card = Show<PetInfoView>("PetCard");
    const auto sprites = [&] {
        return std::pair(card->GetComponent<Image>()->Sprite()->Address,
                         card->GetNode()->Find("window")->GetComponent<Image>()->Sprite()->Address);
    };
    // Taken before any pet is set, so this is what the layout itself drew.
    const auto drawn = sprites();
    std::set<Rarity> seen;
    for (const DPet* species : DPet::All()) {
        // Inserting a rarity that is already in the set reports false, so one species of each
        // rarity is tried.
        if (!seen.insert(species->IRarity()).second) continue;
        game.Await(card->SetUi(InstanceResourceFactory::CreatePet(species->IPetId())));
        EXPECT_EQ(sprites(), drawn) << species->IPetId();
    }
    // Fewer than three rarities would say little about whether rarity matters.
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(PetViewsTest, AMachinesButtonTellsTheCurrentOneFromOthers) {
    const auto view = Show<GachaponActionView>("GachaponActionView");
    // Collects the events in the order they come, so one comparison shows that each button raised
    // its own event, and raised it once.
    std::string raised;
    view->CurrentClickedEvt.Add([&] { raised += "current "; });
    view->ChangeClickedEvt.Add([&] { raised += "change "; });

    view->SetUi(Machine());
    game.Tap("CURRENT");
    // A held machine that is not the current one offers the change. The one made by the factory
    // below counts as locked, and the change must then be hidden, though the view has just shown
    // it.
    view->SetUi(GachaponInventory::Instance().GetResourceByTypeId(1));
    game.Tap("CHANGE");
    EXPECT_EQ(raised, "current change ");

    view->SetUi(InstanceResourceFactory::CreateGachapon(10, 1));
    EXPECT_TRUE(game.Sees("LOCKED"));
    EXPECT_FALSE(IsShown(view, "change"));
}

TEST_F(PetViewsTest, ACategoryWithoutAchievementsShowsLevelZero) {
    const auto view = Show<AchievementCategoryIconView>("AchievementCategoryIconView");
    // No achievement is added to the group, so the level has to come out as 0 without any entry to
    // compute it from.
    view->SetUi(MakeRef<AchievementCategoryGroup>(AchievementCategoryGroupKey{.SubCategory = -1}));
    EXPECT_TRUE(game.Sees("Lv. 0"));
    EXPECT_EQ(game.TakeErrors().size(), 1u) << "only its icon is missing";
}

}  // namespace

}  // namespace Zorvala
