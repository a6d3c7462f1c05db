#include "Engine/Assets/AssetStore.h"

#include <set>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/ScopeGuard.h"
#include "Engine/Core/Wait.h"

namespace Zorvala {
namespace {

namespace fs = std::filesystem;

constexpr int kParallelFetches = 8;

}  // namespace

void AssetStore::Open(const fs::path& shippedFolder) {
    const fs::path path = shippedFolder / Catalog::kFileName;
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("The asset catalog " + path.string() + " is missing.");
    try {
        _catalog = _shipped = std::make_shared<Catalog>(Catalog::Parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error("The asset catalog " + path.string() + " is broken: " + error.what());
    }
    _shippedFolder = shippedFolder;
}

void AssetStore::EnableDownloads(fs::path cacheFolder, AssetFetch fetch) {
    _cacheFolder = std::move(cacheFolder);
    _fetch = std::move(fetch);
    _shipsEveryGroup = false;
}

std::optional<fs::path> AssetStore::Locate(std::string_view path) const {
    const auto file = _catalog->Files.find(path);
    return file == _catalog->Files.end() ? std::nullopt : Locate(path, file->second);
}

std::optional<fs::path> AssetStore::Locate(std::string_view path, const CatalogFile& file) const {
    const auto shipped = _shipped->Files.find(path);
    if (shipped != _shipped->Files.end() && shipped->second.Sha256 == file.Sha256 &&
        (_shipsEveryGroup || shipped->second.Group == Catalog::kBuiltinGroup)) {
        return _shippedFolder / path;
    }
    std::error_code missing;
    const fs::path cached = _cacheFolder / file.Sha256;
    return std::cmp_equal(fs::file_size(cached, missing), file.Size) ? std::optional(cached) : std::nullopt;
}

Task<std::vector<std::string>> AssetStore::CheckForCatalogUpdates() {
    std::vector<std::string> versions;
    if (!_fetch) co_return versions;
    try {
        const std::string text = co_await FetchOrThrow(Catalog::kFileName);
        _offered = std::make_shared<Catalog>(Catalog::Parse(text));
        if (_offered->Version != _catalog->Version) versions.push_back(_offered->Version);
        DropStaleFiles();
    } catch (const std::exception& error) {
        Log::Warning(std::string("The server's asset catalog cannot be used, so the shipped one is: ") + error.what());
        _shipsEveryGroup = true;
    }
    co_return versions;
}

Task<> AssetStore::UpdateCatalogs() {
    const std::shared_ptr<const Catalog> offered = _offered;
    if (!offered) co_return;
    const Ref<AssetDownload> builtin = Download(*offered, Catalog::kBuiltinGroup);
    while (!builtin->IsDone()) co_await NextFrame();
    if (builtin->Succeeded()) {
        _catalog = offered;
    } else {
        Log::Warning("The asset catalog could not be updated, so the shipped one is used: " + builtin->Error());
        _shipsEveryGroup = true;
    }
}

std::optional<std::int64_t> AssetStore::DownloadSize(std::string_view label) const {
    const auto isInGroup = [label](const auto& file) { return file.second.Group == label; };
    if (std::ranges::none_of(_catalog->Files, isInGroup)) return std::nullopt;
    return ListMissing(*_catalog, label)->_totalBytes;
}

Ref<AssetDownload> AssetStore::ListMissing(const Catalog& catalog, std::string_view label) const {
    const Ref<AssetDownload> download = MakeRef<AssetDownload>();
    for (const auto& [path, file] : catalog.Files) {
        if (file.Group == label && !Locate(path, file)) {
            download->_waiting.emplace_back(path, file);
            download->_totalBytes += file.Size;
        }
    }
    return download;
}

Ref<AssetDownload> AssetStore::Download(const Catalog& catalog, std::string_view label) {
    const Ref<AssetDownload> download = ListMissing(catalog, label);
    for (int i = 0; i < kParallelFetches; ++i) FetchWaiting(download).Forget();
    return download;
}

Task<> AssetStore::FetchWaiting(Ref<AssetDownload> download) {
    ++download->_running;
    const ScopeGuard finish([&] { --download->_running; });
    try {
        while (!download->_waiting.empty() && download->_error.empty()) {
            const auto [path, file] = std::move(download->_waiting.back());
            download->_waiting.pop_back();
            const std::string bytes = co_await FetchOrThrow(path);
            if (Crypto::Sha256Hex(bytes) != file.Sha256) throw std::runtime_error("'" + path + "' arrived damaged");
            Files::WriteAtomically(_cacheFolder / file.Sha256, bytes);
            download->_doneBytes += file.Size;
        }
    } catch (const std::exception& error) {
        download->Fail(error.what());
    }
}

Task<std::string> AssetStore::FetchOrThrow(std::string path) {
    std::optional<std::string> bytes = co_await _fetch(path);
    if (!bytes) throw std::runtime_error("'" + path + "' could not be fetched");
    co_return std::move(*bytes);
}

void AssetStore::DropStaleFiles() const {
    std::set<std::string> wanted;
    for (const auto& [path, file] : _offered->Files) wanted.insert(file.Sha256);
    DropCachedFiles([&](const std::string& sha256) { return !wanted.contains(sha256); });
}

void AssetStore::ClearCache() {
    DropCachedFiles([](const std::string&) { return true; });
    _catalog = _shipped;
    _shipsEveryGroup = true;
}

void AssetStore::DropCachedFiles(const std::function<bool(const std::string& sha256)>& isUnwanted) const {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(_cacheFolder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (Catalog::IsSha256(name) && isUnwanted(name)) fs::remove(entry.path(), ignored);
    }
}

}  // namespace Zorvala
