#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "Base/Files.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Task.h"

namespace Zorvala {

/// Takes the next piece of a file as it arrives; false stops the fetch.
using AssetSink = std::function<bool(std::string_view bytes)>;
/// Gets one file of the content from its server, by relative path, handing its bytes to the sink as they arrive, so
/// that a large file is written out rather than held. False, or an error, means that it could not.
using AssetFetch = std::function<Task<bool>(std::string path, AssetSink sink)>;

/// The progress of one group's download.
class AssetDownload : public Object {
public:
    /// From 0 to 1, by bytes.
    float Percent() const { return _totalBytes > 0 ? static_cast<float>(_doneBytes) / _totalBytes : 1; }
    bool IsDone() const { return _running == 0; }
    bool Succeeded() const { return IsDone() && _error.empty(); }
    /// Empty unless it failed.
    const std::string& Error() const { return _error; }
    /// Starts no further file. Those that have arrived stay in the cache.
    void Cancel() { Fail("cancelled"); }

private:
    friend class AssetStore;

    void Fail(std::string error) {
        if (_error.empty()) _error = std::move(error);
    }

    std::vector<std::pair<std::string, CatalogFile>> _waiting;
    std::int64_t _totalBytes = 0;
    std::int64_t _doneBytes = 0;
    int _running = 0;
    std::string _error;
};

/// Knows the catalog and where each of its files lies: in the folder that ships with the client, or in the cache that
/// labelled groups are downloaded into.
class AssetStore : public Object {
public:
    /// Reads the shipped catalog; every group then counts as present. Throws, naming the file, when it cannot.
    void Open(const std::filesystem::path& shippedFolder);
    /// From now on only the built-in group is taken from the shipped folder, and the others must be downloaded.
    void EnableDownloads(std::filesystem::path cacheFolder, AssetFetch fetch);

    const Catalog& CurrentCatalog() const { return *_catalog; }
    /// Where a file of the catalog can be read; none until its group is downloaded. A downloaded file is checked
    /// against its hash when it is first asked for and whenever it has changed since; a damaged one is dropped, to be
    /// fetched again.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    /// The version of the server's catalog when it is not the one in use; otherwise empty.
    /// When the server offers no catalog, the shipped folder serves every group.
    Task<std::vector<std::string>> CheckForCatalogUpdates();
    /// Changes to the catalog that the check found, once its built-in files are here.
    Task<> UpdateCatalogs();

    /// The bytes of a group that are still missing; none for a label that the catalog does not know.
    std::optional<std::int64_t> DownloadSize(std::string_view label) const;
    /// Starts to fetch what is missing of a group. Each file is checked against its hash before it is kept.
    Ref<AssetDownload> Download(std::string_view label) { return Download(*_catalog, label); }
    /// Deletes every download. The shipped folder serves all groups until the next start, which fetches them again.
    void ClearCache();
    /// Why the last download could not keep a file that arrived on this device; empty once one could be.
    const std::string& StorageError() const { return _storageError; }

private:
    std::optional<std::filesystem::path> Locate(std::string_view path, const CatalogFile& file) const;
    Ref<AssetDownload> ListMissing(const Catalog& catalog, std::string_view label) const;
    Ref<AssetDownload> Download(const Catalog& catalog, std::string_view label);
    Task<> FetchWaiting(Ref<AssetDownload> download);
    Task<std::string> FetchOrThrow(std::string path);
    /// Writes the file into the cache as it arrives, and keeps it there once it is whole and sound.
    Task<> FetchIntoCache(std::string path, CatalogFile file);
    void DropStaleFiles() const;
    void DropCachedFiles(const std::function<bool(const std::string& sha256)>& isUnwanted) const;
    void ReadWholeFiles();
    void KeepWholeFiles() const;

    std::filesystem::path _shippedFolder;
    std::filesystem::path _cacheFolder;
    AssetFetch _fetch;
    std::shared_ptr<const Catalog> _shipped = std::make_shared<Catalog>();
    std::shared_ptr<const Catalog> _catalog = _shipped;
    std::shared_ptr<const Catalog> _offered;
    /// Of the shipped catalog's text.
    std::string _shippedDigest;
    bool _shipsEveryGroup = true;
    /// By hash, the downloaded files that were found whole, as they were then. Kept in the cache beside them.
    mutable std::map<std::string, Files::Stamp, std::less<>> _wholeFiles;
    mutable bool _wholeFilesChanged = false;
    std::string _storageError;
};

}  // namespace Zorvala
