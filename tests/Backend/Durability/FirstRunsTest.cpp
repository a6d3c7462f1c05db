/*
 * Starts servers on folders whose data file, marker or log was removed, emptied or cut, and
 * expects none of them to pass quietly for a new, empty folder. The first test spoils what a
 * server in this process left and expects a refusal with a fixed wording. The second kills the
 * real program, then tries each pairing of a marker state and a log length on a copy of its
 * folder; there a start is accepted too, if it still knows each guest.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "Backend/Durability/DurabilityTest.h"
#include "Base/Files.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

TEST_F(DurabilityTest, DataThatWentMissingIsNamedInsteadOfStartingAfresh) {
    {
        const Server first(OnDisk());
    }
    const std::string whole = Files::Read(dataFile).value();
    const std::filesystem::path log = dataFile.string() + "-wal";
    // The order matters: the last case deletes the marker, and the loop puts back only the data
    // file.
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
        // A refused start may leave an empty file, but not a fresh database, which the next start
        // would take for the real one.
        EXPECT_FALSE(std::filesystem::exists(dataFile) && Files::Read(dataFile)->size() > 0) << each.Name;
        Files::WriteAtomically(dataFile, whole);
    }
}

// A data file's first run, killed: until its log is taken into the file, the file alone would look like a first start
// cut short before it wrote its marker. The log is cut after each of its commits, down to its header, or deleted.
TEST_F(DurabilityTest, AFirstRunKilledKeepsEveryAnsweredWriteOrIsNamed) {
    constexpr int kGuests = 3;
    const ScratchDirectory killed;
    std::vector<std::string> guests;
    {
        // The destructor sends SIGKILL at the end of this block, so the marker and log read below
        // are as the kill left them.
        const BackendProcess process(killed.Path);
        for (int i = 0; i < kGuests; ++i) guests.push_back(SignUpGuest(process.Url));
    }
    const std::string marker = Files::Read(killed.Path / (std::string(Server::kDataFileName) + ".marker")).value();
    const std::string log = Files::Read(killed.Path / (std::string(Server::kDataFileName) + "-wal")).value();
    // A frame is a 24-byte header and one page, whose size the log's header holds big-endian.
    // Bytes 16 and 0 give 16 << 8 | 0 = 4096, so a frame of 4120, the first ending at 4152. The
    // casts keep a byte above 127 from turning negative.
    const size_t frame = 24 + (static_cast<unsigned char>(log[10]) << 8 | static_cast<unsigned char>(log[11]));
    // No value stands for a deleted log, and 32 for the header alone.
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
            // A fresh copy for each case, since a start may change the files that it opens.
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
                    // The macro catches what Edit throws, so a lost guest fails the test instead
                    // of counting as a refusal below.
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

}  // namespace

}  // namespace Zorvala::Backend
