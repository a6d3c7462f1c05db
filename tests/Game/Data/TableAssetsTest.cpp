/*
 * Checks that table rows load the sprites, sprite libraries, sounds and scenery that their columns
 * name. Each loader hands the asset to a callback and returns an optional task, which is empty
 * when nothing had to be loaded. The callback runs before the loader returns, so the tests read
 * the result at once, without waiting for frames. Whether a second load gives the same object
 * depends on what still holds the first.
 */
#include "Game/Data/TableAssets.h"

#include <gtest/gtest.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/SpriteLibrary.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DItem.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DRaid.h"
#include "Schema/Tables/DStage.h"
#include "Schema/TestDatabase.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class TableAssetsTest : public GameTest {
protected:
    // Cells are cleared in the tests, so the tables are loaded afresh for whichever test comes
    // next.
    void TearDown() override {
        LoadTestDatabase();
        GameTest::TearDown();
    }
};

TEST_F(TableAssetsTest, ARowHandsOverItsAssetAtOnceAndGivesAHandleOnlyWhenItHadToLoadIt) {
    const auto rows = DItem::All();
    // An icon already loaded would give no handle, so the test needs a row whose icon has an
    // address but is not loaded yet.
    const auto unheld = std::ranges::find_if(rows, [](const DItem* row) {
        return !row->GetSIcon96AssetAddress().empty() && !World::Get<Assets>().IsLoaded(row->GetSIcon96AssetAddress());
    });
    ASSERT_NE(unheld, rows.end());
    const DItem* item = *unheld;

    Ref<Sprite> first, again;
    const std::optional<Task<>> load = item->LoadSIcon96Async([&](Ref<Sprite> icon) { first = std::move(icon); });
    ASSERT_TRUE(first);
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->IsDone());
    // The sprite is still held by first, so it is handed over again and there is no task to
    // return.
    EXPECT_FALSE(item->LoadSIcon96Async([&](Ref<Sprite> icon) { again = std::move(icon); }));
    EXPECT_EQ(again, first);

    Ref<SpriteLibrary> library;
    DPet::FindEntity()->LoadSSpriteLibraryAsync([&](Ref<SpriteLibrary> loaded) { library = std::move(loaded); });
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Address, DPet::FindEntity()->GetSSpriteLibraryAssetAddress());

    // Without an address nothing is loaded and nothing is called.
    Database::SetValue(item, DItem::Names::SIcon96, std::string());
    bool called = false;
    EXPECT_FALSE(item->LoadSIcon96Async([&](const Ref<Sprite>&) { called = true; }));
    EXPECT_FALSE(called);
}

// Nothing holds a sound between loads, so each load decodes a clip of its own and gives a handle.
TEST_F(TableAssetsTest, ASpeciesCryIsLoadedThroughItsRow) {
    const DPet* pet = DPet::FindEntity();
    Ref<SoundClip> first, again;
    const std::optional<Task<>> load = pet->LoadSAudioAsync([&](Ref<SoundClip> cry) { first = std::move(cry); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Address(), pet->GetSAudioAssetAddress());
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(pet->LoadSAudioAsync([&](Ref<SoundClip> cry) { again = std::move(cry); }));
    EXPECT_NE(again, first);

    // With the address cleared, the row returns no task and leaves the callback alone, as it does
    // for icons.
    Database::SetValue(pet, DPet::Names::SAudio, std::string());
    bool called = false;
    EXPECT_FALSE(pet->LoadSAudioAsync([&](const Ref<SoundClip>&) { called = true; }));
    EXPECT_FALSE(called);
}

// A battle's sky is a material and its scenery a template: each row hands over what its two columns name.
TEST_F(TableAssetsTest, AStagesAndARaidsSkyAndSceneryLoadThroughTheirRows) {
    // Generic, because both row types offer loaders of the same names. A failed ASSERT leaves only
    // this lambda, so the other row is still checked.
    const auto check = [](const auto* row) {
        ASSERT_TRUE(row);
        Ref<Sprite> sky;
        row->LoadSSkyboxAsync([&](Ref<Sprite> loaded) { sky = std::move(loaded); });
        EXPECT_EQ(sky, World::Get<Assets>().LoadSprite(row->GetSSkyboxAssetAddress()));

        Ref<NodeTemplate> scenery;
        const std::optional<Task<>> load =
            row->LoadSEnvironmentAsync([&](Ref<NodeTemplate> loaded) { scenery = std::move(loaded); });
        ASSERT_TRUE(load);
        EXPECT_TRUE(load->IsDone());
        ASSERT_TRUE(scenery);
        // A template can be built repeatedly. Each build is a separate node that the caller has to
        // destroy.
        const Ref<Node> first = scenery->Instantiate(), second = scenery->Instantiate();
        EXPECT_NE(first, second) << "each build is a copy of its own";
        first->Destroy();
        second->Destroy();
    };
    check(DStage::FindEntity());
    check(DRaid::FindEntity());
}

}  // namespace
}  // namespace Zorvala
