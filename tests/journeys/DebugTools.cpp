/*
 * Exercises the developers' tools in three runs of the game: fusing from a picture without the
 * console, the debug panel in the lobby, and the panel right after launch. The console switch is
 * set while the game is stopped and stays on for the later runs. The second run opens the panel
 * once, in GrantGold, and its later taps rely on the panel still being open.
 */
#include "Backend/Staging.h"
#include "Base/Files.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Core/PageShortcuts.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/GoogleAiStudio/PageAiTest.h"

namespace Zorvala {
namespace {

// Leaves the panel open for the steps that follow. The grant is awaited on the client first and
// then compared with the back end, so gold added on one side alone would fail.
void GrantGold(Driver& game) {
    const int64_t gold = ServerCount(game, ItemType::Gold);
    game.Tap("debug");
    game.Tap("Amount");
    game.Type("777");
    game.Shot("panel");
    game.Tap("Add Gold");
    game.Until("the grant",
               [&] { return ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::Gold) == gold + 777; });
    game.Expect(ServerCount(game, ItemType::Gold) == gold + 777, "the gold on the back end");
}

void CompleteMachine(Driver& game) {
    // Both ids are read before the tap, because beating the boss may change which machine is the
    // highest and which boss comes next. The checks below must still be about the machine that was
    // completed.
    const int machineId = GachaponInventory::Instance().HighestUnlockGachapon()->GachaponId();
    const int bossId = GachaponInventory::Instance().GetUpcomingBoss()->PetId();
    game.Tap("Complete Current Machine");
    // The limit of 180 replaces the default one, since the tool has the whole machine to complete
    // before the boss falls.
    game.Until("the boss's defeat", [&] { return !GachaponInventory::IsUnbeatenBoss(bossId); }, 180);
    for (const auto& pet : GachaponInventory::Instance().GetResourceByTypeId(machineId)->GetAllPets()) {
        game.Expect(pet->IsMaxLevel(), "every pet of the machine at its top level");
    }
    game.WaitUntilGone("PageGenericDialogue");
}

void FuseFromPicture(Driver& game) {
    PageShortcuts::TestFusePet();
    const auto page = game.WaitForPage<PageAiTest>();
    // Without a picture the tap must neither start generating nor leave a pet behind.
    game.Tap("Fuse");
    game.Expect(!game.Sees("Generating") && !page->GeneratedPet(), "nothing to happen without a picture");

    Picture picture(600, 400);
    std::ranges::fill(picture.Pixels, 255);
    const auto file = game.DataDirectory() / "picture.png";
    Files::WriteAtomically(file, World::Get<Assets>().Codec().EncodePng(picture));
    game.DropFile(file);
    game.Tap("species3");
    // Clears earlier lines, so that the search below can find only what this fusion logs.
    game.ForgetLog();
    game.Tap("Fuse");
    game.WaitForText("Color : ");
    // The model's answer is logged as it came, and then the record read from it.
    const auto& lines = game.Log().OtherLines();
    // Builds a test for a line containing the given text. It keeps just a view of that text, which
    // is fine for the literals used here but not for a temporary string.
    const auto has = [](std::string_view part) {
        return [part](const std::string& line) { return line.find(part) != std::string::npos; };
    };
    // A line of the record may contain "candidates" too, so such lines are passed over when
    // looking for the raw answer. Searching for the record starts at the answer, which proves the
    // order of the two.
    const auto answer = std::ranges::find_if(
        lines, [&](const std::string& line) { return has("candidates")(line) && !has("PromptResponse [")(line); });
    game.Expect(answer != lines.end() && std::any_of(answer, lines.end(), has("PromptResponse [")),
                "the answer, then the record read from it, in the log");
    game.Settle();
    game.Expect(page->GeneratedPet()->BaseProp().TypeId == 3, "the chosen body");

    // With no gold the server refuses the fusion. The request is awaited directly, so the check
    // that follows runs after the refusal and not while it is still under way.
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::Gold, 0); });
    game.Await(page->DoServerPetFuse());
    game.Expect(!game.FindButton("Fight"), "no pet from a fusion that the server refused");

    // Gold is still at 0 here, yet generating a pet and taking it into battle has to work.
    game.Tap("Fuse");
    game.Tap("Fight");
    game.WaitForPage("PageBattle");
}

}  // namespace

ZORVALA_JOURNEY(DebugTools, "debug-tools") {
    game.EnterLobby();
    game.Expect(!game.FindButton("debug"), "no way to the panel without the console");
    // Checked before anything touches the switches, as the second run turns one of them on.
    game.Expect(AppConfig::AutoMiniGame() && !AppConfig::SkipMiniGame(), "the switches' defaults");
    FuseFromPicture(game);
    game.Stop();

    game.DebugConsole = true;
    game.EnterLobby();
    game.Shot("lobby");
    GrantGold(game);
    game.Tap("Skip Mini Game");
    game.Expect(AppConfig::SkipMiniGame(), "the switch to reach the game");
    game.Shot("switches");
    CompleteMachine(game);
    game.Stop();

    // The panel is there before anything is downloaded, and the game goes on without its downloads.
    game.Launch();
    game.Tap("debug");
    game.Tap("Clear DLC");
    game.Tap("Load Database");
}

}  // namespace Zorvala
