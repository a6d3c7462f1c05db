/*
 * Downloads asset groups as coroutines, with one cancel source per label in _activeCts as the
 * record of what is running. DownloadDLCAsync owns that entry and turns a cancellation into a
 * status, RunDownloadAsync sizes the group and repeats failed attempts, and Attempt polls a single
 * download frame by frame. Cancelling works through the source's token, which each wait in the
 * chain is given.
 */
#include "Game/Core/DLCManager.h"
#include "Base/Format.h"

#include "Engine/Assets/Assets.h"
#include "Game/MainAppLog.h"

namespace Zorvala {
namespace {

constexpr const char* kLogLabel = "DLCManager";

/// One attempt, reported every frame. Gives its error, which is empty on success.
Task<std::string> Attempt(std::string label, int64_t totalBytes, DLCManager::OnProgress onProgress, CancelToken token) {
    const Ref<AssetDownload> download = World::Get<Assets>().Store().Download(label);
    // A cancelled token makes the wait below throw, and this guard then stops the download that
    // nobody follows any more. It is dismissed once the download is done.
    ScopeGuard abandon([download] { download->Cancel(); });
    while (!download->IsDone()) {
        const float percent = download->Percent();
        onProgress({label, percent, static_cast<int64_t>(percent * static_cast<float>(totalBytes)), totalBytes});
        co_await NextFrame(token);
    }
    abandon.Dismiss();
    co_return download->Error();
}

}  // namespace

void DLCManager::DownloadDLC(std::string label, OnProgress onProgress, OnComplete onComplete, int maxRetries) {
    DownloadDLCAsync(std::move(label), std::move(onProgress), std::move(onComplete), maxRetries).Forget();
}

Task<DLCDownloadStatus> DLCManager::DownloadDLCAsync(std::string label, OnProgress onProgress, OnComplete onComplete,
                                                     int maxRetries) {
    DLCDownloadStatus status = DLCDownloadStatus::Failed;
    if (label.empty()) {
        MainAppLog::LogWarning(kLogLabel, "DownloadDLCAsync called with a null/empty label.");
    } else {
        CancelDownload(label);
        // Held as a local value, because CancelDownload erases the map's entry while this
        // coroutine is still waiting.
        const CancelSource source = _activeCts[label];
        // A cancelled request has lost its entry already, and the one there now belongs to a newer request.
        const ScopeGuard forget([&] {
            if (!source.IsCancelled()) _activeCts.erase(label);
        });
        try {
            status = co_await RunDownloadAsync(label, onProgress, maxRetries, source.Token());
        } catch (const Cancelled&) {
            MainAppLog::Log(kLogLabel, "Download cancelled: '" + label + "'");
            status = DLCDownloadStatus::Cancelled;
        }
    }
    // The guard above has run by now, so this request's entry is already gone when the callback is
    // told.
    onComplete(label, status);
    co_return status;
}

Task<DLCDownloadStatus> DLCManager::RunDownloadAsync(std::string label, OnProgress onProgress, int maxRetries,
                                                     CancelToken token) {
    co_await NextFrame(token);
    const std::optional<int64_t> totalBytes = World::Get<Assets>().Store().DownloadSize(label);
    if (!totalBytes) {
        MainAppLog::LogWarning(kLogLabel, "Could not determine download size for '" + label + "': no such group");
        co_return DLCDownloadStatus::Failed;
    }
    if (*totalBytes == 0) {
        MainAppLog::Log(kLogLabel, "'" + label + "' is already cached — nothing to download.");
        co_return DLCDownloadStatus::AlreadyDownloaded;
    }

    MainAppLog::Log(kLogLabel, "Starting download for '" + label + "' (" + FormatBytes(*totalBytes) + ")");
    // Three retries make four attempts. With maxRetries at -1 the loop is skipped and the request
    // ends as Failed.
    const int totalAttempts = maxRetries + 1;
    for (int attempt = 1; attempt <= totalAttempts; ++attempt) {
        if (attempt > 1) {
            // The wait doubles each time: with a base of 2 s, attempts 2, 3 and 4 wait 2, 4 and 8
            // s.
            const float wait = std::ldexp(_retryBaseDelay, attempt - 2);
            MainAppLog::Log(
                kLogLabel, Format("Retry {0}/{1} for '{2}' — waiting {3:F1} s…", attempt - 1, maxRetries, label, wait));
            co_await DelaySeconds(wait, token);
        }
        const std::string error = co_await Attempt(label, *totalBytes, onProgress, token);
        if (error.empty()) {
            // The last report inside Attempt came before the download was done and may have shown
            // less than 1.
            onProgress({label, 1, *totalBytes, *totalBytes});
            MainAppLog::Log(kLogLabel, "Download succeeded: '" + label + "'");
            co_return DLCDownloadStatus::Success;
        }
        MainAppLog::LogWarning(kLogLabel,
                               Format("Attempt {0}/{1} failed for '{2}': ", attempt, totalAttempts, label) + error);
    }
    MainAppLog::LogWarning(kLogLabel, Format("All {0} attempt(s) exhausted for '{1}'.", totalAttempts, label));
    co_return DLCDownloadStatus::Failed;
}

void DLCManager::CancelDownload(const std::string& label) {
    CancelSource* source = _activeCts.Find(label);
    if (!source) return;
    MainAppLog::Log(kLogLabel, "Cancelling download: '" + label + "'");
    // Cancelled before it is erased: the pointer leads into the map, and DownloadDLCAsync takes a
    // cancelled source to mean that its entry is gone.
    source->Cancel();
    _activeCts.erase(label);
}

void DLCManager::CancelAllDownloads() {
    for (const std::string& label : _activeCts.Keys()) CancelDownload(label);
}

// Units step by 1024 and end at megabytes: 1023 gives "1023 B", 1536 gives "1.5 KB" and 1048576
// gives "1.0 MB".
std::string DLCManager::FormatBytes(int64_t bytes) {
    constexpr double kKilobyte = 1024, kMegabyte = kKilobyte * kKilobyte;
    if (bytes < kKilobyte) return Format("{0} B", bytes);
    return bytes < kMegabyte ? Format("{0:F1} KB", bytes / kKilobyte) : Format("{0:F1} MB", bytes / kMegabyte);
}

}  // namespace Zorvala
