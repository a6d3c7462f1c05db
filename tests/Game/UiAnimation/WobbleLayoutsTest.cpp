/*
 * Plays each wobble found in four of the game's layouts and checks its peak and its final scale,
 * so a layout in which a wobble behaves differently fails here.
 */
#include <algorithm>

#include "Engine/Layout/Layouts.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/MainApp.h"
#include "Game/UiAnimation/AnimationUiWobbleScale.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using WobbleLayoutsTest = GameTest;

// The wobble's three scales are its own: every counter and button that wobbles dips, swells to twice its size and
// springs back alike.
TEST_F(WobbleLayoutsTest, EveryWobbleInTheLayoutsSwellsToTwiceItsSize) {
    const Ref<Node> holder = MainApp::Instance().MainUiCanvas()->GetNode();
    for (const char* layout :
         {"Page/PageBattle", "Widget/MainLeftMenuView", "Widget/CollectResourceView", "Widget/EventMilestoneBar"}) {
        const Ref<Node> root = World::Get<Layouts>().Instantiate(layout, holder);
        root->SetActive(true);
        const auto wobbles = root->GetComponentsInChildren<AnimationUiWobbleScale>(true);
        // Without this, a layout that had lost its wobbles would pass with an empty loop.
        EXPECT_FALSE(wobbles.empty()) << layout;
        for (const Ref<AnimationUiWobbleScale>& wobble : wobbles) {
            const Task<> task = wobble->WobbleAsync();
            float most = 0;
            game.Until("the wobble to end", [&] {
                // The scale is sampled as the wait polls, so the exact peak can fall between two
                // samples; hence the tolerance of 0.05 below.
                most = std::max(most, wobble->GetNode()->Scale().X);
                return task.IsDone();
            });
            EXPECT_NEAR(most, 2, 0.05f) << layout << " " << wobble->GetNode()->Name();
            EXPECT_FLOAT_EQ(wobble->GetNode()->Scale().X, 1) << layout << " " << wobble->GetNode()->Name();
        }
        root->Destroy();
    }
}

}  // namespace
}  // namespace Zorvala
