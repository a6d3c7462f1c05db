/*
 * Runs the asset store against a server that is a map in memory. WithCatalog builds the server's
 * files, the fixture writes them out once as the shipped folder, and Serve passes them byte by
 * byte into the store's sink. Tests change _server or _network, download a group and look at what
 * loads, what remains to be fetched and what lies in the cache. Restart replaces the world but
 * keeps the folders, so what survives it was on the disk.
 */
#include "Engine/Assets/Assets.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <set>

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
        // The group is the part before the first slash, "DLC" for "DLC/a".
        const std::string group = path.substr(0, path.find('/'));
        // Size and hash are those of the bytes passed in. A test that edits _server afterwards
        // leaves the catalog as it was, and so serves a file that no longer matches it.
        catalog["files"][path] = {{"group", group}, {"size", bytes.size()}, {"sha256", Crypto::Sha256Hex(bytes)}};
        catalog["assets"][path] = path;
    }
    // Added after the loop, so the catalog does not list itself.
    files[Catalog::kFileName] = catalog.dump();
    return files;
}

class AssetsTest : public WorldTest {
protected:
    AssetsTest() {
        // Written only here: later changes to _server reach the store by download alone.
        for (const auto& [path, bytes] : _server) Files::WriteAtomically(_folder / "shipped" / path, bytes);
        Restart();
    }

    void Restart() {
        // Destroys the old world with its Assets, so the pointer must be fetched again before
        // anything uses it.
        _world.emplace();
        _assets = &World::Get<Assets>();
        _assets->SetDecoders(std::make_shared<SdlPictureCodec>(), nullptr);
        _assets->Open(_folder / "shipped");
        Store().EnableDownloads(_folder / "cache", [this](std::string path, AssetSink sink) {
            return Serve(_server, std::move(path), std::move(sink), _network);
        });
    }

    /// How the files travel.
    struct Network {
        bool IsSlow = false;
        std::string CutPath;
        // Counts the bytes that still get through. At or beyond the file's length the cut never
        // happens.
        size_t CutAfterBytes = 0;
        // Includes the byte that the sink refused, as it is counted before it is offered.
        std::map<std::string, size_t> HandedBytes;
    };

    /// Hands a file over a byte at a time, a frame apart when the network is slow, as the server has it when asked.
    static Task<bool> Serve(Content server, std::string path, AssetSink sink, std::shared_ptr<Network> network) {
        // The arguments are taken by value because the coroutine outlives the call that started
        // it; references could dangle after this wait.
        co_await NextFrame();
        const auto file = server.find(path);
        if (file == server.end()) co_return false;
        for (size_t i = 0; i < file->second.size(); ++i) {
            if (path == network->CutPath && i == network->CutAfterBytes) {
                throw std::runtime_error("The connection was lost");
            }
            ++network->HandedBytes[path];
            // The sink's false means it wants no more, and ends the transfer as a failure.
            if (!sink(std::string_view(file->second).substr(i, 1))) co_return false;
            if (network->IsSlow) co_await NextFrame();
        }
        co_return true;
    }

    /// How many bytes each draft in the cache holds.
    std::vector<std::uintmax_t> DraftSizes() const {
        std::vector<std::uintmax_t> sizes;
        // Before the first download there may be no cache folder; the error then leaves an empty
        // listing instead of throwing.
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(_folder / "cache", ignored)) {
            if (entry.path().extension() == ".tmp") sizes.push_back(entry.file_size());
        }
        return sizes;
    }

    AssetStore& Store() { return _assets->Store(); }

    Ref<AssetDownload> Download(std::string_view label) {
        const Ref<AssetDownload> download = Store().Download(label);
        // Waits for the end, not for success, so callers check Succeeded themselves.
        Await(WaitUntil([=] { return download->IsDone(); }));
        return download;
    }

    const ScratchDirectory _scratch;
    // Refers into _scratch and must stay declared after it.
    const fs::path& _folder = _scratch.Path;
    Content _server = WithCatalog({{"Builtin/x", "one"}, {"DLC/a", "aaa"}, {"DLC/b", "b"}}, "1");
    Assets* _assets = nullptr;
    std::shared_ptr<Network> _network = std::make_shared<Network>();
};

TEST_F(AssetsTest, NamesAnUnknownOrUndownloadedAddressOnce) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(_assets->LoadSprite("nothing"));
        EXPECT_FALSE(_assets->LoadSprite(""));
        // The shipped folder holds this file too, yet with downloads enabled it does not load
        // before its group has been downloaded.
        EXPECT_FALSE(_assets->LoadBytes("DLC/a"));
    }
    // Two rounds leave two messages: each address is reported once, and the empty one not at all.
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("'nothing'"), HasSubstr("downloaded")));
    EXPECT_EQ(_assets->LoadBytes("Builtin/x"), "one");
    // An unknown group has no size, unlike a finished one, whose size is 0.
    EXPECT_FALSE(Store().DownloadSize("Other"));
}

TEST_F(AssetsTest, KeepsOnlySoundFilesAndResumesAfterARestart) {
    EXPECT_EQ(Store().DownloadSize("DLC"), 4);
    // As long as the "b" in the catalog, so only the hash can tell them apart.
    _server["DLC/b"] = "?";
    const Ref<AssetDownload> damaged = Download("DLC");
    EXPECT_FALSE(damaged->Succeeded());
    EXPECT_THAT(damaged->Error(), HasSubstr("DLC/b"));
    // The three bytes of DLC/a out of four arrived sound.
    EXPECT_EQ(damaged->Percent(), 0.75f);

    _server["DLC/b"] = "b";
    Restart();
    // DLC/a was kept in spite of the failed download, so only the one byte of DLC/b is left.
    EXPECT_EQ(Store().DownloadSize("DLC"), 1);
    EXPECT_TRUE(Download("DLC")->Succeeded());
    EXPECT_EQ(Store().DownloadSize("DLC"), 0);
    EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa");
}

TEST_F(AssetsTest, WritesADownloadOutAsItArrivesAndKeepsItOnlyOnceWhole) {
    // With a frame between bytes, the draft can be seen at each size as it grows.
    _network->IsSlow = true;
    const Ref<AssetDownload> download = Store().Download("DLC");
    std::set<std::uintmax_t> draftSizes;
    while (!download->IsDone()) {
        Frames(1);
        for (const std::uintmax_t size : DraftSizes()) draftSizes.insert(size);
        if (!download->IsDone()) EXPECT_FALSE(fs::exists(_folder / "cache" / Crypto::Sha256Hex("aaa")));
    }
    EXPECT_TRUE(download->Succeeded());
    // "aaa" lay on the disk a byte at a time while it arrived, never whole in the draft nor under its own name.
    EXPECT_TRUE(draftSizes.contains(1) && draftSizes.contains(2));
    EXPECT_TRUE(DraftSizes().empty());
    EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa");
}

TEST_F(AssetsTest, ACutShortOrOverlongDownloadLeavesNothingBehindAndIsFetchedAgain) {
    // The catalog expects three bytes. "cut off" loses the connection after two, "short" ends by
    // itself after two, and "too long" is refused at the fourth byte instead of being read to its
    // thousandth.
    const struct {
        const char* Name;
        std::string Served;
        size_t CutAfterBytes;
        const char* Says;
        size_t Handed;
    } cases[] = {
        {"cut off", "aaa", 2, "connection was lost", 2},
        {"short", "aa", 9, "arrived damaged", 2},
        {"too long", std::string(1000, 'a'), 9999, "arrived damaged", 4},
    };
    for (const auto& each : cases) {
        Restart();
        _server["DLC/a"] = each.Served;
        _network->CutPath = "DLC/a";
        _network->CutAfterBytes = each.CutAfterBytes;
        _network->HandedBytes.clear();
        const Ref<AssetDownload> failed = Download("DLC");
        EXPECT_FALSE(failed->Succeeded()) << each.Name;
        EXPECT_THAT(failed->Error(), HasSubstr(each.Says)) << each.Name;
        // What cannot be the file is not waited for.
        EXPECT_EQ(_network->HandedBytes["DLC/a"], each.Handed) << each.Name;
        EXPECT_TRUE(DraftSizes().empty()) << each.Name;
        // DLC/b came through and was kept; only the three bytes of DLC/a are still wanted.
        EXPECT_EQ(Store().DownloadSize("DLC"), 3) << each.Name;

        _server["DLC/a"] = "aaa";
        _network->CutPath.clear();
        EXPECT_TRUE(Download("DLC")->Succeeded()) << each.Name;
        EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa") << each.Name;
        // Without this the next case would find DLC/a in the cache and never ask for it.
        Store().ClearCache();
    }
}

TEST_F(AssetsTest, ADownloadDamagedInPlaceIsFetchedAgainThoughItsTimeIsSetBack) {
    Download("DLC");
    Restart();
    EXPECT_EQ(Store().DownloadSize("DLC"), 0);
    const fs::path cached = _folder / "cache" / Crypto::Sha256Hex("aaa");
    const fs::file_time_type written = fs::last_write_time(cached);
    // Same length as "aaa", and the next line puts the old time back, so neither size nor time
    // gives the change away.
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
    const Catalog& shipped = Store().CurrentCatalog();
    // The server still has version "1", the one already in use, so there is nothing to update.
    EXPECT_TRUE(Await(Store().CheckForCatalogUpdates()).empty());
    Await(Store().UpdateCatalogs());
    // The same catalog again is not held beside the one already read.
    EXPECT_EQ(&Store().CurrentCatalog(), &shipped);

    _server = WithCatalog({{"Builtin/x", "two"}, {"DLC/a", "aaa"}, {"DLC/b", "bb"}}, "2");
    EXPECT_THAT(Await(Store().CheckForCatalogUpdates()), ElementsAre("2"));
    Await(Store().UpdateCatalogs());
    // No download was asked for in between: the update itself brings the new Builtin file.
    EXPECT_EQ(_assets->LoadBytes("Builtin/x"), "two");
    // Only "bb" is missing. DLC/a has the same hash in both catalogs, so its cached file still
    // serves.
    EXPECT_EQ(Store().DownloadSize("DLC"), 2);
    // Cached files are named by their hash, and the one that the new catalog no longer mentions is
    // removed.
    EXPECT_FALSE(fs::exists(_folder / "cache" / Crypto::Sha256Hex("b")));
}

TEST_F(AssetsTest, FallsBackOnTheShippedFilesWhenTheServersCatalogIsUnusable) {
    // No catalog at all, one that does not parse, and one whose file path climbs out of its
    // folder. The last has a new version, so it is not passed over as already known.
    for (const Content& server :
         {Content{}, Content{{Catalog::kFileName, "{"}}, WithCatalog({{"DLC/../../x", ""}}, "2")}) {
        _server = server;
        Restart();
        EXPECT_TRUE(Await(Store().CheckForCatalogUpdates()).empty());
        // None of these servers has DLC/a and nothing was downloaded, so the bytes can only be the
        // shipped ones.
        EXPECT_EQ(_assets->LoadBytes("DLC/a"), "aaa");
    }
}

TEST_F(AssetsTest, SharesSpritesWhileTheyAreHeldAndNamesABrokenPicture) {
    Download("DLC");
    Ref<SpriteLibrary> library = _assets->LoadLibrary("pet");
    // Compares identity: the library and the direct load share one sprite object.
    EXPECT_TRUE(library->Frames("idle").at(1) == _assets->LoadSprite("frame"));
    EXPECT_TRUE(library->Frames("sleep").empty());

    // The bytes of DLC/b are no picture. Asking for a pixel brings this out, and the error names
    // the file rather than the sprite.
    library->Frames("idle").at(0)->Texture->AlphaAt({});
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("DLC/b")));

    // The library held the last reference to the sprite, so letting it go unloads it.
    library = nullptr;
    EXPECT_FALSE(_assets->IsLoaded("frame"));
}

}  // namespace
}  // namespace Zorvala
