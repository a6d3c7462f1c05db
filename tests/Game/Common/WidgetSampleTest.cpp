/*
 * Builds the widget sample from layout text in an offscreen window, once for each of three window
 * heights, and checks that the listed controls lie inside the canvas and can be reached by a
 * press. Control states are set first, one frame is run, and only then are rectangles and press
 * targets read.
 */
#include <cstdlib>

#include "Base/Format.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Platform/Window/Display.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

/// The parameter is the window's height, at a width of 720. ZORVALA_SHOTS names a folder to keep pictures in.
class WidgetSampleTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void KeepShot(std::string_view name) {
        // An unset variable gives null and no picture is written; otherwise a height of 1280 and
        // the name top give widgets-1280-top.png in that folder.
        const char* folder = std::getenv("ZORVALA_SHOTS");
        if (folder) World::Get<Display>().SaveShot(Format("{0}/widgets-{1}-{2}.png", folder, GetParam(), name));
    }
};

TEST_P(WidgetSampleTest, FitsTheScreenWithItsButtonsInReach) {
    Display::Install({.Width = 720, .Height = GetParam(), .Offscreen = true});
    const Ref<Node> canvas = World::Get<Layouts>().InstantiateText("<Canvas><WidgetSample/></Canvas>");
    canvas->Find("disabled")->GetComponent<ZorvalaButton>()->SetDisabled(true);
    canvas->Find("pressed")->GetComponent<Clickable>()->OnPointerDown({});
    canvas->Find("password")->GetComponent<TextInput>()->Focus();
    Frames(1);
    KeepShot("top");

    for (const char* id : {"shop", "disabled", "light", "close", "password"}) {
        const Rect area = canvas->Find(id)->WorldRect();
        EXPECT_TRUE(canvas->WorldRect().Contains(area.Min) && canvas->WorldRect().Contains(area.Max)) << id;
        // Another control lying over the centre would be returned instead of this one. The
        // disabled button has to be found too.
        EXPECT_EQ(PressTargetAt(Canvas::WorldToScreen(area.Center())), canvas->Find(id)) << id;
    }

    canvas->Find("scroll")->GetComponent<ScrollView>()->SetNormalizedPosition(0);
    Frames(1);
    KeepShot("bottom");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WidgetSampleTest, testing::Values(1280, 1600, 960));

}  // namespace
}  // namespace Zorvala
