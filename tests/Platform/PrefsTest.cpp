/*
 * Runs the plain and sealed preference stores against real files in a scratch directory, covering
 * permissions, mending from a copy, kills amid saves, flushes and a key that cannot be written.
 * The fixture provides a System rooted at that directory, and a store constructed later reads back
 * what an earlier one wrote there. Flushes are counted by an fsync defined in this program, which
 * tells a save that waits for the disk from one that does not.
 */
#include "Platform/Prefs/Prefs.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>

#include "Base/Files.h"
#include "Platform/System/System.h"
#include "Support/ScratchDirectory.h"
#include "Support/WorldTest.h"

namespace {

/// Every flush to the disk that this program asks for.
std::atomic<int> flushes = 0;

}  // namespace

// Defined in the program itself, so calls to fsync that are resolved by name land here instead of
// in the C library. It enters the kernel through syscall, because a call to fsync would come
// straight back to this function.
extern "C" int fsync(int file) {
    ++flushes;
    return static_cast<int>(syscall(SYS_fsync, file));
}

namespace Zorvala {
namespace {

class PrefsTest : public WorldTest {
protected:
    // Members are initialized before this body runs, so the scratch directory has its path by the
    // time System is given it.
    PrefsTest() { World::Provide<System>(std::make_unique<System>(_data.Path)); }

    ScratchDirectory _data;
};

TEST_F(PrefsTest, ValuesAreKeptWithoutSavingInFilesThatOnlyTheOwnerReads) {
    PlainPrefs().SetFloat("volume", 1);
    PlainPrefs().SetInt("tip", 4);
    SealedPrefs().SetString("token", "secret");

    EXPECT_EQ(PlainPrefs().GetFloat("volume"), 1);
    EXPECT_EQ(PlainPrefs().GetInt("tip"), 4);
    // A value of another type counts as absent: the int 4 is not turned into text, and the given
    // default comes back.
    EXPECT_EQ(PlainPrefs().GetString("tip", "other type"), "other type");
    EXPECT_EQ(SealedPrefs().GetString("token"), "secret");
    for (const auto& file : std::filesystem::directory_iterator(_data.Path)) {
        // The comparison is for equality, so a single permission bit for the group or for others
        // fails it.
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
        EXPECT_THAT(Files::Read(file).value(), testing::Not(testing::HasSubstr("secret")));
    }
}

TEST_F(PrefsTest, ADamagedFileIsReadFromItsCopyAndMendedAndOnlyBothDamagedReadAsEmpty) {
    SealedPrefs().SetInt("gold", 1);
    PlainPrefs().SetInt("tip", 4);
    // Flips one bit of the last byte and keeps the length, so only a check of the contents can
    // notice the damage.
    const auto damage = [this](const char* name) {
        std::string bytes = Files::Read(_data.Path / name).value();
        bytes.back() ^= 1;
        Files::WriteAtomically(_data.Path / name, bytes);
    };
    damage("settings.sealed");
    // The closing brace is left out, so this is not valid JSON.
    Files::WriteAtomically(_data.Path / "settings.json", R"({"tip": 4)");
    EXPECT_EQ(SealedPrefs().GetInt("gold"), 1);
    EXPECT_EQ(PlainPrefs().GetInt("tip"), 4);
    EXPECT_EQ(_log.OtherLines().size(), 2u);

    // Only the copy is damaged here, so the right answer can come only from the file that the read
    // above repaired.
    damage("settings.sealed.copy");
    EXPECT_EQ(SealedPrefs().GetInt("gold"), 1) << "the file was mended";
    damage("settings.sealed");
    damage("settings.sealed.copy");
    SealedPrefs damaged;
    EXPECT_FALSE(damaged.HasKey("gold"));
    // The loss is handed out once: the first call takes it and the second finds nothing.
    EXPECT_TRUE(damaged.TakeLoss());
    EXPECT_FALSE(damaged.TakeLoss());
    // The log was not emptied since the count of two, so the loss of both files added exactly one
    // line.
    EXPECT_EQ(_log.OtherLines().size(), 3u);
}

/// Saves a sign-in numbered 1, 2, 3… in a child process, which tells each number once the save has returned.
class SavingProcess {
public:
    SavingProcess() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        _id = fork();
        if (_id == 0) {
            // The child never leaves this branch: it saves until it is killed, so no test code
            // runs twice.
            close(ends[0]);
            SealedPrefs prefs;
            for (int count = 1;; ++count) {
                prefs.SetString("LoginData", std::to_string(count), Files::Durability::PowerLoss);
                // The number goes into the pipe only after SetString returned, so a told number is
                // a finished save. _exit leaves without running the exit handlers copied from the
                // parent.
                if (write(ends[1], &count, sizeof count) != sizeof count) _exit(1);
            }
        }
        // While the parent held a writing end open, its reads would never meet the end of the
        // pipe, and the last loop of KillAndTakeTheLastTold would block.
        close(ends[1]);
        _told = ends[0];
    }
    ~SavingProcess() {
        // The id is 0 once the process was killed and -1 if fork failed; kill takes either of them
        // for a whole group of processes.
        if (_id > 0) KillAndTakeTheLastTold();
        close(_told);
    }

    // Also returns when the pipe ends early, since a short read stops the loop.
    void WaitForSaves(int saves) {
        while (_lastTold < saves && read(_told, &_lastTold, sizeof _lastTold) == sizeof _lastTold) {
        }
    }
    /// The last number that the process told before it died.
    int KillAndTakeTheLastTold() {
        kill(std::exchange(_id, 0), SIGKILL);
        wait(nullptr);
        // Numbers written before the death are still in the pipe, so they are drained until its
        // end and the last one counts.
        while (read(_told, &_lastTold, sizeof _lastTold) == sizeof _lastTold) {
        }
        return _lastTold;
    }

private:
    pid_t _id = 0;
    int _told = -1;
    int _lastTold = 0;
};

TEST_F(PrefsTest, AKillAmidSavesKeepsTheLastSavedSignInAndTheKeyToIt) {
    std::mt19937 random(7);
    for (int kill = 0; kill < 5; ++kill) {
        SavingProcess saving;
        // Waits for 1 to 40 saves. At least one is needed, because each child counts from 1 again
        // and the file may still hold the number of the round before.
        saving.WaitForSaves(1 + static_cast<int>(random() % 40));
        // A further pause of under 3 milliseconds lets the kill fall at different points within a
        // save.
        usleep(random() % 3000);
        const int told = saving.KillAndTakeTheLastTold();

        const int kept = std::stoi(SealedPrefs().GetString("LoginData", "0"));
        // With 7 told, the file may hold 7, or 8 if the child died after saving 8 but before
        // telling it. Less than 7 would be a lost save.
        EXPECT_GE(kept, told);
        EXPECT_LE(kept, told + 1);
    }
    EXPECT_TRUE(_log.OtherLines().empty());
}

TEST_F(PrefsTest, EverySaveOfAFileThatHoldsALastingValueReachesTheDisk) {
    SealedPrefs prefs;
    // Starts from zero here, so that flushes made while constructing the store are not counted.
    flushes = 0;
    prefs.SetFloat("volume", 0.5f);
    EXPECT_EQ(flushes, 0) << "an ordinary save waits for no disk";

    prefs.SetString("LoginData", "guest", Files::Durability::PowerLoss);
    // Each of these replaces the file that holds the sign-in with one that a power loss could leave empty.
    for (const auto& save : std::initializer_list<std::function<void()>>{
             [&] { prefs.SetFloat("volume", 0.25f); }, [&] { prefs.DeleteKey("volume"); }, [&] { prefs.Save(); }}) {
        flushes = 0;
        save();
        EXPECT_GT(flushes, 0);
    }
    EXPECT_EQ(SealedPrefs().GetString("LoginData"), "guest");
}

TEST_F(PrefsTest, NothingIsSealedUnderAKeyThatTheDeviceDoesNotHoldYet) {
    // A file cannot replace a folder, so the key cannot be written, as on a full disk.
    const auto keyFiles = {_data.Path / "settings.key", _data.Path / "settings.key.copy"};
    for (const auto& file : keyFiles) std::filesystem::create_directories(file / "in the way");
    SealedPrefs prefs;
    EXPECT_FALSE(prefs.SetString("LoginData", "guest", Files::Durability::PowerLoss));
    EXPECT_FALSE(std::filesystem::exists(_data.Path / "settings.sealed"));
    // The failed save still leaves the value readable from this store's memory.
    EXPECT_EQ(prefs.GetString("LoginData"), "guest");

    for (const auto& file : keyFiles) std::filesystem::remove_all(file);
    EXPECT_TRUE(prefs.SetString("LoginData", "guest", Files::Durability::PowerLoss)) << "written now, though unchanged";
    EXPECT_EQ(SealedPrefs().GetString("LoginData"), "guest");
}

TEST_F(PrefsTest, TheDeviceIdBelongsToTheDataDirectory) {
    EXPECT_EQ(System(_data.Path).DeviceId(), System(_data.Path).DeviceId());
    EXPECT_NE(System(_data.Path).DeviceId(), System(_data.Path / "other").DeviceId());
}

TEST_F(PrefsTest, TheBrowserIsGivenOnlyWebAddresses) {
    // The opener given here reports success for whatever it gets, so a false result below must
    // come from the check of the address.
    const System system({}, [](const std::string&) { return true; });
    EXPECT_TRUE(system.OpenUrl("HTTPS://example.org/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", ""})
        EXPECT_FALSE(system.OpenUrl(url)) << url;
}

}  // namespace
}  // namespace Zorvala
