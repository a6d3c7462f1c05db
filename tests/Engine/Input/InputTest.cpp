/*
 * Sends touches to small XML layouts and checks which node answers. Points are given in canvas
 * units with the origin in the middle and Y upwards. Open builds the layout, then Press, MoveTo,
 * Drag and Release play the finger, and the tests read clicks, scroll offsets or swipe angles.
 */
#include "Engine/Input/HitTest.h"
#include "Engine/Input/SwipeArea.h"
#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/ScrollView.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

class InputTest : public TouchTest {
protected:
    void CountClicksOf(std::string_view id) {
        Get<Clickable>(id)->ClickedEvt.Add([this] { ++_clicks; });
    }

    int _clicks = 0;
};

TEST_F(InputTest, ATouchLandsOnTheFrontmostSolidNode) {
    // Later nodes lie in front, and "back" fills the canvas behind them, so a touch that a node
    // refuses falls through to it.
    Open(R"(
        <Image id="back" color="#000" anchor="fill"/>
        <Clip pos="-300 0" size="100"><Image id="clipped" color="#000" size="300"/></Clip>
        <CanvasGroup blocksRaycasts="false"><Clickable size="100"/></CanvasGroup>
        <Image color="#000" pos="300 0" size="100" raycast="false"/>
        <Clickable pos="0 300" size="100" active="false"/>
        <Clickable id="turned" pos="0 -300" size="300 20" rotation="90"/>
        <Clickable size="100" scale="0"/>)");

    // The clipped image reaches 150 from its centre but its clip only 50, so 100 above it the
    // touch passes. The turned button covers Y from -450 to -150 and only 10 to each side: it is
    // hit at -420, and missed at X 120, where it would lie unturned.
    const std::pair<Vec2, const char*> cases[] = {
        {{-300, 0}, "clipped"}, {{-300, 100}, "back"}, {{0, 0}, "back"},      {{300, 0}, "back"},
        {{0, 300}, "back"},     {{0, -420}, "turned"}, {{120, -300}, "back"},
    };
    for (const auto& [point, id] : cases) {
        EXPECT_EQ(HitTest(Canvas::WorldToScreen(point))->Name(), id) << point.X << " " << point.Y;
    }
}

TEST_F(InputTest, AClickNeedsItsReleaseOnTheSameUncoveredButton) {
    Open(R"(<Clickable id="button" size="200"><Image color="#000" size="50"/></Clickable>
            <Image id="cover" color="#000" anchor="fill" active="false"/>)");
    CountClicksOf("button");

    // The press lands on the child image and the release beside it, but both are within the
    // button's 100 from the centre, so it is one click.
    Press({0, 0});
    Release({90, 0});
    EXPECT_EQ(_clicks, 1);

    // Three presses that must not click: one released outside, one cancelled, and one whose button
    // gets covered before the release.
    Press({0, 0});
    Release({300, 0});
    Press({0, 0});
    Send({InputEvent::Kind::PointerCancel});
    Release({0, 0});
    Press({0, 0});
    NodeOf("cover")->SetActive(true);
    Release({0, 0});
    EXPECT_EQ(_clicks, 1);
}

TEST_F(InputTest, AButtonMayBeDestroyedUnderTheFinger) {
    Open(R"(<Clickable id="button" size="200"/>)");
    CountClicksOf("button");
    Press({0, 0});
    // The move and the release that follow have lost their target and must do nothing.
    NodeOf("button")->Destroy();
    MoveTo({50, 0});
    Release({50, 0});
    EXPECT_EQ(_clicks, 0);
}

TEST_F(InputTest, ADragGoesToTheScrollViewOfItsDirectionAndCancelsTheClick) {
    Open(R"(<ScrollView id="down" size="600"><Node size="600 2000">
              <ScrollView id="across" horizontal="true" anchor="top" size="600">
                <Clickable id="button" size="2000 600"/>
              </ScrollView>
            </Node></ScrollView>)");
    CountClicksOf("button");

    Press({0, 0});
    // So short a move is still a click and not a drag.
    Release({5, 5});
    EXPECT_EQ(_clicks, 1);

    // Mostly vertical, so the outer view takes the drag although the inner one lies nearer under
    // the finger.
    Drag({0, 0}, {10, 200});
    Seconds(1);
    Release({10, 200});
    // The content follows the finger by the full 200: the distance needed to recognise the drag is
    // not lost.
    EXPECT_FLOAT_EQ(Get<ScrollView>("down")->Offset(), 200);
    EXPECT_EQ(Get<ScrollView>("across")->Offset(), 0);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(InputTest, ASwipeReportsItsAngle) {
    Open(R"(<SwipeArea id="area" anchor="fill"/>)");
    std::vector<float> angles;
    Get<SwipeArea>("area")->SwipedEvt.Add([&](Swipe swipe) { angles.push_back(swipe.Angle); });
    for (const Vec2 end : {Vec2{200, 200}, Vec2{0, 40}, Vec2{0, -300}}) {
        Drag({0, 0}, end);
        Release(end);
    }
    // Angles run counterclockwise from the right, from 0 to 360, so straight down is 270 and not
    // -90. The swipe of 40 is too short to be reported.
    EXPECT_EQ(angles, (std::vector<float>{45, 270}));
}

}  // namespace
}  // namespace Zorvala
