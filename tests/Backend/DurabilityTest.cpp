#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sqlite3.h>

#include <future>

#include "Backend/BackendTest.h"
#include "Backend/Http/Listener.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Staging.h"
#include "Backend/Storage/DataFile.h"
#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {
namespace {

/// The real program, on a free port.
class BackendProcess {
public:
    explicit BackendProcess(const std::filesystem::path& dataDir) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvala-backend");
        const std::string command = fmt::format("echo $$; exec '{}' --port 0 --client-id {} --data-dir '{}'", program,
                                                kClientId, dataDir.string());
        _output = popen(command.c_str(), "r");
        char url[100] = {};
        if (std::fscanf(_output, "%d Listening on %99s", &_pid, url) != 2) throw std::runtime_error("It did not start");
        Url = url;
    }
    ~BackendProcess() {
        if (_output == nullptr) return;
        kill(_pid, SIGKILL);
        pclose(_output);
    }
    /// Stops it as its owner does, so that it folds its log into the file.
    void Stop(int signal = SIGTERM) {
        kill(_pid, signal);
        pclose(_output);
        _output = nullptr;
        _pid = 0;
    }

    std::string Url;

private:
    std::FILE* _output;
    pid_t _pid = 0;
};

/// Nothing when no answer arrived.
std::optional<ReasonCode> Put(const std::string& url, const HttpRequest& request) {
    const auto response = httplib::Client(url).Put(request.Target, {request.Headers.begin(), request.Headers.end()},
                                                   request.Body, "text/plain");
    return response ? std::optional(FromJson<ReasonResponse<>>(response->body).Reason) : std::nullopt;
}

/// A new guest of the real program, signed up as the game signs one up.
std::string SignUpGuest(const std::string& url) {
    httplib::Client client(url);
    const httplib::Headers bearer{{"Authorization", fmt::format("bearer {}", kClientId)}};
    const auto token = client.Post("/Auth/token/request", bearer, "deviceUid=d&type=Guest", "text/plain");
    const std::string state = FromJson<ReasonResponse<std::string>>(token.value().body).Value.value();
    const auto signUp =
        client.Post("/Auth/guest/signup", bearer, "displayName=Guest&stateToken=" + state, "text/plain");
    return FromJson<ReasonResponse<UserLoginResponse>>(signUp.value().body).Value.value().UserUid.value();
}

/// A marker of the form from before markers named their file, counting what `marker` counts.
std::string OlderFormOf(const std::string& marker) {
    std::string older =
        "The back end keeps its data in the file beside this one. It will not start while that file is missing or "
        "empty, nor while it holds fewer commits than counted below.\n";
    for (const std::string& line : Split(marker, '\n')) {
        if (!line.starts_with("commits ")) continue;
        const std::string digits = line.substr(8, 20);
        older += "commits " + digits + " " + Crypto::Sha256Hex(digits).substr(0, 8) + "\n";
    }
    return older;
}

class DurabilityTest : public BackendTest {
protected:
    ServerOptions OnDisk() {
        ServerOptions options = Options();
        options.DataDir = scratch.Path;
        options.Clock = {};
        return options;
    }
    std::string StartError() {
        try {
            const Server second(OnDisk());
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    ScratchDirectory scratch;
    std::filesystem::path dataFile = scratch.Path / Server::kDataFileName;
};

TEST_F(DurabilityTest, AKillAmidRollsLosesNoAnsweredRoll) {
    std::optional<Server> local(OnDisk());
    const Client player(*local, local->CreateGuest("Roller"));
    player.Edit([](Play& play) { Staging::SetItem(play, ItemType::GachaponToken, 1'000'000); });
    const HttpRequest roll = player.Request("PUT /gacha/1/roll/1");
    local.reset();

    constexpr int kKills = 3;
    std::atomic<int> answered = 0;
    for (int kills = 1; kills <= kKills; ++kills) {
        std::optional<BackendProcess> process(std::in_place, scratch.Path);
        const auto rolling = std::async(std::launch::async, [&, url = process->Url] {
            while (Put(url, roll) == ReasonCode::Ok) ++answered;
        });
        while (answered < 20 * kills && rolling.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        }
        process.reset();
    }

    local.emplace(OnDisk());
    const int stored = Quests::AllTimeCount(player.State(), AchievementCategory::GachaponRoll);
    EXPECT_GE(answered, 20 * kKills);
    EXPECT_GE(stored, answered);
    EXPECT_LE(stored, answered + kKills);
}

TEST_F(DurabilityTest, FiftyParallelClaimsPayOnce) {
    const Listener listener(server);
    const HttpRequest claim = me.Request("PUT /achievement/1");
    std::vector<std::future<std::optional<ReasonCode>>> claims;
    for (int i = 0; i < 50; ++i) claims.push_back(std::async(std::launch::async, Put, listener.Url(), claim));

    std::map<std::optional<ReasonCode>, int> answers;
    for (auto& each : claims) ++answers[each.get()];
    EXPECT_EQ(answers[ReasonCode::Ok], 1);
    EXPECT_EQ(answers[ReasonCode::Failure], 49);
    EXPECT_EQ(me.Count(ItemType::GachaponToken), 60);
}

TEST_F(DurabilityTest, TheListenerRefusesAPortInUseAndAnOversizedBody) {
    const Listener listener(server);
    EXPECT_THROW(Listener(server, Listener::kLoopback, listener.Port()), std::runtime_error);
    EXPECT_EQ(Put(listener.Url(), me.Request("PUT /settings", "{}" + std::string(2 * Server::kMaxBodyBytes, ' '))),
              ReasonCode::Failure);
}

TEST_F(DurabilityTest, ALockedOrDamagedFileIsNamedAndLeftAsItWas) {
    std::string token;
    {
        Server first(OnDisk());
        token = *first.CreateGuest("First").RefreshToken;
        EXPECT_EQ(StartError(), "The data file " + dataFile.string() + " is in use by another program");
    }
    const std::string whole = Files::Read(dataFile).value();
    EXPECT_FALSE(Contains(whole, token));

    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(5000, 'x'),
                                       ReplaceAll(whole, R"("Lives":3)", R"("Lives":x)")}) {
        Files::WriteAtomically(dataFile, damaged);
        EXPECT_TRUE(Contains(StartError(), dataFile.string() + " is damaged")) << StartError();
        EXPECT_TRUE(Files::Read(dataFile) == damaged);
    }
}

TEST_F(DurabilityTest, DataThatWentMissingIsNamedInsteadOfStartingAfresh) {
    {
        const Server first(OnDisk());
    }
    const std::string whole = Files::Read(dataFile).value();
    const std::filesystem::path log = dataFile.string() + "-wal";
    const struct {
        const char* Name;
        std::function<void()> Damage;
        std::string Says;
    } cases[] = {
        {"deleted", [&] { std::filesystem::remove(dataFile); }, " is missing, though data was kept in it"},
        {"emptied", [&] { Files::WriteAtomically(dataFile, ""); }, " is empty, though data was kept in it"},
        {"a log without its file",
         [&] {
             std::filesystem::remove(dataFile.string() + ".marker");
             std::filesystem::remove(dataFile);
             Files::WriteAtomically(log, "log");
         },
         " is missing, but its log " + log.string() + " is there"},
    };
    for (const auto& each : cases) {
        each.Damage();
        EXPECT_TRUE(Contains(StartError(), "The data file " + dataFile.string() + each.Says))
            << each.Name << ": " << StartError();
        EXPECT_FALSE(std::filesystem::exists(dataFile) && Files::Read(dataFile)->size() > 0) << each.Name;
        Files::WriteAtomically(dataFile, whole);
    }
}

TEST_F(DurabilityTest, ALogThatCannotBeAppliedWholeIsNamed) {
    // What a kill leaves: the data file and its log as they are while the server runs, and the marker as it was
    // before the last write (a kill that cut the write short) or after it (the write was answered).
    const ScratchDirectory killed;
    std::vector<std::string> guests;
    const std::filesystem::path marker = dataFile.string() + ".marker";
    std::string markerBefore;
    {
        const Server first(OnDisk());
    }
    {
        Server running(OnDisk());
        for (int i = 0; i < 5; ++i) {
            markerBefore = Files::Read(marker).value();
            guests.push_back(*running.CreateGuest("Guest").UserUid);
        }
        for (const auto& file : std::filesystem::directory_iterator(scratch.Path)) {
            std::filesystem::copy(file, killed.Path / file.path().filename());
        }
    }
    const std::filesystem::path file = killed.Path / Server::kDataFileName;
    const std::filesystem::path log = file.string() + "-wal";
    const std::string data = Files::Read(file).value();
    const std::string whole = Files::Read(log).value();
    const std::string markerAfter = Files::Read(killed.Path / marker.filename()).value();
    ServerOptions options = OnDisk();
    options.DataDir = killed.Path;
    /// Empty when the server starts with every guest, or else what went wrong first. No log when it is nothing.
    const auto restart = [&](const std::optional<std::string>& logText, const std::string& markerText) {
        Files::WriteAtomically(file, data);
        Files::WriteAtomically(file.string() + ".marker", markerText);
        std::filesystem::remove(log);
        if (logText) Files::WriteAtomically(log, *logText);
        try {
            Server restarted(options);
            for (const std::string& guest : guests) restarted.Edit(guest, [](Play&) {});
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };

    EXPECT_EQ(restart(whole, markerAfter), "");
    const std::string cut = whole.substr(0, whole.size() - 100);
    EXPECT_EQ(restart(cut, markerBefore), "There is no such player.") << "the last write was never answered";

    std::string flipped = whole;
    flipped[whole.size() - 100] ^= 1;
    const struct {
        const char* Name;
        std::optional<std::string> Log;
    } answeredWritesLost[] = {
        {"last frame cut", cut},
        {"last frame flipped", flipped},
        {"cut to half", whole.substr(0, whole.size() / 2)},
        {"cut to its header", whole.substr(0, 32)},
        {"cut shorter", whole.substr(0, 20)},
        {"deleted", std::nullopt},
    };
    for (const auto& each : answeredWritesLost) {
        const std::string error = restart(each.Log, markerAfter);
        EXPECT_TRUE(Contains(error, "The data file " + file.string() + " holds ")) << each.Name << ": " << error;
        EXPECT_TRUE(Contains(error, "log " + log.string())) << each.Name << ": " << error;
        EXPECT_EQ(Files::Read(log), each.Log) << each.Name << ": the log is left as it was";
    }

    flipped = whole;
    flipped[32 + 24 + 100] ^= 1;
    EXPECT_TRUE(Contains(restart(flipped, markerBefore), "its log " + log.string() + " is damaged"))
        << restart(flipped, markerBefore);
    EXPECT_TRUE(Files::Read(log) == flipped);
}

TEST_F(DurabilityTest, AMarkerWhoseCountsCannotBeReadIsNamed) {
    const std::filesystem::path marker = dataFile.string() + ".marker";
    {
        Server first(OnDisk());
        first.CreateGuest("Counted");
    }
    const std::string whole = Files::Read(marker).value();
    const size_t firstCount = whole.find("\ncommits ") + 1;
    const size_t secondCount = whole.find("\ncommits ", firstCount) + 1;
    const auto flipped = [&](std::initializer_list<size_t> lines) {
        std::string text = whole;
        for (const size_t line : lines) text[line + 20] ^= 1;
        return text;
    };
    const struct {
        const char* Name;
        std::string Marker;
        bool Starts;
    } cases[] = {
        {"one count cut short by a kill", flipped({secondCount}), true},
        {"both counts damaged", flipped({firstCount, secondCount}), false},
        {"cut after its text", whole.substr(0, firstCount), false},
        {"counts torn away from the text", whole.substr(firstCount, 10), false},
    };
    for (const auto& each : cases) {
        Files::WriteAtomically(marker, each.Marker);
        const std::string error = StartError();
        if (each.Starts) {
            EXPECT_EQ(error, "") << each.Name;
            continue;
        }
        EXPECT_TRUE(Contains(error, "The data file " + dataFile.string() + " ") && Contains(error, marker.string()))
            << each.Name << ": " << error;
        EXPECT_TRUE(Files::Read(marker) == each.Marker) << each.Name << ": the marker is left as it was";
    }
}

// A data file put back from a copy, while the log of a later run, which began anew after folding into the file,
// stays beside it.
TEST_F(DurabilityTest, AnOlderFileUnderANewerLogIsRefusedNamingTheLog) {
    {
        Server first(OnDisk());
        first.CreateGuest("Early");
    }
    const std::string older = Files::Read(dataFile).value();
    const ScratchDirectory killed;
    const std::filesystem::path log = killed.Path / (std::string(Server::kDataFileName) + "-wal");
    {
        Server running(OnDisk());
        // The fourth word of the log's header counts how often the log began anew.
        const auto passes = [&] { return Files::Read(dataFile.string() + "-wal").value_or("").substr(12, 4); };
        running.CreateGuest("Later");
        const std::string firstPass = passes();
        for (int guest = 0; passes() == firstPass && guest < 2000; ++guest) running.CreateGuest("Later");
        ASSERT_NE(passes(), firstPass) << "the log never began anew";
        for (const auto& file : std::filesystem::directory_iterator(scratch.Path)) {
            std::filesystem::copy(file, killed.Path / file.path().filename());
        }
    }
    const std::filesystem::path file = killed.Path / Server::kDataFileName;
    Files::WriteAtomically(file, older);
    const std::string newerLog = Files::Read(log).value();
    ServerOptions options = OnDisk();
    options.DataDir = killed.Path;
    std::string error;
    try {
        const Server restarted(options);
    } catch (const std::runtime_error& refused) {
        error = refused.what();
    }
    EXPECT_TRUE(Contains(error, "The data file " + file.string() + " ")) << error;
    EXPECT_TRUE(Contains(error, "log " + log.string())) << error;
    EXPECT_TRUE(Files::Read(file) == older && Files::Read(log) == newerLog) << "both are left as they were";
}

TEST_F(DurabilityTest, AFileFromBeforeCommitsWereCountedStartsAndBeginsToCount) {
    std::string guest;
    {
        Server first(OnDisk());
        guest = *first.CreateGuest("Early").UserUid;
    }
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(dataFile.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "DROP TABLE progress", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
    const std::filesystem::path marker = dataFile.string() + ".marker";
    Files::WriteAtomically(marker, "The back end keeps its data in the file beside this one.\n");

    for (int start = 0; start < 2; ++start) {
        Server again(OnDisk());
        again.Edit(guest, [](Play& play) { Staging::SetItem(play, ItemType::Gold, 5); });
    }
    const std::string counted = Files::Read(marker).value();
    EXPECT_TRUE(Contains(counted, "\ncommits ") && !Contains(counted, "commits 00000000000000000000")) << counted;
}

// What a kill leaves behind, with the marker damaged or replaced, and the log perhaps cut at a frame boundary, so that
// SQLite would read the file without a word and lose what the cut frames held.
TEST_F(DurabilityTest, AFileThatHasHadAMarkerStartsOnlyWithItsOwn) {
    constexpr int kGuests = 20;
    const ScratchDirectory killed;
    const std::filesystem::path marker = dataFile.string() + ".marker";
    std::vector<std::string> guests;
    {
        const Server first(OnDisk());
    }
    {
        Server running(OnDisk());
        for (int i = 0; i < kGuests; ++i) guests.push_back(*running.CreateGuest("Guest").UserUid);
        for (const auto& file : std::filesystem::directory_iterator(scratch.Path)) {
            std::filesystem::copy(file, killed.Path / file.path().filename());
        }
    }
    const std::string own = Files::Read(killed.Path / marker.filename()).value();
    const auto markerOf = [this](int guestCount) {
        const ScratchDirectory other;
        ServerOptions options = OnDisk();
        options.DataDir = other.Path;
        {
            Server server(options);
            for (int i = 0; i < guestCount; ++i) server.CreateGuest("Other");
        }
        return Files::Read(other.Path / (std::string(Server::kDataFileName) + ".marker")).value();
    };
    const auto cutLog = [](const std::filesystem::path& log) {
        const std::string text = Files::Read(log).value();
        const size_t frame = 24 + (static_cast<unsigned char>(text[10]) << 8 | static_cast<unsigned char>(text[11]));
        std::filesystem::resize_file(log, 32 + (text.size() - 32) / frame / 2 * frame);
    };

    const struct {
        const char* Name;
        std::optional<std::string> Marker;
        bool CutsLog;
        const char* Says;
    } cases[] = {
        {"its own", own, false, nullptr},
        {"another file's, counting more", markerOf(kGuests * 2), false, "belongs to another data file"},
        {"another file's, counting fewer", markerOf(0), false, "belongs to another data file"},
        {"cut short within its text", own.substr(0, 40), false, "is damaged"},
        {"deleted", std::nullopt, true, "is missing"},
        {"emptied", "", true, "is empty"},
        {"of the older form", OlderFormOf(own), true, "names no data file"},
    };
    for (const bool accepted : {false, true}) {
        for (const auto& each : cases) {
            const ScratchDirectory folder;
            for (const auto& file : std::filesystem::directory_iterator(killed.Path)) {
                std::filesystem::copy(file, folder.Path / file.path().filename());
            }
            const std::filesystem::path file = folder.Path / Server::kDataFileName;
            const std::filesystem::path log = file.string() + "-wal";
            const std::filesystem::path hisMarker = file.string() + ".marker";
            std::filesystem::remove(hisMarker);
            if (each.Marker) Files::WriteAtomically(hisMarker, *each.Marker);
            if (each.CutsLog) cutLog(log);
            const std::string logText = Files::Read(log).value();
            ServerOptions options = OnDisk();
            options.DataDir = folder.Path;
            options.AcceptDataFile = accepted;

            std::string error;
            int kept = 0;
            try {
                Server restarted(options);
                for (const std::string& guest : guests) {
                    try {
                        restarted.Edit(guest, [](Play&) {});
                        ++kept;
                    } catch (const Refusal&) {
                        // A guest that the file no longer holds.
                        continue;
                    }
                }
            } catch (const std::runtime_error& refused) {
                error = refused.what();
            }
            if (!each.Says || accepted) {
                EXPECT_EQ(error, "") << each.Name << (accepted ? ", accepted" : "");
                if (!each.CutsLog) EXPECT_EQ(kept, kGuests) << each.Name;
                options.AcceptDataFile = false;
                EXPECT_NO_THROW(const Server again(options)) << each.Name << ": the next start";
                continue;
            }
            EXPECT_TRUE(Contains(error, "The data file " + file.string() + " cannot be checked: its marker " +
                                            hisMarker.string() + " " + each.Says))
                << each.Name << ": " << error;
            EXPECT_TRUE(Contains(error, "--accept-data-file")) << each.Name << ": " << error;
            EXPECT_TRUE(Files::Read(hisMarker) == each.Marker && Files::Read(log) == logText)
                << each.Name << ": the marker and the log are left as they were";
        }
    }
}

TEST_F(DurabilityTest, AFileFromBeforeMarkersNamedTheirFileStartsAndTakesAName) {
    std::string guest;
    {
        Server first(OnDisk());
        guest = *first.CreateGuest("Early").UserUid;
    }
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(dataFile.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "ALTER TABLE progress DROP COLUMN identity", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    const std::filesystem::path marker = dataFile.string() + ".marker";
    const std::string older = OlderFormOf(Files::Read(marker).value());
    Files::WriteAtomically(marker, older);

    for (int start = 0; start < 2; ++start) {
        Server again(OnDisk());
        again.Edit(guest, [](Play& play) { Staging::SetItem(play, ItemType::Gold, 5); });
    }
    Files::WriteAtomically(marker, OlderFormOf(Files::Read(marker).value()));
    EXPECT_TRUE(Contains(StartError(), "names no data file")) << StartError();
    std::filesystem::remove(marker);
    EXPECT_TRUE(Contains(StartError(), marker.string() + " is missing")) << StartError();

    // Such a file has had a marker all the same, and a log cut with it deleted or emptied would lose saved writes.
    ASSERT_EQ(sqlite3_open(dataFile.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, "ALTER TABLE progress DROP COLUMN identity", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    EXPECT_TRUE(Contains(StartError(), marker.string() + " is missing")) << StartError();
    Files::WriteAtomically(marker, "");
    EXPECT_TRUE(Contains(StartError(), marker.string() + " is empty")) << StartError();
    EXPECT_TRUE(Contains(StartError(), "--accept-data-file")) << StartError();

    // What a first start leaves that could not write its marker, as on a full disk.
    std::filesystem::remove(dataFile);
    std::filesystem::remove(dataFile.string() + "-wal");
    std::filesystem::remove(marker);
    std::filesystem::create_directory(marker);
    EXPECT_NE(StartError(), "");
    std::filesystem::remove(marker);
    EXPECT_EQ(StartError(), "");
}

// The attack's measure: the real program, killed once its writes are answered, and its log damaged.
TEST_F(DurabilityTest, DamageToTheLogAfterAKillKeepsEveryAnsweredWriteOrIsNamed) {
    constexpr int kAnswered = 20;
    /// A log of frames of 24 bytes and a page each, after a header of 32 bytes.
    const auto lastFrame = [](const std::string& log) {
        const size_t page = static_cast<unsigned char>(log[10]) << 8 | static_cast<unsigned char>(log[11]);
        return 32 + ((log.size() - 32) / (24 + page) - 1) * (24 + page);
    };
    const struct {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Damage;
    } cases[] = {
        {"cut to its header", [](const auto& log) { std::filesystem::resize_file(log, 32); }},
        {"cut shorter", [](const auto& log) { std::filesystem::resize_file(log, 20); }},
        {"deleted", [](const auto& log) { std::filesystem::remove(log); }},
        {"cut to half",
         [](const auto& log) { std::filesystem::resize_file(log, std::filesystem::file_size(log) / 2); }},
        {"last frame cut",
         [&](const auto& log) { std::filesystem::resize_file(log, lastFrame(*Files::Read(log)) + 24 + 100); }},
        {"last frame flipped",
         [&](const auto& log) {
             std::string text = *Files::Read(log);
             text[lastFrame(text) + 24 + 100] ^= 1;
             Files::WriteAtomically(log, text);
         }},
    };
    for (const auto& each : cases) {
        const ScratchDirectory folder;
        ServerOptions options = OnDisk();
        options.DataDir = folder.Path;
        std::optional<Server> local(options);
        const Client player(*local, local->CreateGuest("Roller"));
        player.Edit([](Play& play) { Staging::SetItem(play, ItemType::GachaponToken, 1000); });
        const HttpRequest roll = player.Request("PUT /gacha/1/roll/1");
        local.reset();
        {
            const BackendProcess process(folder.Path);
            for (int answered = 0; answered < kAnswered;) answered += Put(process.Url, roll) == ReasonCode::Ok;
        }
        const std::filesystem::path log = folder.Path / (std::string(Server::kDataFileName) + "-wal");
        ASSERT_GT(std::filesystem::file_size(log), 32U) << "the writes are in the log alone";
        each.Damage(log);

        std::string outcome;
        try {
            local.emplace(options);
            const int kept =
                Quests::AllTimeCount(Client(*local, player.Login).State(), AchievementCategory::GachaponRoll);
            outcome = fmt::format("kept {} of {}", kept, kAnswered);
            EXPECT_EQ(kept, kAnswered) << each.Name;
        } catch (const std::runtime_error& error) {
            outcome = "refused: " + std::string(error.what());
            EXPECT_TRUE(Contains(error.what(), (folder.Path / Server::kDataFileName).string())) << each.Name;
        }
        local.reset();
        fmt::print("log {}: {}\n", each.Name, outcome);
    }
}

// The attack's measure for the marker: the real program, killed once its rolls are answered, then its marker cut at
// lengths from none to all but its last byte, alone and with the log losing its last frame, so that SQLite would read
// the file without a word. Its two lines take the counts in turns, so one more roll puts the highest count in the
// other.
TEST_F(DurabilityTest, AMarkerCutAtAnyLengthAfterAKillKeepsEveryAnsweredWriteOrIsNamed) {
    constexpr int kAnswered = 20;
    const ScratchDirectory killed;
    ServerOptions options = OnDisk();
    options.DataDir = killed.Path;
    std::optional<Server> local(options);
    const Client player(*local, local->CreateGuest("Roller"));
    player.Edit([](Play& play) { Staging::SetItem(play, ItemType::GachaponToken, 1000); });
    const HttpRequest roll = player.Request("PUT /gacha/1/roll/1");
    local.reset();

    int refused = 0;
    int kept = 0;
    int answered = 0;
    for (const int target : {kAnswered, kAnswered + 1}) {
        {
            const BackendProcess process(killed.Path);
            while (answered < target) answered += Put(process.Url, roll) == ReasonCode::Ok;
        }
        const std::string marker = Files::Read(killed.Path / (std::string(Server::kDataFileName) + ".marker")).value();
        const std::string log = Files::Read(killed.Path / (std::string(Server::kDataFileName) + "-wal")).value();
        const size_t page = static_cast<unsigned char>(log[10]) << 8 | static_cast<unsigned char>(log[11]);
        ASSERT_GT(log.size(), 32 + 24 + page) << "the writes are in the log alone";
        std::vector<size_t> lengths;
        for (size_t length = 0; length + 1 < marker.size(); length += 5) lengths.push_back(length);
        lengths.push_back(marker.size() - 1);
        for (const bool cutsLog : {false, true}) {
            for (const size_t length : lengths) {
                const ScratchDirectory folder;
                for (const auto& each : std::filesystem::directory_iterator(killed.Path)) {
                    std::filesystem::copy(each, folder.Path / each.path().filename());
                }
                const std::filesystem::path file = folder.Path / Server::kDataFileName;
                std::filesystem::resize_file(file.string() + ".marker", length);
                if (cutsLog) std::filesystem::resize_file(file.string() + "-wal", log.size() - 24 - page);
                options.DataDir = folder.Path;
                try {
                    local.emplace(options);
                } catch (const std::runtime_error& error) {
                    ++refused;
                    EXPECT_TRUE(Contains(error.what(), file.string()) && Contains(error.what(), "--accept-data-file"))
                        << error.what();
                    continue;
                }
                ++kept;
                EXPECT_EQ(Quests::AllTimeCount(Client(*local, player.Login).State(), AchievementCategory::GachaponRoll),
                          answered)
                    << "the marker cut to " << length << " of " << marker.size()
                    << (cutsLog ? ", the log's last frame cut" : "");
                local.reset();
            }
        }
    }
    fmt::print("{} markers cut short, with and without the log's last frame: {} refused, {} started\n", refused + kept,
               refused, kept);
}

// A data file's first run, killed: until its log is taken into the file, the file alone would look like a first start
// cut short before it wrote its marker. The log is cut after each of its commits, down to its header, or deleted.
TEST_F(DurabilityTest, AFirstRunKilledKeepsEveryAnsweredWriteOrIsNamed) {
    constexpr int kGuests = 3;
    const ScratchDirectory killed;
    std::vector<std::string> guests;
    {
        const BackendProcess process(killed.Path);
        for (int i = 0; i < kGuests; ++i) guests.push_back(SignUpGuest(process.Url));
    }
    const std::string marker = Files::Read(killed.Path / (std::string(Server::kDataFileName) + ".marker")).value();
    const std::string log = Files::Read(killed.Path / (std::string(Server::kDataFileName) + "-wal")).value();
    const size_t frame = 24 + (static_cast<unsigned char>(log[10]) << 8 | static_cast<unsigned char>(log[11]));
    std::vector<std::optional<size_t>> logLengths{std::nullopt, 32};
    for (size_t end = 32 + frame; end <= log.size(); end += frame) {
        // A commit's frame gives the size of the database after it.
        if (log.compare(end - frame + 4, 4, std::string(4, '\0')) != 0) logLengths.emplace_back(end);
    }
    ASSERT_GT(logLengths.size(), 2U + kGuests) << "the guests are in the log";

    int refused = 0;
    for (const std::optional<std::string>& hisMarker :
         {std::optional(marker), std::optional<std::string>(""), std::optional<std::string>()}) {
        for (const std::optional<size_t>& logLength : logLengths) {
            const ScratchDirectory folder;
            for (const auto& each : std::filesystem::directory_iterator(killed.Path)) {
                std::filesystem::copy(each, folder.Path / each.path().filename());
            }
            const std::filesystem::path file = folder.Path / Server::kDataFileName;
            std::filesystem::remove(file.string() + ".marker");
            if (hisMarker) Files::WriteAtomically(file.string() + ".marker", *hisMarker);
            if (logLength) std::filesystem::resize_file(file.string() + "-wal", *logLength);
            if (!logLength) std::filesystem::remove(file.string() + "-wal");
            const std::string cut = fmt::format(
                "the marker {}, the log {}",
                !hisMarker           ? "deleted"
                : hisMarker->empty() ? "emptied"
                                     : "kept",
                logLength ? fmt::format("cut to {} of {}", *logLength, log.size()) : std::string("deleted"));
            ServerOptions options = OnDisk();
            options.DataDir = folder.Path;
            try {
                Server restarted(options);
                for (const std::string& guest : guests) {
                    EXPECT_NO_THROW(restarted.Edit(guest, [](Play&) {})) << cut << ": a guest is gone";
                }
            } catch (const std::runtime_error& error) {
                ++refused;
                EXPECT_TRUE(Contains(error.what(), file.string())) << cut << ": " << error.what();
            }
        }
    }
    fmt::print("{} first runs cut after a kill: {} refused\n", 3 * logLengths.size(), refused);
}

// Two folders of the real program, each killed after its guests: the log of one put beside the other's file would
// pass for the file's own, with the file's marker taken for another's, and going on would start with the other's
// guests in place of the file's own.
TEST_F(DurabilityTest, ALogOfAnotherFolderIsRefusedAlsoWhenTakenAsItIs) {
    const ScratchDirectory mine;
    const ScratchDirectory theirs;
    std::vector<std::string> guests;
    {
        const BackendProcess process(mine.Path);
        for (int i = 0; i < 3; ++i) guests.push_back(SignUpGuest(process.Url));
    }
    {
        const BackendProcess process(theirs.Path);
        for (int i = 0; i < 3; ++i) SignUpGuest(process.Url);
    }
    const std::filesystem::path file = mine.Path / Server::kDataFileName;
    const std::filesystem::path log = file.string() + "-wal";
    const std::string myLog = Files::Read(log).value();
    std::filesystem::copy_file(theirs.Path / log.filename(), log, std::filesystem::copy_options::overwrite_existing);
    const std::string theirLog = Files::Read(log).value();
    const std::string held = Files::Read(file).value();

    ServerOptions options = OnDisk();
    options.DataDir = mine.Path;
    for (const bool asItIs : {false, true}) {
        options.AcceptDataFile = asItIs;
        try {
            const Server restarted(options);
            ADD_FAILURE() << "started on another folder's log, taken as it is: " << asItIs;
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Why(), DataFileError::Cause::Refused) << error.what();
            EXPECT_EQ(error.Aside(), log);
            EXPECT_TRUE(Contains(error.what(), log.string())) << error.what();
        }
        EXPECT_EQ(Files::Read(file), held);
        EXPECT_EQ(Files::Read(log), theirLog);
    }

    Files::WriteAtomically(log, myLog);
    options.AcceptDataFile = false;
    Server restarted(options);
    for (const std::string& guest : guests) EXPECT_NO_THROW(restarted.Edit(guest, [](Play&) {}));
}

// A log of the file's first run put back after its third: going on with it would undo what the file alone holds, the
// second run's guests, as well as what the third run's log held.
TEST_F(DurabilityTest, AnOlderLogOfTheSameFileIsRefusedAlsoWhenTakenAsItIs) {
    const std::filesystem::path log = dataFile.string() + "-wal";
    std::vector<std::string> guests;
    std::string firstLog;
    for (int run = 0; run < 3; ++run) {
        const BackendProcess process(scratch.Path);
        const std::string guest = SignUpGuest(process.Url);
        if (run < 2) guests.push_back(guest);
        if (run == 0) firstLog = Files::Read(log).value();
    }
    Files::WriteAtomically(log, firstLog);
    ServerOptions options = OnDisk();
    for (const bool asItIs : {false, true}) {
        options.AcceptDataFile = asItIs;
        try {
            const Server restarted(options);
            ADD_FAILURE() << "started on an older log, taken as it is: " << asItIs;
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Why(), DataFileError::Cause::Refused) << error.what();
            EXPECT_EQ(error.Aside(), log);
        }
    }

    std::filesystem::remove(log);
    options.AcceptDataFile = true;
    Server restarted(options);
    for (const std::string& guest : guests) EXPECT_NO_THROW(restarted.Edit(guest, [](Play&) {}));
}

// Players' data copied while the back end was stopped; then a run of the real program that rolls once for each, and
// another one, whose start folds the first one's log into the file, that rolls again for one of them, both killed. The
// copy's file put back beside the latest log, with the latest marker or the copy's, would have the log laid over a file
// that lacks the first run's rolls, which the log goes on from: they would be lost, whichever marker is beside it.
TEST_F(DurabilityTest, AnOlderFilePutBackBesideTheLatestLogIsRefusedNamingBoth) {
    constexpr int kPlayers = 8;
    const std::filesystem::path log = dataFile.string() + "-wal";
    const std::filesystem::path marker = dataFile.string() + ".marker";
    std::vector<UserLoginResponse> players;
    std::vector<HttpRequest> rolls;
    {
        Server first(OnDisk());
        for (int i = 0; i < kPlayers; ++i) {
            const Client player(first, first.CreateGuest("Roller"));
            player.Edit([](Play& play) { Staging::SetItem(play, ItemType::GachaponToken, 100); });
            players.push_back(player.Login);
            rolls.push_back(player.Request("PUT /gacha/1/roll/1"));
        }
    }
    const std::string olderFile = Files::Read(dataFile).value();
    const std::string olderMarker = Files::Read(marker).value();
    for (int run = 0; run < 2; ++run) {
        const BackendProcess process(scratch.Path);
        for (int i = 0; i < (run == 0 ? kPlayers : 1); ++i) ASSERT_EQ(Put(process.Url, rolls[i]), ReasonCode::Ok);
    }
    ASSERT_TRUE(std::filesystem::file_size(log) > 0) << "the last run's rolls are in the log";
    const std::string file = Files::Read(dataFile).value();
    const std::string latestLog = Files::Read(log).value();
    const std::string latestMarker = Files::Read(marker).value();
    const auto rolled = [&](Server& server) {
        std::vector<int> counts;
        for (const UserLoginResponse& player : players) {
            counts.push_back(Quests::AllTimeCount(Client(server, player).State(), AchievementCategory::GachaponRoll));
        }
        return counts;
    };

    ServerOptions options = OnDisk();
    for (const std::string* besideIt : std::initializer_list<const std::string*>{&latestMarker, &olderMarker}) {
        const std::string which = besideIt == &latestMarker ? "the latest marker" : "the copy's marker";
        for (const bool asItIs : {false, true}) {
            Files::WriteAtomically(dataFile, olderFile);
            Files::WriteAtomically(log, latestLog);
            Files::WriteAtomically(marker, *besideIt);
            options.AcceptDataFile = asItIs;
            try {
                Server restarted(options);
                ADD_FAILURE() << "started on an older file under the latest log, with " << which
                              << ", taken as it is: " << asItIs
                              << "; rolls kept: " << fmt::format("{}", rolled(restarted));
            } catch (const DataFileError& error) {
                EXPECT_EQ(error.Why(), DataFileError::Cause::Refused) << error.what();
                EXPECT_EQ(error.Aside(), log);
                EXPECT_TRUE(Contains(error.what(), "The data file " + dataFile.string() + " ")) << error.what();
                EXPECT_TRUE(Contains(error.what(), "its log " + log.string())) << error.what();
                EXPECT_EQ(Contains(error.what(), "would lose"), asItIs) << error.what();
            }
        }
    }

    // The whole copy put back alone is a restore: it starts with what it held.
    {
        const ScratchDirectory restored;
        Files::WriteAtomically(restored.Path / dataFile.filename(), olderFile);
        Files::WriteAtomically(restored.Path / marker.filename(), olderMarker);
        options.DataDir = restored.Path;
        options.AcceptDataFile = false;
        Server restarted(options);
        EXPECT_EQ(rolled(restarted), std::vector<int>(kPlayers, 0));
    }
    Files::WriteAtomically(dataFile, file);
    Files::WriteAtomically(log, latestLog);
    Files::WriteAtomically(marker, latestMarker);
    options.DataDir = scratch.Path;
    Server restarted(options);
    std::vector<int> answered(kPlayers, 1);
    answered[0] = 2;
    EXPECT_EQ(rolled(restarted), answered);
}

// A folder of a back end from before logs named the state of the file that they go on from, killed with a write in its
// log: it starts with the write, and its next log names what it goes on from.
TEST_F(DurabilityTest, AFolderFromBeforeLogsNamedWhatTheyGoOnFromStartsWithItsLog) {
    std::string guest;
    {
        Server first(OnDisk());
        guest = *first.CreateGuest("Early").UserUid;
    }
    const auto older = [&](const std::string& sql) {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(dataFile.c_str(), &connection), SQLITE_OK);
        // As a kill leaves it: the last write in the log alone.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(connection);
    };
    older(
        "ALTER TABLE progress DROP COLUMN run; ALTER TABLE progress DROP COLUMN base_run; "
        "ALTER TABLE progress DROP COLUMN base_commits; PRAGMA wal_checkpoint(TRUNCATE)");
    older(
        "UPDATE records SET json = replace(json, '\"DisplayName\":\"Early\"', '\"DisplayName\":\"Later\"'); "
        "UPDATE progress SET commits = commits + 1");
    ASSERT_GT(std::filesystem::file_size(dataFile.string() + "-wal"), 0U);

    {
        Server again(OnDisk());
        again.Edit(guest, [](Play& play) { EXPECT_EQ(play.Me.Profile.DisplayName, "Later"); });
    }
    EXPECT_EQ(StartError(), "");
}

TEST_F(DurabilityTest, AnAccountWhosePlayerIsMissingIsRefusedAndTheOthersAreServed) {
    ServerOptions options = OnDisk();
    options.Clock = [this] { return now; };
    UserLoginResponse lost;
    UserLoginResponse kept;
    {
        Server first(options);
        lost = first.CreateGuest("Lost");
        kept = first.CreateGuest("Kept");
        first.Edit(*kept.UserUid, [&](Play& play) {
            Friends::Link(play, *kept.UserUid, *lost.UserUid, true);
            Friends::Link(play, *kept.UserUid, *lost.UserUid, false);
        });
    }
    {
        DataFile file(dataFile);
        file.Remove("player", *lost.UserUid);
        file.Commit();
    }

    now = now.AddHours(1);
    Server second(options);
    const Client keeper(second, kept);
    Client stranded = keeper;
    stranded.Login = lost;
    const HttpRequest refresh{"POST",
                              "/Auth/token/refresh",
                              {{"Authorization", std::string("bearer ") + kClientId}},
                              "refreshToken=" + *lost.RefreshToken};
    for (const HttpRequest& request :
         {stranded.Request("GET"), stranded.Request("PUT /gacha/1/roll/1"), stranded.Request("GET /friend"), refresh}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto answer = FromJson<ReasonResponse<>>(second.Handle(request).Body);
            EXPECT_EQ(answer.Reason, ReasonCode::Failure) << request.Target;
            EXPECT_TRUE(Contains(answer.Message, "player data is missing")) << request.Target << ": " << answer.Message;
            EXPECT_TRUE(Contains(answer.Message, "See Support")) << request.Target << ": " << answer.Message;
        }
    }
    EXPECT_TRUE(Contains(second.Handle({"GET", "/support"}).Body, "player data is missing on the server?"))
        << "the support page says what can be done";
    EXPECT_THROW(second.Edit(*lost.UserUid, [](Play&) {}), Refusal);
    EXPECT_EQ(keeper.Self().DisplayName, "Kept");
    EXPECT_TRUE(keeper.Get<std::vector<SFriendBase>>("GET /friend").empty());
}

TEST_F(DurabilityTest, APlayerWhoseAccountIsMissingIsRefusedAndTheOthersAreServed) {
    ServerOptions options = OnDisk();
    options.Clock = [this] { return now; };
    UserLoginResponse lost;
    UserLoginResponse kept;
    {
        Server first(options);
        lost = first.CreateGuest("Lost");
        kept = first.CreateGuest("Kept");
    }
    {
        DataFile file(dataFile);
        file.Remove("account", *lost.UserUid);
        file.Commit();
    }

    Server second(options);
    const Client stranded(second, lost);
    const auto account = [&](const std::string& route, const std::string& form, const std::string& bearer) {
        const size_t space = route.find(' ');
        return HttpRequest{
            route.substr(0, space), route.substr(space + 1), {{"Authorization", "bearer " + bearer}}, form};
    };
    const std::string& access = *lost.AccessToken;
    const std::string password = "oldPass=" + Crypto::Md5Hex("old") + "&newPass=" + Crypto::Md5Hex("new");
    // No route but sign-up may make an account record; the game's routes come last, to find none made.
    for (const HttpRequest& request : {
             account("GET /Auth/email", "", access),
             account("PUT /Auth/email/password/change", password, access),
             account("PUT /Auth/email/change", "email=new%40example.com", access),
             account("PUT /Auth/email/validate/new", "email=new%40example.com&code=123456", access),
             account("PUT /Auth/email/bind", "email=new%40example.com&username=Lost&pass=" + Crypto::Md5Hex("p"),
                     access),
             account("POST /Auth/token/refresh", "refreshToken=" + *lost.RefreshToken, kClientId),
             account("POST /Auth/token/validate", "accessToken=" + access, kClientId),
             stranded.Request("GET"),
             stranded.Request("PUT /gacha/1/roll/1"),
         }) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto answer = FromJson<ReasonResponse<>>(second.Handle(request).Body);
            EXPECT_EQ(answer.Reason, ReasonCode::Failure) << request.Target;
            EXPECT_TRUE(Contains(answer.Message, "account is missing")) << request.Target << ": " << answer.Message;
        }
    }
    EXPECT_EQ(Client(second, kept).Self().DisplayName, "Kept");
}

TEST_F(DurabilityTest, AChangeWhoseLetterCannotBeSentStandsAndSaysSo) {
    Server onDisk(OnDisk());
    std::filesystem::create_directory(scratch.Path / Server::kOutboxFileName);
    const auto post = [&](const std::string& target, const std::string& form) {
        return onDisk.Handle({"POST", target, {{"Authorization", std::string("bearer ") + kClientId}}, form});
    };
    const std::string form =
        "email=ann%40example.com&stateToken=" +
        *FromJson<ReasonResponse<std::string>>(post("/Auth/token/request", "deviceUid=d&type=Email").Body).Value;

    const HttpResponse sent = post("/Auth/email/signup", form);
    const auto answer = FromJson<ReasonResponse<>>(sent.Body);
    EXPECT_LT(sent.Status, 500);
    EXPECT_EQ(answer.Reason, ReasonCode::Failure);
    EXPECT_EQ(answer.Message,
              "Your change was saved, but its e-mail could not be sent. Please ask for the e-mail again later.");
    EXPECT_EQ(FromJson<ReasonResponse<>>(post("/Auth/email/validate", form + "&code=x").Body).Message,
              "Invalid verification code")
        << "the code was kept";
}

}  // namespace

}  // namespace Zorvala::Backend
