/*
 * Level and patch downloads both run as coroutines that write to a temporary file, check it and
 * then move it into place. A level request is answered from disk if it can be; otherwise one loop
 * makes one attempt per turn, and its exits meet in a finishing block that cleans up, reports and
 * completes the shared result. Patches take a simpler path with their own map and one attempt per
 * endpoint. The two static maps have no lock: they rely on one thread and on no co_await standing
 * between looking up a key and registering it.
 */
#include "game/assetbundles/BundleDownloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "game/analytics/Tracker.h"
#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleIntegrityValidator.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "platform/app/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/loop/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/WaitUntilAwaiter.h"

namespace ZuvodoRazidav::AssetBundles {

namespace IO = Platform::IO;
using Manifest::BundleManifestManager;

// Outcome of one request. It says only whether the transfer ended well; whether the bytes are
// right is decided later by the checksum step. Callers read the error text only when succeeded is
// false.
struct BundleDownloader::Transfer {
    bool succeeded = false;
    std::string error;
};

namespace {

// Appended to the whole final path, so the temporary file lies in the same folder as the final one
// and one EnsureFolder call serves both. The cleanup in EnsurePatchDownloaded rebuilds the name
// from this suffix and must match.
constexpr const char* TempSuffix = ".tmp";

bool IsOffline() {
    return Platform::Application::InternetReachability() == Platform::NetworkReachability::NotReachable;
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// Creates the folder of the file when missing; the log line names it.
void EnsureFolder(const std::string& filePath, std::string_view logText) {
    const std::string folder = FolderOf(filePath);
    if (IO::Directory::Exists(folder)) return;
    IO::Directory::CreateDirectory(folder);
    // An empty text means silence; the patch path uses that, the level path passes a text.
    if (!logText.empty()) BundleDownloader::Logger().Info(std::string(logText) + folder);
}

// The final file replaced by the verified temporary one.
void MoveIntoPlace(const std::string& tempPath, const std::string& finalPath) {
    // The target is cleared first so the move does not meet an older file. If the move throws, no
    // final file is left, and the callers remove the temporary one.
    if (IO::File::Exists(finalPath)) IO::File::Delete(finalPath);
    IO::File::Move(tempPath, finalPath);
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& BundleDownloader::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BundleDownloader", Platform::Color{0.3f, 0.8f, 0.9f, 1.0f});
    return logger;
}

void BundleDownloader::ResetForTests() {
    // Only the records go. A coroutine that is still suspended holds its own entry or completion
    // source, and copes with finding nothing to erase when it ends.
    _activeAndPendingDownloads.clear();
    _patchDownloads.clear();
}

bool BundleDownloader::IsBundleDownloaded(std::string_view levelId, int version) {
    // The id test stands first, so for an invalid id no path is built and the disk is not asked.
    return AssetBundleAdmin::IsValidLevelId(AssetBundleAdmin::NormalizeLevelId(levelId)) &&
           IO::File::Exists(AssetBundleAdmin::GetPersistentBundleFilePath(levelId, version));
}

bool BundleDownloader::IsPatchDownloaded(std::string_view levelId, int from, int to) {
    return AssetBundleAdmin::IsValidLevelId(AssetBundleAdmin::NormalizeLevelId(levelId)) &&
           IO::File::Exists(AssetBundleAdmin::GetPersistentPatchFilePath(levelId, from, to));
}

int BundleDownloader::GetActiveDownloadCount() {
    // Registered entries that still wait for a slot are not counted: with three levels registered
    // and one of them waiting, the result is 2. Patch downloads live in the other map and take no
    // slot.
    return static_cast<int>(std::count_if(_activeAndPendingDownloads.begin(), _activeAndPendingDownloads.end(),
                                          [](const auto& pair) { return pair.second->IsActive; }));
}

void BundleDownloader::DeleteIfExists(const std::string& path, std::string_view logText, std::string_view errorText) {
    // Exceptions end here on purpose. The finishing block of a level download calls this outside
    // its own try, and a throw there would skip completing the shared result and leave its waiters
    // suspended.
    try {
        if (!IO::File::Exists(path)) return;
        IO::File::Delete(path);
        if (!logText.empty()) Logger().Info(std::string(logText) + path);
    } catch (const std::exception& e) {
        Logger().Error(std::string(errorText) + e.what());
    }
}

Platform::Task<BundleDownloader::DownloadResult> BundleDownloader::EnsureLevelDownloaded(std::string levelId, int version,
                                                                                         ProgressReceiver progress) {
    Logger().Method(levelId);
    if (!AssetBundleAdmin::CheckLevelId(levelId, "bundle download")) co_return DownloadResult::Failed_Other();
    // From here on the disk test, the file paths and the map key share one spelling, so
    // differently written forms of one id meet in the same download.
    const std::string id = AssetBundleAdmin::NormalizeLevelId(levelId);
    if (IsBundleDownloaded(id, version)) {
        Logger().Info("Bundle " + id + " already downloaded");
        co_return DownloadResult::Success(version);
    }
    // Progress is reported only along this path; a bundle found on disk returns without a call to
    // the receiver.
    co_return co_await DownloadBundleNow(id, version, std::move(progress));
}

// The strings are taken by value because the coroutine suspends. The receiver is a plain pointer,
// which holds because the caller awaits this call at once and keeps the function in its own frame.
Platform::Task<BundleDownloader::Transfer> BundleDownloader::Get(std::string url, std::string filePath,
                                                                 const ProgressReceiver* progress) {
    Platform::WebRequest request = Platform::WebRequest::Get(url);
    request.DownloadToFile(filePath);
    request.SetTimeout(DOWNLOAD_TIMEOUT_SECONDS);
    request.SendWebRequest();
    co_await Platform::WaitUntil([&request, progress] {
        // Two tests are needed: the pointer is null for patches, and the function itself is empty
        // when a level caller gave none. Calling an empty std::function throws.
        if (progress && *progress) (*progress)(request.DownloadProgress());
        return request.IsDone();
    });
    co_return Transfer{request.Result() == Platform::WebRequestResult::Success, request.Error()};
}

// The place in the work is held by cdnIndex and retryCount, and each turn of the loop reads them
// afresh. With two endpoints that keep failing, turns 1 to 4 use index 0, turns 5 to 8 use index
// 1, and turn 9 finds index 2 and goes to the fallback.
Platform::Task<BundleDownloader::DownloadResult> BundleDownloader::DownloadBundleNow(std::string levelId, int version,
                                                                                     ProgressReceiver progress) {
    const std::string finalPath = AssetBundleAdmin::GetPersistentBundleFilePath(levelId, version);
    const std::string tempPath = finalPath + TempSuffix;
    std::shared_ptr<DownloadEntry> entry;
    // Negative means the start was not reached, as with an empty endpoint list; the duration is
    // then reported as 0.
    double startTime = -1;
    int retryCount = 0, cdnIndex = 0;
    std::string endpointName, reason;
    DownloadResult result = DownloadResult::Failed_Other();
    try {
        while (true) {
            // Fetched anew on each turn, so a changed order counts for the next attempt while
            // cdnIndex keeps its position. The local vector also keeps the endpoint reference
            // below valid across the awaits of this turn.
            const std::vector<Cdn::CdnEndpoint> endpoints = AssetBundleAdmin::CdnProvider().GetOrderedEndpoints();
            const int count = static_cast<int>(endpoints.size());
            Logger().Method(fmt::format("{0}, retryCount: {1}, cdnIndex: {2}/{3}", levelId, retryCount, cdnIndex, count));
            // Keeps a name for the final report once the index has run past the end: with 2
            // endpoints and index 2 it takes element 1. The empty list must be tested first, since
            // count - 1 would be -1.
            endpointName = endpoints.empty() ? std::string() : endpoints[std::min(cdnIndex, count - 1)].Name();
            // Comes before anything is registered, so an empty endpoint list goes straight to the
            // fallback without an entry.
            if (cdnIndex >= count) {
                Logger().Error(fmt::format("All {0} CDNs exhausted for {1}, attempting version fallback", count, levelId));
                result = Fallback(levelId, version, DownloadResult::Failed_Other());
                reason = "all_cdns_exhausted";
                break;
            }
            const Cdn::CdnEndpoint& endpoint = endpoints[static_cast<std::size_t>(cdnIndex)];
            // True for one turn only: every later turn has raised either the retry count or the
            // endpoint index.
            const bool firstAttempt = cdnIndex == 0 && retryCount == 0;
            if (firstAttempt) {
                // The lookup and the registration below must stay free of awaits between them, or
                // two calls for one level could both miss and both write the same temporary file.
                auto running = _activeAndPendingDownloads.find(levelId);
                if (running != _activeAndPendingDownloads.end()) {
                    Logger().Info("Already downloading bundle " + levelId + ", waiting for it to complete.");
                    // A copy, because the owner erases the map entry before it completes the
                    // result. Returning from here skips the finishing block, so a waiter neither
                    // deletes the owner's files nor reports a completion of its own.
                    Platform::TaskCompletionSource<DownloadResult> shared = running->second->CompletionSource;
                    co_return co_await shared.Task();
                }
                // Stands before the offline test, so an attempt without a network still reports a
                // start to go with its completion.
                startTime = Platform::Time::RealtimeSinceStartup();
                Analytics::Tracker::BundleDownloadStart(levelId, version, endpoint.Name(), cdnIndex, count);
            }
            // Tested on every turn: a connection lost during a retry delay ends the loop at once
            // instead of using up the remaining endpoints.
            if (IsOffline()) {
                Logger().Error("No network connection.");
                result = Fallback(levelId, version, DownloadResult::Failed_NoInternet());
                reason = "no_internet";
                break;
            }
            // Registered with IsActive still false and before the slot wait, so that calls for the
            // same level arriving during that wait join this one.
            if (!entry) {
                entry = std::make_shared<DownloadEntry>();
                _activeAndPendingDownloads[levelId] = entry;
            }
            // Only the first attempt waits. Later attempts already hold a slot, and would
            // otherwise count themselves among the active ones.
            if (firstAttempt && GetActiveDownloadCount() >= MAX_CONCURRENT_DOWNLOADS) {
                Logger().Info("Too many concurrent downloads, waiting...");
                co_await Platform::WaitUntil([] { return GetActiveDownloadCount() < MAX_CONCURRENT_DOWNLOADS; });
                Logger().Info("Continuing download of " + levelId + ".");
            }
            // The slot is kept through retry delays and endpoint changes; it becomes free when the
            // finishing block takes the entry out of the map.
            entry->IsActive = true;
            const std::string url = AssetBundleAdmin::GetCdnUrl(levelId, version, endpoint);
            EnsureFolder(finalPath, "Created bundle directory: ");
            // A failed attempt may have left part of a body, so each attempt starts without the
            // file.
            DeleteIfExists(tempPath, "Deleted existing temp file: ", "Failed to delete temp file: ");
            Logger().Info("Downloading bundle from CDN '" + endpoint.Name() + "': " + url);

            const Transfer transfer = co_await Get(url, tempPath, &progress);
            if (!transfer.succeeded) {
                Logger().Error(fmt::format("Failed to download bundle from CDN '{0}': {1}, retryCount: {2}", endpoint.Name(),
                                           transfer.error, retryCount));
                // Counts 0, 1 and 2 lead to another try and 3 moves on, which makes four attempts
                // per endpoint. A new endpoint starts without a delay.
                if (retryCount > MAX_RETRY_COUNT - 1) {
                    Logger().Info("CDN '" + endpoint.Name() + "' exhausted, trying next CDN...");
                    retryCount = 0;
                    ++cdnIndex;
                } else {
                    Logger().Info(fmt::format("Retrying download from CDN '{0}' in {1} seconds.", endpoint.Name(), RETRY_DELAY));
                    co_await Platform::Delay(RETRY_DELAY);
                    ++retryCount;
                }
                continue;
            }
            // Success was reported but nothing was written, so the same endpoint is not asked
            // again.
            if (!IO::File::Exists(tempPath)) {
                Logger().Error("Temp file not found after download: " + tempPath);
                retryCount = 0;
                ++cdnIndex;
                continue;
            }
            const Manifest::BundleEntry* manifestEntry = BundleManifestManager::GetBundleEntry(levelId);
            // The manifest's checksum describes the manifest's own version, so it is compared only
            // when that version was requested. The entry is looked up after the transfer and not
            // used again after the next await.
            if (manifestEntry && manifestEntry->Version() == version &&
                !BundleIntegrityValidator::Verify(tempPath, *manifestEntry)) {
                Logger().Error("Checksum verification failed for " + levelId + " from CDN '" + endpoint.Name() +
                               "', retrying...");
                IO::File::Delete(tempPath);
                if (retryCount < MAX_RETRY_COUNT) {
                    co_await Platform::Delay(RETRY_DELAY);
                    ++retryCount;
                } else {
                    retryCount = 0;
                    ++cdnIndex;
                }
                continue;
            }
            // Success is set only after the move returns. If the move throws, the catch below sets
            // Failed_Other and the finishing block removes what is left.
            MoveIntoPlace(tempPath, finalPath);
            Logger().Info("Bundle downloaded and verified from CDN '" + endpoint.Name() + "': " + levelId);
            result = DownloadResult::Success(version);
            break;
        }
    } catch (const std::exception& e) {
        Logger().Error("Unexpected error while downloading bundle " + levelId + ": " + e.what());
        result = DownloadResult::Failed_Other();
        reason = "error";
    }

    // Finishing: nothing half-written stays, the tracker hears of it, and every waiter gets the result.
    DeleteIfExists(tempPath, "Deleted temp file: ", "Failed to delete temp file: ");
    if (!result.IsSuccess()) DeleteIfExists(finalPath, "Deleted corrupted bundle file: ", "Failed to delete corrupted bundle: ");
    const auto durationMs =
        startTime < 0 ? std::int64_t{0} : static_cast<std::int64_t>((Platform::Time::RealtimeSinceStartup() - startTime) * 1000.0);
    // Each endpoint left behind counts as 3 retries: stopping at index 2 after one retry reports 1
    // + 3 * 2 = 7.
    Analytics::Tracker::BundleDownloadComplete(levelId, result.Version, result.IsSuccess(), endpointName, cdnIndex,
                                               retryCount + 3 * cdnIndex, durationMs, reason);
    // Erased before the result is set, so a waiter that resumes and asks again does not find the
    // finished entry. The pointer comparison keeps a newer registration under the same id in
    // place.
    auto registered = _activeAndPendingDownloads.find(levelId);
    if (registered != _activeAndPendingDownloads.end() && registered->second == entry)
        _activeAndPendingDownloads.erase(registered);
    if (entry) entry->CompletionSource.TrySetResult(result);
    co_return result;
}

// The caller's failure is passed through when nothing older fits, so being offline stays
// distinguishable from other failures. A success carries the older version, not the requested one.
BundleDownloader::DownloadResult BundleDownloader::Fallback(std::string_view levelId, int version, DownloadResult failure) {
    Logger().Info("Attempting to use fallback version if available.");
    if (std::optional<int> fallback = TryUseFallbackVersion(levelId, version)) return DownloadResult::Success(*fallback);
    return failure;
}

std::optional<int> BundleDownloader::TryUseFallbackVersion(std::string_view levelId, int version) {
    Logger().Method(std::string(levelId));
    const Manifest::BundleEntry* entry = BundleManifestManager::GetBundleEntry(levelId);
    // The lower bound of the search comes from the manifest, so without an entry there is no range
    // to look in.
    if (!entry) {
        Logger().Error("No manifest entry for '" + std::string(levelId) + "', cannot use fallback version.");
        return std::nullopt;
    }
    if (std::optional<int> found = AssetBundleAdmin::FindCompatibleLevel(levelId, entry->MinVersion(), version)) {
        Logger().Info(fmt::format("Using fallback version {0} for '{1}' (requested: {2})", *found, levelId, entry->Version()));
        return found;
    }
    Logger().Error(fmt::format("No compatible fallback version found for '{0}' (min_version: {1})", levelId,
                               entry->MinVersion()));
    return std::nullopt;
}

BundleDownloader::PatchResolution BundleDownloader::ResolvePatchDownload(std::string_view levelId, int targetVersion,
                                                                         bool isPatchingEnabled) {
    const std::string id(levelId);
    if (!isPatchingEnabled) {
        Logger().Info("Patching disabled, skipping patch resolution for '" + id + "'");
        return {};
    }
    // A complete bundle on disk makes a patch pointless, so this is settled before the manifest is
    // read.
    if (IsBundleDownloaded(levelId, targetVersion)) {
        Logger().Info(fmt::format("Bundle v{0} already downloaded for '{1}', skipping patch", targetVersion, id));
        return {};
    }
    const Manifest::BundleEntry* entry = BundleManifestManager::GetBundleEntry(levelId);
    if (!entry || !entry->HasPatch()) {
        Logger().Info("No patch entry in manifest for '" + id + "'");
        return {};
    }
    const int from = entry->Patch()->FromVersion();
    // A patch fits one base version only. With a patch from 7 and manifest version 9, having 7 on
    // disk gives {true, 7, 9}; having only 8 gives an empty result with Found false.
    if (IsBundleDownloaded(levelId, from)) {
        Logger().Info(fmt::format("Resolved patch for '{0}': v{1} -> v{2}", id, from, entry->Version()));
        return {true, from, entry->Version()};
    }
    Logger().Info(fmt::format("Patch base v{0} not available locally for '{1}'", from, id));
    return {};
}

Platform::Task<bool> BundleDownloader::EnsurePatchDownloaded(std::string levelId, int from, int to) {
    Logger().Method(fmt::format("{0} v{1}->v{2}", levelId, from, to));
    if (!AssetBundleAdmin::CheckLevelId(levelId, "patch download")) co_return false;
    const std::string id = AssetBundleAdmin::NormalizeLevelId(levelId);
    if (IsPatchDownloaded(id, from, to)) {
        Logger().Info(fmt::format("Patch {0} v{1}->v{2} already downloaded", id, from, to));
        co_return true;
    }
    // Staging counts as success although nothing is copied into the mirror, so true does not imply
    // that IsPatchDownloaded is true.
    if (AssetBundleAdmin::IsPatchAvailableInStaging(id, from, to)) {
        Logger().Info(fmt::format("Patch {0} v{1}->v{2} available in staging", id, from, to));
        co_return true;
    }
    // Both versions belong to the key, so 7 to 9 and 8 to 9 of one level run as separate
    // downloads.
    const PatchKey key{id, from, to};
    if (auto running = _patchDownloads.find(key); running != _patchDownloads.end()) {
        Platform::TaskCompletionSource<bool> shared = running->second;
        co_return co_await shared.Task();
    }
    Platform::TaskCompletionSource<bool> completion;
    // The map gets a copy and the local one is completed below; waiters hold copies too, so
    // erasing the record does not cut them off. No await may come between the lookup and this
    // line.
    _patchDownloads.emplace(key, completion);
    bool downloaded = false;
    try {
        downloaded = co_await DownloadPatchBundle(id, from, to);
    } catch (const std::exception& e) {
        Logger().Error("Unexpected error while downloading patch " + id + ": " + e.what());
        // Reached for errors that the endpoint loop does not handle itself, such as a failed move.
        // Swallowing them lets the two lines after the catch run, which release the key and the
        // waiters.
        DeleteIfExists(AssetBundleAdmin::GetPersistentPatchFilePath(id, from, to) + TempSuffix, "",
                       "Failed to delete temp file: ");
    }
    _patchDownloads.erase(key);
    completion.TrySetResult(downloaded);
    co_return downloaded;
}

// Takes each endpoint once, in order, without delay or slot limit. A failed transfer, an
// exception, a missing file or a wrong checksum all lead to the next endpoint.
Platform::Task<bool> BundleDownloader::DownloadPatchBundle(std::string levelId, int from, int to) {
    const std::string finalPath = AssetBundleAdmin::GetPersistentPatchFilePath(levelId, from, to);
    const std::string tempPath = finalPath + TempSuffix;
    for (const Cdn::CdnEndpoint& endpoint : AssetBundleAdmin::CdnProvider().GetOrderedEndpoints()) {
        const std::string& name = endpoint.Name();
        // Declared outside the try so that the checks after it can read the outcome.
        Transfer transfer;
        try {
            const std::string url = AssetBundleAdmin::GetCdnPatchUrl(levelId, from, to, endpoint);
            EnsureFolder(finalPath, "");
            DeleteIfExists(tempPath, "", "Failed to delete temp file: ");
            Logger().Info("Downloading patch from CDN '" + name + "': " + url);
            transfer = co_await Get(url, tempPath, nullptr);
        } catch (const std::exception& e) {
            Logger().Error("Patch download exception from CDN '" + name + "': " + e.what());
            DeleteIfExists(tempPath, "", "Failed to delete temp file: ");
            continue;
        }
        if (!transfer.succeeded) {
            Logger().Error("Patch download failed from CDN '" + name + "': " + transfer.error);
            DeleteIfExists(tempPath, "", "Failed to delete temp file: ");
            continue;
        }
        if (!IO::File::Exists(tempPath)) {
            Logger().Error("Patch temp file not found after download");
            continue;
        }
        const Manifest::BundleEntry* entry = BundleManifestManager::GetBundleEntry(levelId);
        if (entry && entry->HasPatch() && !BundleIntegrityValidator::VerifyPatch(tempPath, *entry->Patch())) {
            Logger().Error("Patch checksum verification failed from CDN '" + name + "'");
            DeleteIfExists(tempPath, "", "Failed to delete temp file: ");
            continue;
        }
        // Stands outside the try: a failed move ends the whole download through the caller's catch
        // instead of trying another endpoint.
        MoveIntoPlace(tempPath, finalPath);
        Logger().Info("Patch downloaded and verified from CDN '" + name + "'");
        co_return true;
    }
    Logger().Error(fmt::format("All CDNs exhausted for patch {0} v{1}->v{2}", levelId, from, to));
    co_return false;
}

}  // namespace ZuvodoRazidav::AssetBundles
