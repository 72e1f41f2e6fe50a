#pragma once
// Brings level and patch bundles from the content endpoints into the local mirror. The body goes
// to "<final>.tmp" and is moved into place only after its MD5 matched the manifest. A level
// download tries each endpoint up to 4 times (1 s before each retry, a checksum mismatch counting
// as a failed attempt), then the next endpoint; with none left, or the device offline, it falls
// back to an older compatible version on the device. At most 2 level transfers run at once; two
// requests for one level share one download, and so do two requests for one patch. Downloads are
// keyed by the normalized id. A failure leaves neither the ".tmp" nor a final file of the version
// asked for; an unexpected error (a failed move, say) ends the download as Failed_Other, so no
// waiter is left hanging. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace ZuvodoRazidav::AssetBundles {

class BundleDownloader {
public:
    BundleDownloader() = delete;

    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr double RETRY_DELAY = 1.0;
    static constexpr int MAX_CONCURRENT_DOWNLOADS = 2;
    static constexpr int DOWNLOAD_TIMEOUT_SECONDS = 60;

    enum class DownloadResultType { Success = 0, Failed_NoInternet = 1, Failed_Other = 2 };

    struct DownloadResult {
        DownloadResultType Type = DownloadResultType::Failed_Other;
        // The version now on the device; -1 on failure.
        int Version = -1;

        static DownloadResult Success(int version) { return {DownloadResultType::Success, version}; }
        static DownloadResult Failed_NoInternet() { return {DownloadResultType::Failed_NoInternet, -1}; }
        static DownloadResult Failed_Other() { return {DownloadResultType::Failed_Other, -1}; }
        bool IsSuccess() const { return Type == DownloadResultType::Success; }
        bool operator==(const DownloadResult&) const = default;
    };

    struct DownloadEntry {
        // False while waiting for a free transfer slot.
        bool IsActive = false;
        Platform::TaskCompletionSource<DownloadResult> CompletionSource;
    };

    struct PatchResolution {
        bool Found = false;
        int From = 0;
        int To = 0;
        bool operator==(const PatchResolution&) const = default;
    };

    // Receives fractions 0..1 once per frame while the transfer runs.
    using ProgressReceiver = std::function<void(float)>;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    static bool IsBundleDownloaded(std::string_view levelId, int version);
    static bool IsPatchDownloaded(std::string_view levelId, int from, int to);
    // An id that is not a level id ends as Failed_Other, touching no file.
    static Platform::Task<DownloadResult> EnsureLevelDownloaded(std::string levelId, int version,
                                                                ProgressReceiver progress = {});
    static Platform::Task<bool> EnsurePatchDownloaded(std::string levelId, int from, int to);
    // Whether a patch to the manifest's latest version can be used now (its base is on the device).
    static PatchResolution ResolvePatchDownload(std::string_view levelId, int targetVersion, bool isPatchingEnabled);
    static int GetActiveDownloadCount();
    // The highest version from `version` down to the manifest's min_version that is on the device.
    static std::optional<int> TryUseFallbackVersion(std::string_view levelId, int version);

    // Registered level downloads by normalized id.
    static const std::map<std::string, std::shared_ptr<DownloadEntry>, std::less<>>& ActiveAndPendingDownloads() {
        return _activeAndPendingDownloads;
    }
    static void ResetForTests();

private:
    struct Transfer;
    using PatchKey = std::tuple<std::string, int, int>;

    static Platform::Task<DownloadResult> DownloadBundleNow(std::string levelId, int version, ProgressReceiver progress);
    // One GET to the file; the request is released when it returns.
    static Platform::Task<Transfer> Get(std::string url, std::string filePath, const ProgressReceiver* progress);
    static DownloadResult Fallback(std::string_view levelId, int version, DownloadResult failure);
    static Platform::Task<bool> DownloadPatchBundle(std::string levelId, int from, int to);
    static void DeleteIfExists(const std::string& path, std::string_view logText, std::string_view errorText);

    static inline std::map<std::string, std::shared_ptr<DownloadEntry>, std::less<>> _activeAndPendingDownloads;
    static inline std::map<PatchKey, Platform::TaskCompletionSource<bool>> _patchDownloads;
};

}  // namespace ZuvodoRazidav::AssetBundles
