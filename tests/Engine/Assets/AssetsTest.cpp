#include "Engine/Assets/Assets.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Engine/Core/Wait.h"
#include "Engine/Render/Texture.h"
#include "Platform/Window/SdlPictureCodec.h"
#include "Support/ScratchDirectory.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Content = std::map<std::string, std::string>;

/// Each file is a plain asset at its own path, in the group that its folder names.
Content WithCatalog(Content files, const std::string& version) {
    nlohmann::json catalog = nlohmann::json::parse(R"({"libraries": {"pet": {"idle": ["frame", "frame"]}},
        "sprites": {"frame": {"file": "DLC/b", "rect": [0, 0, 4, 4], "size": [4, 4]}}})");
    catalog["version"] = version;
    for (const auto& [path, bytes] : files) {
        const std::string group = path.substr(0, path.find('/'));
        catalog["files"][path] = {{"group", group}, {"size", bytes.size()}, {"sha256", Crypto::Sha256Hex(bytes)}};
        catalog["assets"][path] = path;
    }
    files[Catalog::kFileName] = catalog.dump();
    return files;
}

class AssetsTest : public WorldTest {
protected:
    AssetsTest() {
        for (const auto& [path, bytes] : _server) Files::WriteAtomically(_folder / "shipped" / path, bytes);
        Restart();
    }

    void Restart() {
        _world.emplace();
        _assets = &World::Get<Assets>();
        _assets->SetDecoders(std::make_shared<SdlPictureCodec>(), nullptr);
        _assets->Open(_folder / "shipped");
        Store().EnableDownloads(_folder / "cache", [this](const std::string& path) { return Serve(_server, path); });
    }

    static Task<std::optional<std::string>> Serve(Content server, std::string path) {
        co_await NextFrame();
        co_return server.contains(path) ? std::optional(server[path]) : std::nullopt;
    }

    AssetStore& Store() { return _assets->Store(); }

    Ref<AssetDownload> Download(std::string_view label) {
        const Ref<AssetDownload> download = Store().Download(label);
        Await(WaitUntil([=] { return download->IsDone(); }));
        return download;
    }

    const ScratchDirectory _scratch;
    const fs::path& _folder = _scratch.Path;
    Content _server = WithCatalog({{"Builtin/x", "one"}, {"DLC/a", "aaa"}, {"DLC/b", "b"}}, "1");
    Assets* _assets = nullptr;
};

TEST_F(AssetsTest, NamesAnUnknownOrUndownloadedAddressOnce) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(_assets->LoadSprite("nothing"));
        EXPECT_FALSE(_assets->LoadSprite(""));
        EXPECT_FALSE(_assets->LoadBytes("DLC/a"));
    }
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("'nothing'"), HasSubstr("downloaded")));
    EXPECT_EQ(_assets->LoadBytes("Builtin/x"), "one");
    EXPECT_FALSE(Store().DownloadSize("Other"));
}

TEST_F(AssetsTest, KeepsOnlySoundFilesAndResumesAfterARestart) {
    EXPECT_EQ(Store().DownloadSize("DLC"), 4);
    _server["DLC/b"] = "?";
    const Ref<AssetDownload> damaged = Download("DLC");
    EXPECT_FALSE(damaged->Succeeded());
    EXPECT_THAT(damaged->Error(), HasSubstr("DLC/b"));
    EXPECT_EQ(damaged->Percent(), 0.75f);

    _server["DLC/b"] = "b";
    Restart();
    EXPECT_EQ(Store().DownloadSize("DLC"), 1);
    EXPECT_TRUE(Download("DLC")->Succeeded());
    EXPECT_EQ(Store().DownloadSize("DLC"), 0);
    EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa");
}

TEST_F(AssetsTest, ADownloadDamagedInPlaceIsFetchedAgainThoughItsTimeIsSetBack) {
    Download("DLC");
    Restart();
    EXPECT_EQ(Store().DownloadSize("DLC"), 0);
    const fs::path cached = _folder / "cache" / Crypto::Sha256Hex("aaa");
    const fs::file_time_type written = fs::last_write_time(cached);
    Files::WriteAtomically(cached, "aab");
    fs::last_write_time(cached, written);

    Restart();
    EXPECT_EQ(Store().DownloadSize("DLC"), 3);
    EXPECT_TRUE(Download("DLC")->Succeeded());
    EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa");
    EXPECT_THAT(_log.OtherLines(), ElementsAre(HasSubstr("'DLC/a' is damaged")));
}

TEST_F(AssetsTest, ANewCatalogBringsOnlyWhatChanged) {
    Download("DLC");
    EXPECT_TRUE(Await(Store().CheckForCatalogUpdates()).empty());

    _server = WithCatalog({{"Builtin/x", "two"}, {"DLC/a", "aaa"}, {"DLC/b", "bb"}}, "2");
    EXPECT_THAT(Await(Store().CheckForCatalogUpdates()), ElementsAre("2"));
    Await(Store().UpdateCatalogs());
    EXPECT_EQ(_assets->LoadBytes("Builtin/x"), "two");
    EXPECT_EQ(Store().DownloadSize("DLC"), 2);
    EXPECT_FALSE(fs::exists(_folder / "cache" / Crypto::Sha256Hex("b")));
}

TEST_F(AssetsTest, FallsBackOnTheShippedFilesWhenTheServersCatalogIsUnusable) {
    for (const Content& server :
         {Content{}, Content{{Catalog::kFileName, "{"}}, WithCatalog({{"DLC/../../x", ""}}, "2")}) {
        _server = server;
        Restart();
        EXPECT_TRUE(Await(Store().CheckForCatalogUpdates()).empty());
        EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa");
    }
}

TEST_F(AssetsTest, SharesSpritesWhileTheyAreHeldAndNamesABrokenPicture) {
    Download("DLC");
    Ref<SpriteLibrary> library = _assets->LoadLibrary("pet");
    EXPECT_TRUE(library->Frames("idle").at(1) == _assets->LoadSprite("frame"));
    EXPECT_TRUE(library->Frames("sleep").empty());

    library->Frames("idle").at(0)->Texture->AlphaAt({});
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("DLC/b")));

    library = nullptr;
    EXPECT_FALSE(_assets->IsLoaded("frame"));
}

}  // namespace
}  // namespace Zorvala
