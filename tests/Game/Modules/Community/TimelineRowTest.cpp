/*
 * Builds a timeline row from inline markup once per test and passes it mini-game records through
 * Show, then reads the description text and the kind icon back from the nodes. The same row takes
 * several records in a test, so the checks also cover what an earlier record leaves behind.
 */
#include "Engine/Layout/Layouts.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Modules/Community/Lists/TimelineListView.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class TimelineRowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _row = World::Get<Layouts>()
                   .InstantiateText(R"(<TimelineListItemView avatar="#visitor" nameLabel="#who" descLabel="#what"
                                         timeStamp="#when" typeIcon="#kind"
                                         typeSprites="icon_minigame_5 icon_minigame_6">
                                         <AvatarView id="visitor" size="128"/>
                                         <Text id="who"/>
                                         <Text id="what" text="before"/>
                                         <Text id="when"/>
                                         <Image id="kind" size="7 7"/>
                                       </TimelineListItemView>)",
                                    MainCanvas()->GetNode())
                   ->GetComponent<TimelineListItemView>();
    }

    void TearDown() override {
        // The row is let go before the base fixture tears down, so the fixture holds no reference
        // to it during that step.
        _row = nullptr;
        GameTest::TearDown();
    }

    std::string Description() const { return _row->GetNode()->Find("what")->GetComponent<Text>()->Value(); }
    Ref<Image> Kind() const { return _row->GetNode()->Find("kind")->GetComponent<Image>(); }
    void Show(int miniGameId, int gold) const {
        _row->UpdateViews(0, MakeRef<InstanceMiniGame>(SMiniGame{.MiniGameId = miniGameId, .TotalGold = gold}));
    }

    Ref<TimelineListItemView> _row;
};

TEST_F(TimelineRowTest, AnOtherKindOfGameLeavesTheDescriptionAndTheKindIconTakesItsSpritesSize) {
    // Game 4001 is neither an attack nor a steal here, so the markup's own text has to survive and
    // the icon stays without a picture.
    Show(4001, 0);
    EXPECT_EQ(Description(), "before");
    EXPECT_FALSE(Kind()->Sprite());

    Show(2000, 1500);
    EXPECT_EQ(Description(), "Stole 1,500 gold from you!");
    ASSERT_TRUE(Kind()->Sprite());
    // The markup gives the icon a size of 7 by 7, so a match with the sprite's size shows that the
    // row resized the node.
    EXPECT_EQ(Kind()->GetNode()->Size(), Kind()->Sprite()->Size);
}

TEST_F(TimelineRowTest, AnAttackTakesTheFirstKindPictureAndAStealTheSecond) {
    const auto kindShown = [this](int miniGameId) {
        Show(miniGameId, 100);
        return Kind()->Sprite() ? Kind()->Sprite()->Address : "";
    };
    EXPECT_EQ(kindShown(1000), "icon_minigame_5");
    EXPECT_EQ(kindShown(2000), "icon_minigame_6");
    // The row still shows the steal picture from the line before, so this also proves that an
    // unmatched game clears the old sprite.
    EXPECT_EQ(kindShown(4001), "");
}

}  // namespace
}  // namespace Zorvala
