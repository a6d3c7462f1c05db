#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Backend/Durability/DurabilityTest.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Staging.h"
#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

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

}  // namespace

}  // namespace Zorvala::Backend
