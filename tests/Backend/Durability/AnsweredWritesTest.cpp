/*
 * Checks that a write whose answer reached the client is still there after the server process
 * dies, and that parallel requests do not pay twice. The kill tests prepare a player with a server
 * in this process, release it, let a BackendProcess work on the same folder, and then open that
 * folder again to count rolls. Requests are built beforehand and sent over HTTP by Put, whose
 * result tells whether the write was answered. The other tests put a Listener before the fixture's
 * server.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <future>

#include "Backend/Durability/DurabilityTest.h"
#include "Backend/Http/Listener.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Staging.h"
#include "Base/Files.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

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
        // The address is copied because the process is reset while this thread still uses it.
        const auto rolling = std::async(std::launch::async, [&, url = process->Url] {
            while (Put(url, roll) == ReasonCode::Ok) ++answered;
        });
        // Round two waits for 40 answers in total, not 40 more. It also ends when rolling stops
        // early, as the count would then never get there.
        while (answered < 20 * kills && rolling.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        }
        // Has to come before `rolling` goes out of scope: the future's destructor waits for the
        // thread, which stops only when a roll is not answered with Ok.
        process.reset();
    }

    // The new server takes the place of the old one inside the same optional, so the pointer that
    // `player` holds is good again.
    local.emplace(OnDisk());
    const int stored = Quests::AllTimeCount(player.State(), AchievementCategory::GachaponRoll);
    EXPECT_GE(answered, 20 * kKills);
    EXPECT_GE(stored, answered);
    // Rolls go out one at a time, so each kill can catch at most one that was stored but not
    // answered. With 65 answered, 65 to 68 may be stored.
    EXPECT_LE(stored, answered + kKills);
}

TEST_F(DurabilityTest, FiftyParallelClaimsPayOnce) {
    const Listener listener(server);
    const HttpRequest claim = me.Request("PUT /achievement/1");
    std::vector<std::future<std::optional<ReasonCode>>> claims;
    for (int i = 0; i < 50; ++i) claims.push_back(std::async(std::launch::async, Put, listener.Url(), claim));

    // The key is optional so that a request without an answer is counted apart from a refusal.
    std::map<std::optional<ReasonCode>, int> answers;
    for (auto& each : claims) ++answers[each.get()];
    EXPECT_EQ(answers[ReasonCode::Ok], 1);
    EXPECT_EQ(answers[ReasonCode::Failure], 49);
    // Checks the balance as well, since a second payment could hide behind a Failure.
    EXPECT_EQ(me.Count(ItemType::GachaponToken), 60);
}

TEST_F(DurabilityTest, TheListenerRefusesAPortInUseAndAnOversizedBody) {
    const Listener listener(server);
    EXPECT_THROW(Listener(server, Listener::kLoopback, listener.Port()), std::runtime_error);
    // Spaces after "{}" keep the JSON well formed, so its syntax is no reason to refuse it.
    EXPECT_EQ(Put(listener.Url(), me.Request("PUT /settings", "{}" + std::string(2 * Server::kMaxBodyBytes, ' '))),
              ReasonCode::Failure);
}

// The attack's measure: the real program, killed once its writes are answered, and its log damaged.
TEST_F(DurabilityTest, DamageToTheLogAfterAKillKeepsEveryAnsweredWriteOrIsNamed) {
    constexpr int kAnswered = 20;
    /// A log of frames of 24 bytes and a page each, after a header of 32 bytes.
    const auto lastFrame = [](const std::string& log) {
        // The page size is stored high byte first: 0x10 and 0x00 make 4096, so a frame takes 4120
        // bytes. A log of 12392 bytes holds three, and the last starts at 32 + 2 * 4120 = 8272. At
        // least one whole frame is needed, or the subtraction wraps around.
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
            // Counts only rolls answered with Ok and repeats the others, so exactly kAnswered
            // writes are owed afterwards.
            for (int answered = 0; answered < kAnswered;) answered += Put(process.Url, roll) == ReasonCode::Ok;
        }
        const std::filesystem::path log = folder.Path / (std::string(Server::kDataFileName) + "-wal");
        ASSERT_GT(std::filesystem::file_size(log), 32U) << "the writes are in the log alone";
        each.Damage(log);

        std::string outcome;
        // Two endings pass: the server opens with all 20 rolls, or it refuses with an error that
        // names the data file. Opening with fewer rolls fails.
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

}  // namespace

}  // namespace Zorvala::Backend
