/*
 * Drives scroll views, sliders and text fields with simulated touches, wheel turns and keys, then
 * checks their values and the rectangles of their nodes. Each test opens a layout and finds its
 * parts by id. Drag leaves the finger down until Release, so a test can look at held content
 * before it coasts or springs back. Positions are in design units from the middle of the screen,
 * with Y pointing up.
 */
#include "Engine/Ui/Clip.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

using ControlsTest = TouchTest;

constexpr const char* kScrollView =
    R"(<ScrollView id="view" size="600"><Node id="long" size="600 3000"/></ScrollView>)";

TEST_F(ControlsTest, ContentCoastsAfterAFlingAndSpringsBackFromItsEnds) {
    Open(kScrollView);
    const auto view = Get<ScrollView>("view");

    Drag({0, 200}, {0, -200});
    // A normalized position of 1 is the top and 0 the bottom. Pulled beyond the top, the content
    // follows by less than the finger's 400.
    EXPECT_GT(view->NormalizedPosition(), 1);
    EXPECT_GT(view->Offset(), -400);
    Release({0, -200});
    Seconds(1);
    // The content's top is back at the view's top, half of 600 above the middle.
    EXPECT_EQ(RectOf("long").Max.Y, 300);

    Drag({0, -200}, {0, 200});
    Release({0, 200});
    Seconds(4);
    const float rest = view->Offset();
    // The fling carries the content to more than twice the 400 that the finger covered, and it
    // then stays still.
    EXPECT_GT(rest, 800);
    Frames(5);
    EXPECT_EQ(view->Offset(), rest);

    // The shorter content leaves only 700 - 600 = 100 to scroll, so the offset is pulled in at
    // once.
    NodeOf("long")->SetSize({600, 700});
    EXPECT_EQ(view->Offset(), 100);
}

TEST_F(ControlsTest, ContentFadesOnlyAtTheEdgesBeyondWhichThereIsMore) {
    Open(kScrollView);
    const auto view = Get<ScrollView>("view");
    const auto clip = Get<Clip>("view");
    EXPECT_EQ(clip->Fade, (Insets{.Bottom = 72}));

    view->SetOffset(30);
    // A fade is as deep as the content hidden beyond that edge, up to 72, so it grows in smoothly
    // as scrolling starts.
    EXPECT_EQ(clip->Fade, (Insets{.Top = 30, .Bottom = 72}));
    view->SetNormalizedPosition(0);
    EXPECT_EQ(clip->Fade, (Insets{.Top = 72}));

    NodeOf("long")->SetSize({600, 500});
    EXPECT_EQ(clip->Fade, Insets{});
}

TEST_F(ControlsTest, AViewThatFollowsItsContentScrollsOnlyPastItsLongest) {
    Open(R"(<ScrollView id="view" width="600" most="800" least="100"><Node id="long" size="600 300"/></ScrollView>)");
    const auto view = Get<ScrollView>("view");
    EXPECT_EQ(RectOf("view").Height(), 300);
    EXPECT_FALSE(view->AcceptsDrag({0, 1}));

    NodeOf("long")->SetSize({600, 3000});
    EXPECT_EQ(RectOf("view").Height(), 800);
    EXPECT_TRUE(view->AcceptsDrag({0, 1}));
    NodeOf("long")->SetSize({600, 0});
    EXPECT_EQ(RectOf("view").Height(), 100);
}

TEST_F(ControlsTest, AGlideEndsAtItsTargetOrWhenItIsCutShort) {
    Open(kScrollView);
    const auto view = Get<ScrollView>("view");
    // The target is held to the end of the content, 3000 - 600 = 2400.
    Await(view->GlideTo(9999, 0.2f));
    EXPECT_EQ(view->NormalizedPosition(), 0);

    const Task<> interrupted = view->GlideTo(0, 10);
    Send({.Type = InputEvent::Kind::Wheel, .Position = Canvas::WorldToScreen({}), .Wheel = {0, 1}});
    // Checked without running a frame: the wheel ends the glide at once, so whoever awaits it is
    // not left for 10 seconds.
    EXPECT_TRUE(interrupted.IsDone());

    const Task<> orphaned = view->GlideTo(0, 10);
    NodeOf("view")->Destroy();
    Frames(1);
    EXPECT_TRUE(orphaned.IsDone());
}

// Something drawn over the top 60 of the view: a header never rests half under it, however the content got there.
TEST_F(ControlsTest, ContentComesToRestWithAKeptHeaderWholeBelowTheCoveredBand) {
    Open(R"(<ScrollView id="view" size="600" covered="60" keepWhole="head">
              <Node id="long" size="600 3000"><Node id="head" anchor="top-fill" height="72" pos="0 -400"/></Node>
            </ScrollView>)");
    const auto view = Get<ScrollView>("view");
    // The header stands 400 down the content, so at an offset of 340 its top meets the band's lower edge.
    const struct {
        // The header reaches from 400 to 472 down the content. At 460 its last 12 are still inside
        // the view, under the band, so the content goes back to 340; at 480 it has left the view
        // altogether and the offset stands. Only offsets between 340 and 472 are moved.
        float Offset, Rest;
    } cases[] = {{370, 340}, {460, 340}, {341, 340}, {300, 300}, {340, 340}, {480, 480}, {1000, 1000}};
    for (const auto& each : cases) {
        view->SetOffset(each.Offset);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(view->Offset(), each.Rest) << each.Offset;
    }

    view->SetOffset(0);
    Drag({0, -200}, {0, 170});
    Frames(30);
    EXPECT_FLOAT_EQ(view->Offset(), 370) << "held content is left where the finger has it";
    Release({0, 170});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(view->Offset(), 340);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    Open(R"(<Slider id="slider" width="480" max="10"/>)");
    const auto slider = Get<Slider>("slider");
    std::vector<float> values;
    std::vector<float> kept;
    slider->ValueChangedEvt.Add([&](float value) { values.push_back(value); });
    slider->ValueSetEvt.Add([&](float value) { kept.push_back(value); });

    Press({100, 0});
    // The finger is far above the slider by now, yet still drives it, and a position past the end
    // is held to the maximum of 10.
    MoveTo({400, 300});
    Release({500, 300});
    EXPECT_EQ(kept, std::vector<float>{10}) << "once, when the finger lifts";
    Press({500, 0});
    Release({500, 0});
    slider->SetValue(2);
    // A value that is not a number becomes 0, and neither list gains an entry.
    slider->SetValueWithoutNotify(std::nanf(""));
    EXPECT_EQ(values, (std::vector<float>{7.5f, 10, 2}));
    EXPECT_EQ(kept, (std::vector<float>{10, 2})) << "not for a press that moved nothing";
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, AFieldEditsByCharacterWithinItsLimit) {
    Open(R"(<TextField id="field" limit="5"/>)");
    const auto field = Get<TextInput>("field");
    Type("ignored");
    Tap("field");
    // The line break is dropped and Backspace removes the whole €, leaving "aé" with the caret
    // moved between the two. The limit of 5 counts characters, not bytes, so just 1, 2 and 3 still
    // fit.
    Type("aé\n€");
    Hit(Key::Backspace);
    Hit(Key::Left);
    Type("123456");
    EXPECT_EQ(field->Value(), "a123é");

    Hit(Key::Home);
    Hit(Key::Delete);
    field->SetMasked(true);
    EXPECT_EQ(Get<Text>("label")->Value(), "••••");

    // A tap elsewhere takes the focus away, so the x goes nowhere.
    Tap(Vec2{0, 500});
    Type("x");
    EXPECT_EQ(field->Value(), "123é");
}

TEST_F(ControlsTest, AFieldKeepsItsCaretInSightAndNeverReadsMarkup) {
    Open(R"(<TextField id="field" width="300"/>)");
    const std::string typed = "<color=red>a very long line</color>";
    Tap("field");
    Type(typed);
    // The tags count as characters like the rest; read as markup, they would leave a shorter text.
    EXPECT_EQ(Get<Text>("label")->CharacterCount(), std::ssize(typed));
    EXPECT_TRUE(RectOf("field").Contains(RectOf("caret").Center()));
    // The line is wider than the field, so the text has to scroll back for the caret to show at
    // its start.
    Hit(Key::Home);
    EXPECT_TRUE(RectOf("field").Contains(RectOf("caret").Center()));
}

}  // namespace
}  // namespace Zorvala
