#pragma once

#include <string>

#include "Base/OrderedMap.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

enum class DLCDownloadStatus { Success, Failed, Cancelled, AlreadyDownloaded };

/// How far one group's download has come.
struct DLCProgressInfo {
    std::string Label;
    /// From 0 to 1.
    float Percent = 0;
    int64_t DownloadedBytes = 0;
    int64_t TotalBytes = 0;
};

/// Downloads a labelled group of assets into the cache, with progress, retries at doubling intervals, and cancellation.
class DLCManager : public BaseManager<DLCManager> {
public:
    using OnProgress = Callback<void(DLCProgressInfo)>;
    using OnComplete = Callback<void(std::string, DLCDownloadStatus)>;
    static constexpr int kUsualRetries = 3;

    /// Ends with exactly one status, which `onComplete` gets too. A request that runs for the label is cancelled.
    Task<DLCDownloadStatus> DownloadDLCAsync(std::string label, OnProgress onProgress = {}, OnComplete onComplete = {},
                                             int maxRetries = kUsualRetries);
    void DownloadDLC(std::string label, OnProgress onProgress = {}, OnComplete onComplete = {},
                     int maxRetries = kUsualRetries);
    void CancelDownload(const std::string& label);
    void CancelAllDownloads();
    bool IsDownloading(const std::string& label) const { return _activeCts.contains(label); }

    static std::string FormatBytes(int64_t bytes);

protected:
    void OnDestroy() override { CancelAllDownloads(); }

private:
    Task<DLCDownloadStatus> RunDownloadAsync(std::string label, OnProgress onProgress, int maxRetries,
                                             CancelToken token);

    float _retryBaseDelay = 2;
    OrderedMap<std::string, CancelSource> _activeCts;
};

}  // namespace Zorvala
