#include "Platform/Prefs/Prefs.h"

#include <gmock/gmock.h>

#include "Base/Files.h"
#include "Platform/System/System.h"
#include "Support/ScratchDirectory.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

class PrefsTest : public WorldTest {
protected:
    PrefsTest() { World::Provide<System>(std::make_unique<System>(_data.Path)); }

    ScratchDirectory _data;
};

TEST_F(PrefsTest, ValuesAreKeptWithoutSavingInFilesThatOnlyTheOwnerReads) {
    PlainPrefs().SetFloat("volume", 1);
    PlainPrefs().SetInt("tip", 4);
    SealedPrefs().SetString("token", "secret");

    EXPECT_EQ(PlainPrefs().GetFloat("volume"), 1);
    EXPECT_EQ(PlainPrefs().GetInt("tip"), 4);
    EXPECT_EQ(PlainPrefs().GetString("tip", "other type"), "other type");
    EXPECT_EQ(SealedPrefs().GetString("token"), "secret");
    for (const auto& file : std::filesystem::directory_iterator(_data.Path)) {
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
        EXPECT_THAT(Files::Read(file).value(), testing::Not(testing::HasSubstr("secret")));
    }
}

TEST_F(PrefsTest, ADamagedOrEditedFileReadsAsEmptyWithALogLine) {
    SealedPrefs().SetInt("gold", 1);
    std::string sealed = Files::Read(_data.Path / "settings.sealed").value();
    sealed.back() ^= 1;
    Files::WriteAtomically(_data.Path / "settings.sealed", sealed);
    Files::WriteAtomically(_data.Path / "settings.json", R"({"gold": 1)");

    EXPECT_FALSE(SealedPrefs().HasKey("gold"));
    EXPECT_FALSE(PlainPrefs().HasKey("gold"));
    EXPECT_EQ(_log.OtherLines().size(), 2u);
}

TEST_F(PrefsTest, TheDeviceIdBelongsToTheDataDirectory) {
    EXPECT_EQ(System(_data.Path).DeviceId(), System(_data.Path).DeviceId());
    EXPECT_NE(System(_data.Path).DeviceId(), System(_data.Path / "other").DeviceId());
}

TEST_F(PrefsTest, TheBrowserIsGivenOnlyWebAddresses) {
    const System system({}, [](const std::string&) { return true; });
    EXPECT_TRUE(system.OpenUrl("HTTPS://example.org/a?b=c"));
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", ""})
        EXPECT_FALSE(system.OpenUrl(url)) << url;
}

}  // namespace
}  // namespace Zorvala
