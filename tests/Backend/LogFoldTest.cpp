#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Backend/Storage/DataFile.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {
namespace {

/// The back end's three files, as they are on disk.
struct Folder {
    std::string File;
    std::string Log;
    std::string Marker;
};

class LogFoldTest : public testing::Test {
protected:
    /// Where the log stands: its header changes each time that it begins anew. Empty while there is none.
    std::string LogBeginning() const {
        const std::string bytes = Files::Read(log).value_or("");
        return bytes.size() >= 24 ? bytes.substr(12, 12) : std::string();
    }
    Folder OnDisk() const {
        return {Files::Read(file).value(), Files::Read(log).value_or(""), Files::Read(marker).value()};
    }
    /// Each value as long as the others, so that writes change records in place, as a player's that plays on.
    static void Write(DataFile& data, const std::string& key, const std::string& value) {
        data.Put("test", key, value + std::string(1000 - value.size(), '.'));
        data.Commit();
    }
    /// Writes to other records until the log has begun anew, and a few after that.
    void WriteUntilTheLogBeginsAnew(DataFile& data) {
        const std::string before = LogBeginning();
        int written = 0;
        while (LogBeginning() == before && written < 5'000) {
            Write(data, fmt::format("other {}", written % 40), fmt::format("write {}", written));
            ++written;
        }
        ASSERT_LT(written, 5'000) << "the log never began anew";
        for (int i = 0; i < 3; ++i) Write(data, fmt::format("other {}", i), "after the log began anew");
    }

    ScratchDirectory scratch;
    std::filesystem::path file = scratch.Path / "backend.db";
    std::filesystem::path log = file.string() + "-wal";
    std::filesystem::path marker = file.string() + ".marker";
};

// A copy of the data file taken while the back end runs holds what the log had been folded into it by then. The log
// begins anew after later folds; the copy put back beside that log, with the latest marker or the copy's, would have
// it laid over a file that lacks what was folded in between, such as a write answered after the copy.
TEST_F(LogFoldTest, AFileCopiedWhileTheBackEndRunsIsRefusedBesideALogBegunAnewSince) {
    Folder copied;
    Folder killed;
    {
        DataFile data(file);
        // A record of its own, on a page of its own, that no later write touches.
        for (const char* key : {"answered", "alone 1", "alone 2", "alone 3"}) Write(data, key, "before the copy");
        WriteUntilTheLogBeginsAnew(data);
        copied = OnDisk();
        Write(data, "answered", "after the copy");
        WriteUntilTheLogBeginsAnew(data);
        // Each commit is on disk: these are the files as a kill leaves them.
        killed = OnDisk();
        ASSERT_FALSE(killed.Log.empty());
    }

    for (const std::string* besideIt : {&killed.Marker, &copied.Marker}) {
        for (const bool asItIs : {false, true}) {
            const ScratchDirectory folder;
            const std::filesystem::path putBack = folder.Path / file.filename();
            const Folder found{copied.File, killed.Log, *besideIt};
            Files::WriteAtomically(putBack, found.File);
            Files::WriteAtomically(folder.Path / log.filename(), found.Log);
            Files::WriteAtomically(folder.Path / marker.filename(), found.Marker);
            const std::string which = fmt::format("{} marker, taken as it is: {}",
                                                  besideIt == &killed.Marker ? "the latest" : "the copy's", asItIs);
            try {
                DataFile started(putBack, asItIs);
                bool kept = false;
                started.ForEach("test", [&](const std::string& key, const std::string& value) {
                    kept |= key == "answered" && value.starts_with("after the copy");
                });
                ADD_FAILURE() << "started with " << which << "; the write answered after the copy kept: " << kept;
            } catch (const DataFileError& error) {
                EXPECT_EQ(error.Why(), DataFileError::Cause::Refused) << which << ": " << error.what();
                EXPECT_TRUE(Contains(error.what(), "The data file " + putBack.string() + " ")) << error.what();
                EXPECT_TRUE(Contains(error.what(), "its log " + (folder.Path / log.filename()).string()))
                    << error.what();
            }
            EXPECT_TRUE(Files::Read(putBack) == found.File && Files::Read(folder.Path / log.filename()) == found.Log &&
                        Files::Read(folder.Path / marker.filename()) == found.Marker)
                << which << ": the three files are left as they were";
        }
    }

    // The folder as the kill left it starts with every write, and the whole copy put back is a restore.
    for (const Folder* back : {&killed, &copied}) {
        const ScratchDirectory folder;
        Files::WriteAtomically(folder.Path / file.filename(), back->File);
        if (!back->Log.empty()) Files::WriteAtomically(folder.Path / log.filename(), back->Log);
        Files::WriteAtomically(folder.Path / marker.filename(), back->Marker);
        DataFile started(folder.Path / file.filename());
        bool kept = false;
        started.ForEach("test", [&](const std::string& key, const std::string& value) {
            kept |= key == "answered" && value.starts_with("after the copy");
        });
        EXPECT_EQ(kept, back == &killed);
    }
}

}  // namespace
}  // namespace Zorvala::Backend
