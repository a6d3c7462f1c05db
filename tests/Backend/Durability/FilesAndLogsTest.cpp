#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Backend/Durability/DurabilityTest.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Staging.h"
#include "Backend/Storage/DataFile.h"
#include "Base/Files.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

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

}  // namespace

}  // namespace Zorvala::Backend
