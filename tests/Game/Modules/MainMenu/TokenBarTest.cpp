#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Ui/ProgressBar.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using TokenBarTest = GameTest;

// The lobby's counter under the roll button fills towards the cap, as the first roll's tutorial shows it.
TEST_F(TokenBarTest, FillsWithTheTokensAgainstTheirCap) {
    const auto bar = MainCanvas()->MainMenuView->GetNode()->Find("tokens")->GetComponentInChildren<ProgressBar>();
    ASSERT_TRUE(bar);
    struct Case {
        int64_t Tokens;
        float Fill;
    };
    // The seasoned account's tokens regenerate up to 80.
    for (const Case& each : {Case{20, 0.25f}, Case{0, 0}, Case{80, 1}, Case{140, 1}}) {
        Stage(game,
              [&](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::GachaponToken, each.Tokens); });
        game.Frames(2);
        EXPECT_FLOAT_EQ(bar->Value(), each.Fill) << each.Tokens;
    }
}

}  // namespace
}  // namespace Zorvala
