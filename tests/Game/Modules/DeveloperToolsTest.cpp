#include "Game/Core/PageShortcuts.h"
#include "Game/DebugOptions/MachineCheats.h"
#include "Game/Modules/GoogleAiStudio/PictureFusion.h"
#include "Platform/Http/InProcessHttp.h"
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

TEST_F(DeveloperToolsTest, CompletingAMachineEndsWhenLevelUpsAreRefused) {
    int refusals = 0;
    game.Network().Faults = [&](const HttpRequest& request) -> HttpFault {
        if (!request.Url.ends_with("/level") && !request.Url.ends_with("/upgrade")) return {};
        ++refusals;
        return {.Garble = [](HttpResponse& response) { response.Body = R"({"Reason":2})"; }};
    };
    game.Await(MachineCheats::CompleteCurrentMachineAsync());
    game.Network().Faults = {};

    EXPECT_GT(refusals, 0);
    EXPECT_LT(refusals, 12) << "one try for each pet, and one for the machine";
    game.WaitUntilGone("PageGenericDialogue");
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
