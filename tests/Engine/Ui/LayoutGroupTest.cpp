/*
 * Opens small XML layouts and checks the world rectangles that rows, columns, grids and
 * scale-fitting groups give their children. A test that changes a node afterwards lets a frame
 * pass or calls RebuildAll before it reads the new layout. The root is centred on the origin with
 * Y pointing up, so the expected corners are measured from the middle.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Ui/Text.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

using LayoutGroupTest = TouchTest;

TEST_F(LayoutGroupTest, ARowSharesItsSpareRoomAmongFlexibleChildren) {
    Open(R"(<Row size="620 100" padding="10" spacing="20" align="top">
              <Node id="fixed" size="100 40"/>
              <Node size="500" active="false"/>
              <Node id="stretched" anchor="fill"/>
              <Node id="triple" height="20"><With.LayoutItem flex="3"/></Node>
              <Node id="free" size="50"><With.LayoutItem ignore="true"/></Node>
            </Row>)");
    // Padding leaves 600 of the width. The fixed child takes 100 and two gaps take 40; the
    // inactive and the ignored child get neither room nor a gap. The other 460 is split 1 to 3,
    // into 115 and 345.
    EXPECT_EQ(RectOf("fixed"), (Rect{{-300, 0}, {-200, 40}}));
    EXPECT_EQ(RectOf("stretched"), (Rect{{-180, -40}, {-65, 40}}));
    EXPECT_EQ(RectOf("triple"), (Rect{{-45, 20}, {300, 40}}));
    EXPECT_EQ(RectOf("free").Center(), Vec2());
}

TEST_F(LayoutGroupTest, NestedGroupsFollowAWrappingTextWithinTheFrame) {
    Open(R"(<Column id="outer" width="400" fit="height" padding="10">
              <Column anchor="fill-x" fit="height"><Text id="text" text="One" wrap="true" anchor="fill-x"/></Column>
              <Node id="below" size="50"/>
            </Column>)");
    const float oneLine = RectOf("text").Height();

    Get<Text>("text")->SetText("A text that is far too long for one line of this column");
    Frames(1);
    EXPECT_GT(RectOf("text").Height(), 2 * oneLine);
    // The 70 is the lower node's 50 plus the padding of 10 above and below.
    EXPECT_FLOAT_EQ(RectOf("outer").Height(), RectOf("text").Height() + 70);
    EXPECT_FLOAT_EQ(RectOf("below").Max.Y, RectOf("text").Min.Y);
}

TEST_F(LayoutGroupTest, AGroupAtRestLeavesItsChildrenToTheirAnimations) {
    Open(R"(<Row size="300"><Node id="child" size="100"/><Node id="other" size="100"/></Row>)");
    NodeOf("child")->SetAnchoredPosition({0, 77});
    Frames(2);
    EXPECT_EQ(RectOf("child").Center().Y, 77);

    // Losing a sibling gives the row a reason to lay out again, which drops the animated height
    // and centres the one child left.
    NodeOf("other")->SetActive(false);
    LayoutGroup::RebuildAll();
    EXPECT_EQ(RectOf("child").Center(), Vec2());
}

TEST_F(LayoutGroupTest, AGridWrapsAndCentresItsLastRow) {
    Open(R"(<Grid id="grid" width="330" spacing="10" fit="height">
              <For i="1 2 3 4"><Node id="cell$i" size="100"/></For>
            </Grid>)");
    // Three cells need 320 of the 330 and four would need 430, so there are two rows: 2 * 100 +
    // 10.
    EXPECT_EQ(RectOf("grid").Height(), 210);
    EXPECT_EQ(RectOf("cell3").Center(), (Vec2{110, 55}));
    EXPECT_EQ(RectOf("cell4").Center(), (Vec2{0, -55}));
}

TEST_F(LayoutGroupTest, AFittedGroupTakesTheRoomOfItsParentUpToItsLargestScale) {
    Open(R"(<Node id="room" size="900 600">
              <Node id="wide" anchor="bottom" size="300 100"><With.FitScale/></Node>
              <Node id="capped" size="100"><With.FitScale largest="2"/></Node>
            </Node>)");
    // The scale is the smaller of 900/300 and 600/100, so 3. The capped node would have room for 6
    // but stops at 2.
    EXPECT_EQ(RectOf("wide"), (Rect{{-450, -300}, {450, 0}}));
    EXPECT_EQ(RectOf("capped").Width(), 200);

    NodeOf("room")->SetSize({900, 1500});
    NodeOf("room")->SetSize({150, 1500});
    Frames(1);
    // The last size set before the frame counts: 150/300 halves the wide node, and 150/100 stays
    // under the cap of 2.
    EXPECT_EQ(RectOf("wide"), (Rect{{-75, -750}, {75, -700}}));
    EXPECT_EQ(RectOf("capped").Width(), 150);
}

TEST_F(LayoutGroupTest, AFittedGroupThatFillsTheHeightKeepsItsWidthAndMovesItsTopAndFootApart) {
    Open(R"(<Node id="room" size="200 600">
              <Node id="group" size="100">
                <With.FitScale fillHeight="true"/>
                <Node id="top" anchor="top" size="10"/>
                <Node id="foot" anchor="bottom" size="10"/>
              </Node>
            </Node>)");
    // The width allows a scale of 2, which turns the children's 10 into 20, while the height goes
    // on to the room's full 600.
    EXPECT_EQ(RectOf("group"), (Rect{{-100, -300}, {100, 300}}));
    EXPECT_EQ(RectOf("top"), (Rect{{-10, 280}, {10, 300}}));
    EXPECT_EQ(RectOf("foot"), (Rect{{-10, -300}, {10, -280}}));

    // Where the height binds, the group is its own size again.
    NodeOf("room")->SetSize({200, 100});
    Frames(1);
    EXPECT_EQ(RectOf("group"), (Rect{{-50, -50}, {50, 50}}));
}

}  // namespace
}  // namespace Zorvala
