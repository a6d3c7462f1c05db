#include "Engine/Scene/Scenes.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/GoogleAiStudio/GoogleAiStudio.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/UiAnimation/AnimationGroup.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using PageLobbyTest = GameTest;

TEST_F(PageLobbyTest, ThePagesTransitWaitsForTheTopBar) {
    const Ref<Node> lobby = PageManager::Find<PageLobby>()->GetNode();
    const auto group = lobby->Find("transition")->GetComponent<AnimationGroup>();
    ASSERT_TRUE(group);
    ASSERT_FALSE(group->Animations().empty());
    EXPECT_EQ(group->Animations().front(), lobby->Find("topBar")->GetComponent<BaseAnimation>());
}

TEST_F(PageLobbyTest, TheLobbyAsksForTheGenerativeServiceAsItIsMade) {
    EXPECT_TRUE(World::Get<Scenes>().FindFirst<GoogleAiStudio>());
}

}  // namespace
}  // namespace Zorvala
