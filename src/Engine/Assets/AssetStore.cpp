/*
 * Resolves content paths to files in the shipped folder or in a cache named by hash, and fills
 * that cache from a server. Open comes first, then EnableDownloads, CheckForCatalogUpdates and
 * UpdateCatalogs, after which groups are fetched with Download. _shipped is the catalog on disk,
 * _offered the server's and _catalog the one in use. _wholeFiles remembers the stamps of verified
 * files, so that they are not hashed at each lookup. When the server's catalog cannot be used,
 * _shipsEveryGroup turns the shipped folder back on for all groups.
 */
#include "Engine/Assets/AssetStore.h"

#include <nlohmann/json.hpp>

#include <set>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/ScopeGuard.h"
#include "Engine/Core/Wait.h"

namespace Zorvala {
namespace {

namespace fs = std::filesystem;

// The number of FetchWaiting tasks per download. Each fetches one file at a time, so this also
// limits the files in flight for that download.
constexpr int kParallelFetches = 8;
/// Not a hash, so that it is never taken for a downloaded file.
constexpr const char* kWholeFilesName = "whole-files.json";

}  // namespace

void AssetStore::Open(const fs::path& shippedFolder) {
    const fs::path path = shippedFolder / Catalog::kFileName;
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("The asset catalog " + path.string() + " is missing.");
    try {
        _catalog = _shipped = std::make_shared<Catalog>(Catalog::Parse(*text));
        _shippedDigest = Crypto::Sha256(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error("The asset catalog " + path.string() + " is broken: " + error.what());
    }
    _shippedFolder = shippedFolder;
}

void AssetStore::EnableDownloads(fs::path cacheFolder, AssetFetch fetch) {
    _cacheFolder = std::move(cacheFolder);
    _fetch = std::move(fetch);
    _shipsEveryGroup = false;
    // Comes after the cache folder is set, since the marks are read from there.
    ReadWholeFiles();
}

void AssetStore::ReadWholeFiles() {
    _wholeFiles.clear();
    const std::optional<std::string> text = Files::Read(_cacheFolder / kWholeFilesName);
    // With exceptions off, broken JSON parses to a value that is not an object, so it counts as no
    // marks, just like a missing file.
    const nlohmann::json marks = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!marks.is_object()) return;
    for (const auto& [sha256, stamp] : marks.items()) {
        // A malformed entry is skipped, and its file is simply hashed again when it is next
        // located.
        if (stamp.is_array() && stamp.size() == 2 && stamp[0].is_number_integer() && stamp[1].is_number_integer()) {
            _wholeFiles.emplace(sha256, Files::Stamp{stamp[0], stamp[1]});
        }
    }
}

void AssetStore::KeepWholeFiles() const {
    // The flag is cleared before the write, so a failed write is not tried again until another
    // mark changes.
    if (!std::exchange(_wholeFilesChanged, false)) return;
    nlohmann::json marks = nlohmann::json::object();
    for (const auto& [sha256, stamp] : _wholeFiles) marks[sha256] = {stamp.Size, stamp.ChangedNanoseconds};
    try {
        Files::WriteAtomically(_cacheFolder / kWholeFilesName, marks.dump());
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // Without the marks the next start checks the files again, which costs only time.
    }
}

std::optional<fs::path> AssetStore::Locate(std::string_view path) const {
    const auto file = _catalog->Files.find(path);
    return file == _catalog->Files.end() ? std::nullopt : Locate(path, file->second);
}

std::optional<fs::path> AssetStore::Locate(std::string_view path, const CatalogFile& file) const {
    const auto shipped = _shipped->Files.find(path);
    // The hash must match as well as the path: a file that a newer catalog has changed is looked
    // for in the cache, even though an older copy ships under the same name.
    if (shipped != _shipped->Files.end() && shipped->second.Sha256 == file.Sha256 &&
        (_shipsEveryGroup || shipped->second.Group == Catalog::kBuiltinGroup)) {
        return _shippedFolder / path;
    }
    fs::path cached = _cacheFolder / file.Sha256;
    const std::optional<Files::Stamp> stamp = Files::StampOf(cached);
    // The size is compared before anything is read, so a file of the wrong length is reported
    // missing without being hashed.
    if (!stamp || !std::cmp_equal(stamp->Size, file.Size)) return std::nullopt;
    // An equal stamp means the same size and change time as when the hash was verified, so the
    // file is not read again.
    if (const auto whole = _wholeFiles.find(file.Sha256); whole != _wholeFiles.end() && whole->second == *stamp) {
        return cached;
    }

    // Both outcomes below concern the marks: a damaged file loses its own and a sound one gains
    // it. They are written out later, by ListMissing or the last FetchWaiting.
    _wholeFilesChanged = true;
    if (const std::optional<std::string> bytes = Files::Read(cached);
        !bytes || Crypto::Sha256Hex(*bytes) != file.Sha256) {
        Log::Warning("The downloaded '" + std::string(path) + "' is damaged, so it is fetched again");
        std::error_code ignored;
        fs::remove(cached, ignored);
        _wholeFiles.erase(file.Sha256);
        return std::nullopt;
    }
    _wholeFiles.insert_or_assign(file.Sha256, *stamp);
    return cached;
}

Task<std::vector<std::string>> AssetStore::CheckForCatalogUpdates() {
    std::vector<std::string> versions;
    if (!_fetch) co_return versions;
    try {
        const std::string text = co_await FetchOrThrow(Catalog::kFileName);
        // The built-in server offers the catalog that shipped, which is held once, and need not be read a second
        // time when it is the very text.
        if (Crypto::Sha256(text) == _shippedDigest) {
            _offered = _shipped;
        } else {
            Catalog offered = Catalog::Parse(text);
            // A catalog that differs only in its text is equal once parsed, and then the shipped
            // object is shared too.
            _offered = offered == *_shipped ? _shipped : std::make_shared<Catalog>(std::move(offered));
        }
        if (_offered->Version != _catalog->Version) versions.push_back(_offered->Version);
        // Runs only once the offered catalog has been read, as that decides which cached files are
        // still wanted.
        DropStaleFiles();
    } catch (const std::exception& error) {
        Log::Warning(std::string("The server's asset catalog cannot be used, so the shipped one is: ") + error.what());
        _shipsEveryGroup = true;
    }
    co_return versions;
}

Task<> AssetStore::UpdateCatalogs() {
    // The local pointer keeps this catalog alive across the waits, and makes sure that the one put
    // in use is the one whose files were fetched, even if another check replaces _offered.
    const std::shared_ptr<const Catalog> offered = _offered;
    if (!offered) co_return;
    const Ref<AssetDownload> builtin = Download(*offered, Catalog::kBuiltinGroup);
    while (!builtin->IsDone()) co_await NextFrame();
    if (builtin->Succeeded()) {
        // Switching any earlier would let Locate look up built-in files that are not here yet.
        _catalog = offered;
    } else {
        Log::Warning("The asset catalog could not be updated, so the shipped one is used: " + builtin->Error());
        _shipsEveryGroup = true;
    }
}

std::optional<std::int64_t> AssetStore::DownloadSize(std::string_view label) const {
    const auto isInGroup = [label](const auto& file) { return file.second.Group == label; };
    // Tells an unknown label, which gives none, from a group that is complete, which gives 0.
    if (std::ranges::none_of(_catalog->Files, isInGroup)) return std::nullopt;
    return ListMissing(*_catalog, label)->_totalBytes;
}

Ref<AssetDownload> AssetStore::ListMissing(const Catalog& catalog, std::string_view label) const {
    const Ref<AssetDownload> download = MakeRef<AssetDownload>();
    for (const auto& [path, file] : catalog.Files) {
        // Locate may hash a file and drop a damaged one, so such files are listed as missing as
        // well.
        if (file.Group == label && !Locate(path, file)) {
            download->_waiting.emplace_back(path, file);
            download->_totalBytes += file.Size;
        }
    }
    // The lookups above may have changed many marks, which are saved once here rather than per
    // file.
    KeepWholeFiles();
    return download;
}

Ref<AssetDownload> AssetStore::Download(const Catalog& catalog, std::string_view label) {
    // What kept the last try from saving its files may be gone, and this one may fail for another reason.
    _storageError.clear();
    const Ref<AssetDownload> download = ListMissing(catalog, label);
    // All of them draw on the same waiting list. With 3 files to fetch, the surplus tasks find it
    // empty and end.
    for (int i = 0; i < kParallelFetches; ++i) FetchWaiting(download).Forget();
    return download;
}

Task<> AssetStore::FetchWaiting(Ref<AssetDownload> download) {
    ++download->_running;
    // Runs on success and failure alike, so _running returns to 0 and whoever waits for IsDone is
    // released. The last task to end saves the marks.
    const ScopeGuard finish([&] {
        if (--download->_running == 0) KeepWholeFiles();
    });
    try {
        // An error from any task, or Cancel, stops all of them from taking another file; a fetch
        // already under way is not interrupted.
        while (!download->_waiting.empty() && download->_error.empty()) {
            // The entry is taken off the list before the first suspension, so no two tasks fetch
            // the same one.
            const auto [path, file] = std::move(download->_waiting.back());
            download->_waiting.pop_back();
            co_await FetchIntoCache(path, file);
            _storageError.clear();
            // The hash was checked on arrival, so the stamp is recorded now and the next Locate
            // need not read the file.
            if (const auto stamp = Files::StampOf(_cacheFolder / file.Sha256)) {
                _wholeFiles.insert_or_assign(file.Sha256, *stamp);
                _wholeFilesChanged = true;
            }
            // Progress moves by whole files: of 30 and 70 bytes, the first brings Percent to 0.3.
            download->_doneBytes += file.Size;
        }
    } catch (const std::exception& error) {
        download->Fail(error.what());
    }
}

Task<std::string> AssetStore::FetchOrThrow(std::string path) {
    std::string bytes;
    const bool isFetched = co_await _fetch(path, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    if (!isFetched) throw std::runtime_error("'" + path + "' could not be fetched");
    co_return bytes;
}

Task<> AssetStore::FetchIntoCache(std::string path, CatalogFile file) {
    // Notes a failure to store the file in _storageError, so that StorageError can tell it from a
    // failure to fetch, and hands back the exception to throw.
    const auto keepingFails = [this](const std::string& error) {
        _storageError = error;
        return std::runtime_error(error);
    };
    // The draft is opened before the fetch, so an unusable cache folder fails without any
    // download.
    std::optional<Files::Draft> draft;
    try {
        draft.emplace(_cacheFolder);
    } catch (const std::exception& error) {
        throw keepingFails(error.what());
    }
    Crypto::Sha256Stream hash;
    std::int64_t received = 0;
    bool isTooLong = false;
    std::string storageError;
    bool isFetched = false;
    std::exception_ptr failure;
    try {
        isFetched = co_await _fetch(path, [&](std::string_view piece) {
            received += std::ssize(piece);
            // More than the catalog's size cannot be the file, so the rest is not waited for.
            isTooLong = received > file.Size;
            if (isTooLong) return false;
            hash.Add(piece);
            // The error is caught inside the sink and kept as text, so it does not have to pass
            // through the fetch to be reported.
            try {
                draft->Append(piece);
            } catch (const std::exception& error) {
                storageError = error.what();
                return false;
            }
            return true;
        });
    } catch (...) {
        // Stopping the fetch from here ends it with an error, which says less than why it was stopped.
        failure = std::current_exception();
    }
    if (!storageError.empty()) throw keepingFails(storageError);
    if (isTooLong) throw std::runtime_error("'" + path + "' arrived damaged");
    if (failure) std::rethrow_exception(failure);
    if (!isFetched) throw std::runtime_error("'" + path + "' could not be fetched");
    // Catches a file that is too short as well as one with the right length and wrong content.
    if (received != file.Size || hash.FinishHex() != file.Sha256) {
        throw std::runtime_error("'" + path + "' arrived damaged");
    }
    try {
        // The file gets its final name only after the checks. Since that name is its hash, two
        // paths with the same content share one cached file.
        draft->Keep(_cacheFolder / file.Sha256);
    } catch (const std::exception& error) {
        throw keepingFails(error.what());
    }
}

void AssetStore::DropStaleFiles() const {
    std::set<std::string> wanted;
    // Files are wanted by hash, not by path, so one that was merely renamed in the catalog stays
    // in the cache.
    for (const auto& [path, file] : _offered->Files) wanted.insert(file.Sha256);
    DropCachedFiles([&](const std::string& sha256) { return !wanted.contains(sha256); });
}

void AssetStore::ClearCache() {
    DropCachedFiles([](const std::string&) { return true; });
    // The files of a newer catalog have just been deleted, so the shipped catalog returns together
    // with the folder that serves it.
    _catalog = _shipped;
    _shipsEveryGroup = true;
}

void AssetStore::DropCachedFiles(const std::function<bool(const std::string& sha256)>& isUnwanted) const {
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(_cacheFolder, ignored)) {
        const std::string name = entry.path().filename().string();
        // Only names that are hashes are considered, which spares the file of marks.
        if (Catalog::IsSha256(name) && isUnwanted(name)) {
            fs::remove(entry.path(), ignored);
            // The erase stands first because || would skip it once the flag is set, and the flag
            // stays set when nothing was erased.
            _wholeFilesChanged = _wholeFiles.erase(name) > 0 || _wholeFilesChanged;
        }
    }
}

}  // namespace Zorvala
