/*
 * Drives the developer shortcuts, debug options and fusion helpers the way a tester would. The
 * page tests run an action, wait for its page by name and close everything before the next one.
 * Others check the option registry, the robot's lines, the end of the machine cheat when the
 * server refuses, and how fusion reads or rejects its input.
 */
#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Core/PageManager.h"
#include "Game/Core/PageShortcuts.h"
#include "Game/DebugOptions/DebugOptions.h"
#include "Game/DebugOptions/MachineCheats.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/GoogleAiStudio/PageAiTest.h"
#include "Game/Modules/GoogleAiStudio/PictureFusion.h"
#include "Game/Modules/MiniGame/MiniGameShortcuts.h"
#include "Platform/DebugPanel/OptionsRegistry.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/GameTest.h"

namespace Zorvala {

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, ShortcutsOpenTheirPagesWithoutErrors) {
    using namespace PageShortcuts;
    using namespace MiniGameShortcuts;
    constexpr auto kTitle = CollectResourceTitleType::Get;
    // Pairs in a vector keep their order and allow the same page name more than once, as
    // PageCollectResource needs. A function that is called with its default arguments has to be
    // wrapped in a lambda, because a std::function built from its bare name can't supply them.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"PageFullscreenRobotDialogue", [] { ShowRobotFullScreenDialogue(); }},
        {"PageCompactRobotDialogue", [] { ShowRobotCompactDialogue(); }},
        {"PageGachaponUpgradeAnimation", [] { PlayGachaponUpgradeAnimation(2); }},
        {"PageGachaponUnlockAnim", [] { ShowGachaponUnlockAnimation(2); }},
        {"PageDailyLogins", ShowDailyLogin},
        {"PageStageUnlock", ShowStageUnlock},
        {"PageBattleCatchRetry", [] { ShowPetCatchRetry(1); }},
        {"PageIntroVideo", PlayIntroVideo},
        {"PageFeatureUnlock", [] { StartMilstoneTutorial(StarMilestoneType::UnlockDailyLogin); }},
        {"PageBattleSimulator", SimulateBattle},
        {"PageResourceSelection", [] { TestResourceSelection(); }},
        {"PageBossAppearAnimation", [] { TestBossAppearAnimation(1); }},
        {"PageStarMilestoneAnimation", [] { TestStarMilestoneAnimation(); }},
        {"PageStarQuestAnimation", TestStarQuestAnimation},
        {"PageAiTest", TestFusePet},
        {"PageEvent", TestEventPage},
        {"PageCollectPet", [] { TestCollectPet(1); }},
        {"PageCollectPet", TestCollectFusionPet},
        {"PageCollectMultiplePet", TestCollectMultiplePet},
        {"PageCollectResource", TestCollectResource},
        {"PageCollectResource", [] { TestCollectResource2(kTitle); }},
        {"PageCollectResource", [] { TestCollectResource3(kTitle); }},
        {"PageCollectResource", [] { TestCollectResource4(kTitle); }},
        {"PageCollectResource", [] { TestCollectFrameEmblemBgAvatar(kTitle); }},
        {"PageCollectResourceQuick", TestCollectResourceQuick},
        {"PageMiniGameCoinResult", TestMiniGameCollectCoin},
        {"PageMiniGameDiscovery", [] { TestMiniGameDiscoveryPage(); }},
        {"PageMiniGameAttack", [] { PlayMiniGameAttack(false); }},
        {"PageMiniGameSteal", PlayMiniGameSteal},
        {"PageMiniGameSpinWheel", PlayMiniGameSpin},
        {"PageMiniGameMatchThree", PlayMiniGameMatch},
        {"PageMiniGamePetFrenzy", PlayMiniGamePetFrenzy},
    };
    for (const auto& [page, open] : cases) {
        SCOPED_TRACE(page);
        open();
        game.Until(page, [&] { return game.IsOpen(page); });
        // Closing and waiting between entries matters most where neighbours open the same page. A
        // page left over from the last entry would satisfy the next wait before its own shortcut
        // had done anything.
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.WaitUntilGone(page);
        game.Settle();
    }
}

TEST_F(DeveloperToolsTest, ThePanelsActionsAndSwitchesAreTheOptionsOwn) {
    // The table holds plain function pointers, so an entry has to be a static member or free
    // function, or a lambda without captures.
    const std::vector<std::pair<std::string, void (*)()>> actions = {
        {"PageLottery", DebugOptions::ShowLotteryPage},
        {"PageFeatureUnlock", DebugOptions::ShowFeatureUnlockAnimation},
        {"PageBattleSimulator", DebugOptions::OpenBattleSimulator},
        {"PageMiniGameSteal", DebugOptions::TestMiniGameBankVault},
    };
    for (const auto& [page, run] : actions) {
        SCOPED_TRACE(page);
        run();
        game.Until(page, [&] { return game.IsOpen(page); });
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.WaitUntilGone(page);
        game.Settle();
    }

    int dispatched = 0;
    FeatureUnlockManager::Instance().FeatureUnlockedEvt.Add([&] { ++dispatched; });
    // Switching on and then off raises the unlock event once each way, which gives the count of 2
    // below. The order also leaves the switch off at the end.
    for (const bool on : {true, false}) {
        DebugOptions::SetUnlockAllFeatures(on);
        EXPECT_EQ(AppConfig::UnlockAllFeatures(), on);
    }
    EXPECT_EQ(dispatched, 2);
}

// The battle's category holds the options' three members; the wheel's read-out and one-slice turn, which belong to the
// battle itself, have a category of their own.
TEST_F(DeveloperToolsTest, TheBattleCategoryHoldsTheOptionsOwnMembersOnly) {
    const OptionsRegistry& registry = World::Get<OptionsRegistry>();
    const auto names = [&](const std::string& category) {
        std::vector<std::string> found;
        // The lookup uses at, so a category that was never registered throws instead of giving an
        // empty list.
        for (const DebugOption& option : registry.Categories.at(category)) found.push_back(option.Name);
        return found;
    };
    // The comparison covers the order as well as the names, so an added, renamed or moved option
    // fails here.
    EXPECT_EQ(names("Battle"),
              (std::vector<std::string>{"Open Battle Simulator", "Start Boss Battle", "Battle Always Win"}));
    EXPECT_EQ(names("Battle Wheel"), (std::vector<std::string>{"Current Index", "Roll To Next"}));
}

TEST_F(DeveloperToolsTest, ABossBattleForAPetThatDoesNotExistSaysSoAndStaysInTheLobby) {
    DebugOptions& options = *DebugOptions::Current();
    // Both ids name no pet: 0 is a plain zero and 999999 lies beyond the pets that exist. The id
    // is put into the message, so each round waits for a different text.
    for (const int petId : {0, 999999}) {
        options.SetPetId(petId);
        options.StartBossBattle();
        game.WaitForText(Format("There is no pet {0}. Set Pet Id first.", petId));
        game.Tap("Okay");
        // The dialogue has to be gone before the next round, and the final check expects the lobby
        // alone on the stack.
        game.WaitUntilGone("PageGenericDialogue");
    }
    EXPECT_EQ(game.PageStack(), std::vector<std::string>{"PageLobby"});
}

TEST_F(DeveloperToolsTest, TheRobotWelcomesWithoutAMessageAndSaysAGivenOneAsItStands) {
    using namespace PageShortcuts;
    constexpr const char* kWelcome =
        "Welcome to the world of Zorvala! I'm your guide robot. Can you tell me your name?";
    ShowRobotCompactDialogue();
    game.WaitForText(kWelcome);
    CloseRobotCompactDialogueAsync();
    game.WaitUntilGone("PageCompactRobotDialogue");

    ShowRobotFullScreenDialogue("Mind the gap");
    game.WaitForText("Mind the gap");
    // A message passed in takes the place of the welcome and isn't added to it.
    EXPECT_FALSE(game.Sees(kWelcome));
    PageManager::Instance().CloseAllPagesUntilLobby();
    game.WaitUntilGone("PageFullscreenRobotDialogue");
}

TEST_F(DeveloperToolsTest, CompletingAMachineEndsWhenLevelUpsAreRefused) {
    int refusals = 0;
    game.Network().Faults = [&](const HttpRequest& request) -> HttpFault {
        // Requests that don't end in these two paths get an empty fault, so the rest of the
        // cheat's traffic isn't garbled.
        if (!request.Url.ends_with("/level") && !request.Url.ends_with("/upgrade")) return {};
        ++refusals;
        // The body is swapped for one with Reason 2, which carries no new level, so from the
        // game's side nothing has moved forward.
        return {.Garble = [](HttpResponse& response) { response.Body = R"({"Reason":2})"; }};
    };
    // The task is kept and awaited later, so that its progress dialogue can be seen while it is
    // still running. The text waited for must match the game's spelling letter by letter.
    const Task<> completion = MachineCheats::CompleteCurrentMachineAsync();
    game.WaitForText("Retriving Pets");
    game.Await(completion);
    // The fault handler refers to a local counter, so it is taken out before the test ends and
    // that counter goes away.
    game.Network().Faults = {};

    // The lower bound proves that the refusals were really met. The upper bound catches a cheat
    // that keeps asking for the same level-up after being refused.
    EXPECT_GT(refusals, 0);
    EXPECT_LT(refusals, 12) << "one try for each pet, and one for the machine";
    game.WaitUntilGone("PageGenericDialogue");
}

TEST_F(DeveloperToolsTest, ThePictureButtonsOfTheFusionTestSayWhichSourceWasAskedFor) {
    PageShortcuts::TestFusePet();
    game.WaitForPage<PageAiTest>();
    for (const auto& [button, line] : {std::pair{"Capture", "From Capture"}, {"Library", "From Library"}}) {
        // Clearing the log first means that a matching line can only come from this tap. Without
        // it, a line from the first button would still be there during the second round.
        game.ForgetLog();
        game.Tap(button);
        EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [&](const std::string& each) {
            // Only the end of the line is compared, so a prefix in front of the message doesn't
            // matter.
            return each.ends_with(line);
        })) << Join(game.Log().OtherLines(), "\n");
    }
}

TEST_F(DeveloperToolsTest, FusionReadsFencedAnswersAndRefusesUnusableOnes) {
    // The fence, its language tag and the blanks around it all go, leaving just the JSON. An
    // answer without a fence is only trimmed, as the next check shows.
    EXPECT_EQ(JSONHelper::RemoveMarkdownCodeBlocks(" ```json\n[1]\n``` "), "[1]");
    EXPECT_EQ(JSONHelper::RemoveMarkdownCodeBlocks(" [1] "), "[1]");
    // In the raw string the backslashes are real characters, so the prompt must contain the quotes
    // in their escaped form.
    EXPECT_NE(PictureFusion::Prompt().find(R"('[{\'categoryId\':1,\'category\':\'Color\',)"), std::string::npos);

    EXPECT_ANY_THROW(PictureFusion::ReadOptions({}));
    EXPECT_ANY_THROW(PictureFusion::Assemble(1, {}));
    // Two choices under the same id 1 are refused, as is the empty set above, so neither ends in a
    // half-made result.
    EXPECT_ANY_THROW(PictureFusion::Assemble(1, {{1, "red"}, {1, "blue"}}));
}

}  // namespace Zorvala
