/*
 * Walks the game from launch to the start button, the sign-in choice or the lobby, with faults put
 * in along the way: server answers replaced, the disk filled, stored files damaged, removed or
 * swapped. A test launches and stops the game through the fixture's driver over one data
 * directory, so what one run stores is what the next one finds. Several tests sign in as a new
 * guest and compare the player's id after later launches, which shows whether the same account
 * came back.
 */
#include <gmock/gmock.h>

#include "Apps/LocalBackend.h"
#include "Base/Files.h"
#include "Base/ScopeGuard.h"
#include "Base/Text.h"
#include "Dev/FullDisk.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/InProcessHttp.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Window/Display.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

namespace fs = std::filesystem;

/// The road from the boot scene to the start button, over a device whose files or server misbehave.
class StartUp : public testing::Test {
protected:
    // An error in the game's log fails the test even when its expectations hold. The description
    // is taken before the game is stopped.
    void TearDown() override {
        if (HasFailure() || !game.Log().Errors().empty()) ADD_FAILURE() << game.Describe();
        game.Stop();
    }

    /// Starts the game for the first time and plays as a new guest.
    std::string NewGuest() {
        game.Launch();
        game.Tap("Play as Guest");
        return WaitUntilSignedIn();
    }
    std::string WaitUntilSignedIn() {
        game.Until("the start button", [&] { return bool(game.FindButton("START")); });
        return AccountManager::Instance().Player()->Uid();
    }
    /// Gives every request whose address ends so this answer.
    void Answer(const std::string& pathEnd, const std::string& body) {
        // Replaces whatever fault was set before and stays until Faults is set again. Other
        // addresses get an empty fault. The path and the body are copied into the handler, which
        // outlives this call, and only the response's body is changed.
        game.Network().Faults = [=](const HttpRequest& request) {
            if (!request.Url.ends_with(pathEnd)) return HttpFault{};
            return HttpFault{.Garble = [=](HttpResponse& response) { response.Body = body; }};
        };
    }
    fs::path File(const std::string& name) const { return game.DataDirectory() / name; }
    void Damage(const std::string& name, const std::function<void(std::string&)>& change) const {
        std::string bytes = Files::Read(File(name)).value();
        change(bytes);
        Files::WriteAtomically(File(name), bytes);
    }

    Driver game;
};

// The refresh is answered in three ways: Reason 2 leads to a message with Retry, Reason 1 without
// tokens still reaches the start button, and Reason 3 opens the sign-in page.
TEST_F(StartUp, OnlyARefusedSessionLeadsToTheSignInChoice) {
    const std::string guest = NewGuest();

    // What a server with a full disk answers.
    game.Launch();
    Answer("/Auth/token/refresh", R"({"Reason":2,"Message":"The disk is full."})");
    game.WaitForText("Unable to load the game");
    EXPECT_FALSE(game.IsOpen("PageAccountLogin"));
    // The fault goes before the tap, or the retry would get the same answer again.
    game.Network().Faults = nullptr;
    game.Tap("Retry");
    EXPECT_EQ(WaitUntilSignedIn(), guest);

    // A refresh that says Ok but brings no tokens leaves the stored ones as they were.
    game.Launch();
    Answer("/Auth/token/refresh", R"({"Reason":1,"Message":""})");
    WaitUntilSignedIn();
    game.Network().Faults = nullptr;
    // This launch runs without a fault, so it gets the guest back only if the stored tokens
    // survived the empty answer.
    game.Launch();
    EXPECT_EQ(WaitUntilSignedIn(), guest);

    game.Launch();
    Answer("/Auth/token/refresh", R"({"Reason":3,"Message":"Please sign in again."})");
    game.WaitForPage("PageAccountLogin");
}

TEST_F(StartUp, TheStoredSoundSettingsAreAppliedOnceTheTitleSceneIsRequested) {
    game.Launch();
    World::Get<SealedPrefs>().SetBool("SOUND_BGM_ON", false);
    World::Get<SealedPrefs>().SetFloat("SOUND_SFX_VOLUME", 0.4f);
    const Audio& audio = World::Get<Audio>();
    game.Until("the splash", [&] { return game.IsOpen("PageSplash"); });
    // The stored setting already says off here, yet the music stays unmuted until the title scene
    // comes.
    EXPECT_FALSE(audio.IsMuted(AudioChannel::Music));
    game.Until("the title scene", [] { return World::Get<Scenes>().ActiveScene() == "StartScene"; });
    EXPECT_TRUE(audio.IsMuted(AudioChannel::Music));
    EXPECT_FALSE(audio.IsMuted(AudioChannel::Sfx));
    // The interface channel takes its volume from the effects' setting.
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Ui), 0.4f);
}

TEST_F(StartUp, ASignInThatTheDeviceCannotKeepIsNotUsed) {
    const std::string guest = NewGuest();
    // Frees the disk on the way out as well, should the test end while it is full.
    const ScopeGuard freeDisk([] { FullDisk::Free(); });
    for (const bool retried : {false, true}) {
        game.Stop();
        FullDisk::Fill(game.DataDirectory());
        game.Launch();
        game.WaitForText("storage is full");
        EXPECT_FALSE(game.IsOpen("PageAccountLogin"));
        FullDisk::Free();
        // Given up, the new sign-in is lost with the game; kept, it is stored. Either way the account stays.
        if (retried) game.Tap("Retry");
        if (!retried) game.Stop();
        if (!retried) game.Launch();
        EXPECT_EQ(WaitUntilSignedIn(), guest) << retried;
    }
    game.Stop();
    game.Launch();
    EXPECT_EQ(WaitUntilSignedIn(), guest);
}

// The game program's own back end, which the driver's stands in for once it runs.
TEST_F(StartUp, ABuiltInServerThatCannotStartSaysWhyAndStartsOnRetry) {
    const fs::path folder = File("backend");
    const fs::path marker = folder / (std::string(Backend::Server::kDataFileName) + ".marker");
    const Backend::ServerOptions options{.DataDir = folder,
                                         .AssetsDir = Display::ShippedAssets(),
                                         .ClientId = "zorvala-dev",
                                         .PasswordIterations = 1000};
    std::optional<LocalBackend> backend;
    std::optional<Backend::Server> another;
    // emplace destroys the old back end before it builds the new one, and the starter below refers
    // to the optional itself, so it reaches whichever one is there.
    const auto newBackend = [&] { backend.emplace(options); };
    newBackend();
    game.BuiltInServerStarter = [&backend](bool asItIs) { return backend->Start(asItIs); };
    const std::string guest = NewGuest();
    const ScopeGuard freeDisk([] { FullDisk::Free(); });
    const std::string kept = Files::Read(marker).value();
    const auto filesHeld = [&] {
        std::map<std::string, std::string> held;
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            held[file.path().filename()] = Files::Read(file.path()).value_or("");
        }
        return held;
    };
    // An older copy of the data file put back beside the log of a later run, as a kill leaves it.
    const fs::path file = folder / Backend::Server::kDataFileName;
    const fs::path log = file.string() + "-wal";
    std::map<fs::path, std::string> killed;
    // The older data file is read first. Two runs then each add a guest, and the three files are
    // read while the server is still up, as a kill would leave them; the second run's copies
    // replace the first's. All three are written back once the server is gone, and last the older
    // data file goes over the newer, so it lies beside a log it does not belong to.
    const auto putBackOlder = [&] {
        const std::string older = Files::Read(file).value();
        for (int run = 0; run < 2; ++run) {
            another.emplace(options);
            another->CreateGuest("Later");
            for (const fs::path& each : {file, log, marker}) killed[each] = Files::Read(each).value();
            another.reset();
        }
        for (const auto& [each, text] : killed) Files::WriteAtomically(each, text);
        Files::WriteAtomically(file, older);
    };

    // Spoil breaks the start and Mend undoes it. Says is looked for in the message, Names is the
    // folder it must name, and GoesOn tells whether the Go On button is offered.
    const struct {
        const char* Name;
        std::function<void()> Spoil, Mend;
        std::string Says, Names;
        bool GoesOn = false;
    } cases[] = {
        {"a full device", [&] { FullDisk::Fill(game.DataDirectory()); }, [] { FullDisk::Free(); },
         "Your device's storage is full, so the game cannot start", folder.string()},
        {"a data file whose marker is lost", [&] { fs::remove(marker); }, [&] { Files::WriteAtomically(marker, kept); },
         "saved progress is damaged", folder.string(), true},
        {"a data file in use", [&] { another.emplace(options); }, [&] { another.reset(); }, "already running",
         folder.string()},
        {"an older data file under a later log", putBackOlder, [&] { Files::WriteAtomically(file, killed.at(file)); },
         "saved progress is damaged", folder.string()},
    };
    for (const auto& each : cases) {
        game.Stop();
        // The last case's back end has to be gone before Spoil touches the folder.
        newBackend();
        each.Spoil();
        // Taken after Spoil, which may change files itself, so that the comparisons below cover
        // only what the game does.
        const auto held = filesHeld();
        game.Launch();
        game.WaitForText(each.Says);
        EXPECT_TRUE(game.Sees(each.Names)) << each.Name;
        EXPECT_EQ(bool(game.FindButton("Go On")), each.GoesOn) << each.Name << ": only where it can start as it is";
        EXPECT_FALSE(game.IsOpen("PageAccountLogin")) << each.Name;
        EXPECT_EQ(filesHeld(), held) << each.Name << ": nothing on disk is changed";
        game.Tap("Retry");
        // Without this wait, the search for the message could find the dialogue that is still
        // closing.
        game.Until("the dialogue to close", [&] { return !game.IsOpen("PageGenericDialogue"); });
        game.WaitForText(each.Says);
        EXPECT_EQ(filesHeld(), held) << each.Name << ": nothing on disk is changed";
        each.Mend();
        game.Tap("Retry");
        EXPECT_EQ(WaitUntilSignedIn(), guest) << each.Name;
    }
}

// The dialogue's ways out and back: the folder moved aside starts afresh with a new player, and once it is put back and
// played on as it is, its player is back, and so is the new one with the new folder.
TEST_F(StartUp, AFolderMovedAsideAsTheDialogueSaysBringsItsPlayerBackWhenPutBack) {
    const fs::path folder = File("backend");
    const Backend::ServerOptions options{.DataDir = folder,
                                         .AssetsDir = Display::ShippedAssets(),
                                         .ClientId = "zorvala-dev",
                                         .PasswordIterations = 1000};
    std::optional<LocalBackend> backend(options);
    game.BuiltInServerStarter = [&backend](bool asItIs) { return backend->Start(asItIs); };
    // Looked up at each call, as restart leaves a moment without a back end, when the answer is
    // null.
    game.AnsweringServer = [&backend] { return backend ? backend->Running() : nullptr; };
    // The function above refers to a local that is gone by the time TearDown stops the game.
    // Declared after the back end, the guard runs before it is destroyed.
    const ScopeGuard answeredHere([this] { game.AnsweringServer = nullptr; });
    const std::string guest = NewGuest();
    // The folder is changed between two back ends: the game is stopped and the old back end
    // destroyed first, so neither is at work in the folder.
    const auto restart = [&](const std::function<void()>& change) {
        game.Stop();
        backend.reset();
        change();
        backend.emplace(options);
        game.Launch();
    };
    const auto swap = [&](const fs::path& away, const fs::path& back) {
        fs::rename(folder, away);
        fs::rename(back, folder);
    };

    restart([&] { fs::remove(folder / (std::string(Backend::Server::kDataFileName) + ".marker")); });
    game.WaitForText("move this folder aside (you can put it back later) and retry");
    EXPECT_TRUE(game.Sees(folder.string()));
    // Moved while the dialogue is up; Retry then finds no folder and starts with a new one.
    fs::rename(folder, File("old"));
    game.Tap("Retry");
    game.Tap("Play as Guest");
    const std::string newcomer = WaitUntilSignedIn();
    EXPECT_NE(newcomer, guest);

    // The old folder still lacks its marker, so the dialogue comes back. Go On gets past it, and
    // the last restart below reaches the start button with the same folder without pressing it
    // again.
    restart([&] { swap(File("new"), File("old")); });
    game.WaitForText("To play on with what is saved, though the latest progress may be missing, press Go On.");
    game.Tap("Go On");
    EXPECT_EQ(WaitUntilSignedIn(), guest);
    restart([&] { swap(File("old"), File("new")); });
    EXPECT_EQ(WaitUntilSignedIn(), newcomer);
    restart([&] { swap(File("new"), File("old")); });
    EXPECT_EQ(WaitUntilSignedIn(), guest);
}

TEST_F(StartUp, ADamagedSealedStoreIsReadFromItsCopy) {
    // One bit of the middle byte is flipped, so the length stays the same; halving cuts the end
    // off instead, 100 bytes becoming 50.
    const auto flipABit = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 4; };
    const auto halve = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
    const std::string guest = NewGuest();
    for (const auto& [name, change] :
         std::vector<std::pair<std::string, std::function<void(std::string&)>>>{{"settings.sealed", flipABit},
                                                                                {"settings.sealed", halve},
                                                                                {"settings.key", halve},
                                                                                {"settings.key", flipABit},
                                                                                {"settings.sealed.copy", flipABit}}) {
        game.Stop();
        Damage(name, change);
        game.Launch();
        EXPECT_EQ(WaitUntilSignedIn(), guest) << name;
    }
    EXPECT_TRUE(game.Log().Errors().empty());
}

TEST_F(StartUp, StartingShowsNothingLeftOverFromTheDownload) {
    NewGuest();
    game.Tap("START");
    EXPECT_FALSE(game.Sees("Downloading")) << "the retrieval before its first step";
    EXPECT_FALSE(game.Sees("100%"));
    game.Until("the lobby", [] { return World::Get<Scenes>().ActiveScene() == "LobbyScene"; });
}

TEST_F(StartUp, ALostSignInIsToldBeforeANewAccountIsOffered) {
    NewGuest();
    game.Stop();
    // The key and its copy both go, because with the copy left the sign-in could still be
    // restored.
    for (const char* name : {"settings.key", "settings.key.copy"}) fs::remove(File(name));
    game.Launch();
    game.WaitForText("could not be restored");
    EXPECT_FALSE(game.IsOpen("PageAccountLogin"));
    game.Tap("OK");
    game.WaitForPage("PageAccountLogin");
}

TEST_F(StartUp, DamagedDownloadsAreFetchedAgain) {
    NewGuest();
    game.Stop();
    int damaged = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(File("downloads"))) {
        if (file.path().extension() == ".json") continue;
        std::string bytes = Files::Read(file.path()).value();
        // The length is kept, so the damage shows only in the contents.
        bytes[bytes.size() / 3] ^= 1;
        Files::WriteAtomically(file.path(), bytes);
        ++damaged;
    }
    // Keeps the test from passing with hardly anything damaged.
    ASSERT_GT(damaged, 10);
    game.Launch();
    WaitUntilSignedIn();
    game.Tap("START");
    game.Until("the lobby", [] { return World::Get<Scenes>().ActiveScene() == "LobbyScene"; });
    game.Settle();
}

TEST_F(StartUp, ADownloadsFolderThatCannotBeWrittenIsToldAndRetried) {
    // A plain file takes the folder's name, so the folder cannot be made.
    Files::WriteAtomically(File("downloads"), "not a folder");
    game.Launch();
    game.WaitForText("cannot be saved on this device");
    EXPECT_FALSE(game.IsOpen("PageAccountLogin"));
    game.Settle();
    fs::remove(File("downloads"));
    // Once there is room, a download that fails for another reason is tried again without the message.
    game.Network().Faults = [](const HttpRequest& request) {
        // Only requests with /assets/ in their address are dropped; the others go through.
        return HttpFault{.DropRequest = Contains(request.Url, "/assets/")};
    };
    game.Tap("Retry");
    game.Seconds(40);  // Two rounds of the download's own tries.
    EXPECT_FALSE(game.Sees("cannot be saved on this device"));
    game.Network().Faults = nullptr;
    game.WaitForPage("PageAccountLogin");
}

}  // namespace
}  // namespace Zorvala
