#include "Game/Core/PageShortcuts.h"
#include "Game/Modules/GoogleAiStudio/PictureFusion.h"
#include "Support/GameTest.h"

namespace Zorvala {

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, ShortcutsOpenTheirPagesWithoutErrors) {
    using namespace PageShortcuts;
    constexpr auto kTitle = CollectResourceTitleType::Get;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"PageFullscreenRobotDialogue", [] { ShowRobotFullScreenDialogue(); }},
        {"PageBattleCatchRetry", [] { ShowPetCatchRetry(1); }},
        {"PageResourceSelection", [] { TestResourceSelection(); }},
        {"PageEvent", TestEventPage},
        {"PageCollectPet", TestCollectFusionPet},
        {"PageCollectMultiplePet", TestCollectMultiplePet},
        {"PageCollectResource", [] { TestCollectResource4(kTitle); }},
        {"PageCollectResource", [] { TestCollectFrameEmblemBgAvatar(kTitle); }},
        {"PageCollectResourceQuick", TestCollectResourceQuick},
    };
    for (const auto& [page, open] : cases) {
        open();
        game.Until(page, [&] { return game.IsOpen(page); });
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.WaitUntilGone(page);
    }
}

TEST_F(DeveloperToolsTest, FusionReadsFencedAnswersAndRefusesUnusableOnes) {
    EXPECT_EQ(JSONHelper::RemoveMarkdownCodeBlocks(" ```json\n[1]\n``` "), "[1]");
    EXPECT_EQ(JSONHelper::RemoveMarkdownCodeBlocks(" [1] "), "[1]");
    EXPECT_NE(PictureFusion::Prompt().find(R"('[{\'categoryId\':1,\'category\':\'Color\',)"), std::string::npos);

    EXPECT_ANY_THROW(PictureFusion::ReadOptions({}));
    EXPECT_ANY_THROW(PictureFusion::Assemble(1, {}));
    EXPECT_ANY_THROW(PictureFusion::Assemble(1, {{1, "red"}, {1, "blue"}}));
}

}  // namespace Zorvala
