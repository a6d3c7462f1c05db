#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <future>

#include "Backend/BackendTest.h"
#include "Backend/Http/Listener.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Staging.h"
#include "Backend/Storage/DataFile.h"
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
        kill(_pid, SIGKILL);
        pclose(_output);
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
    // What a kill leaves: the data file and its log as they are while the server runs.
    const ScratchDirectory killed;
    std::vector<std::string> guests;
    {
        Server running(OnDisk());
        for (int i = 0; i < 5; ++i) guests.push_back(*running.CreateGuest("Guest").UserUid);
        for (const auto& file : std::filesystem::directory_iterator(scratch.Path)) {
            std::filesystem::copy(file, killed.Path / file.path().filename());
        }
    }
    const std::filesystem::path file = killed.Path / Server::kDataFileName;
    const std::filesystem::path log = file.string() + "-wal";
    const std::string data = Files::Read(file).value();
    const std::string whole = Files::Read(log).value();
    ServerOptions options = OnDisk();
    options.DataDir = killed.Path;
    /// Empty when the server starts with every guest, or else what went wrong first.
    const auto restart = [&](const std::string& logText) {
        Files::WriteAtomically(file, data);
        Files::WriteAtomically(log, logText);
        try {
            Server restarted(options);
            for (const std::string& guest : guests) restarted.Edit(guest, [](Play&) {});
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };

    EXPECT_EQ(restart(whole), "");
    // A last write that the kill cut short had not been answered.
    EXPECT_EQ(restart(whole.substr(0, whole.size() - 100)), "There is no such player.");
    std::string flipped = whole;
    flipped[32 + 24 + 100] ^= 1;
    EXPECT_TRUE(Contains(restart(flipped), "its log " + log.string() + " is damaged")) << restart(flipped);
    EXPECT_TRUE(Files::Read(log) == flipped);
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
        }
    }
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
    for (const HttpRequest& request : {stranded.Request("GET"), stranded.Request("PUT /gacha/1/roll/1")}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto answer = FromJson<ReasonResponse<>>(second.Handle(request).Body);
            EXPECT_EQ(answer.Reason, ReasonCode::Failure) << request.Target;
            EXPECT_TRUE(Contains(answer.Message, "account is missing")) << request.Target << ": " << answer.Message;
        }
    }
    EXPECT_EQ(Client(second, kept).Self().DisplayName, "Kept");
}

}  // namespace

}  // namespace Zorvala::Backend
