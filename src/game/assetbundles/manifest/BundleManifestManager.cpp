/*
 * Picks the one level manifest of the run and keeps it in the static _manifest. Initialize drives
 * everything: it clears old cache files, reads the packaged and cached copies, then asks the CDN
 * endpoints. A CDN copy that parses wins whatever its build index; the index decides whether it is
 * written to the cache and whether the cached copy beats the packaged one. All sources share one
 * file name, derived from the target version, and go through Parse, so a bad copy falls through to
 * the next source. File and parse errors are logged here and do not stop the start.
 */
#include "game/assetbundles/manifest/BundleManifestManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/ManifestTargetResolver.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/net/WebRequest.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {

using Kivo::Core::Environment::KivoEnvironment;
namespace IO = Platform::IO;

const Kivo::Core::Logging::DomainLogger& BundleManifestManager::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BundleManifestManager", Platform::Color{0.9f, 0.7f, 0.3f, 1.0f});
    return logger;
}

std::string BundleManifestManager::ManifestVersion() { return ManifestTargetResolver::GetTargetVersion(); }

std::string BundleManifestManager::ManifestFileNameOf(std::string_view version) {
    std::string name(version);
    std::replace(name.begin(), name.end(), '.', '_');
    return name + ".json";
}

std::string BundleManifestManager::GetManifestFileName() { return ManifestFileNameOf(ManifestVersion()); }

const BundleEntry* BundleManifestManager::GetBundleEntry(std::string_view levelId) {
    return _manifest ? _manifest->GetBundleInfo(levelId) : nullptr;
}

std::optional<BundleManifest> BundleManifestManager::Parse(std::string_view json, std::string_view source) {
    try {
        BundleManifest manifest = BundleManifest::FromJson(json);
        // Text can be valid JSON and still carry no bundles list; that is refused here, so that
        // such a copy cannot displace a usable one from another source.
        if (manifest.Bundles()) return manifest;
        Logger().Error(fmt::format("The {0} manifest has no \"bundles\"; ignoring it", source));
    } catch (const std::exception& e) {
        Logger().Error(fmt::format("The {0} manifest is not a valid manifest, ignoring it: {1}", source, e.what()));
    }
    return std::nullopt;
}

// Keeps just the cache file of the current target version. The try surrounds the whole loop, so
// the first deletion that throws ends the pass, and the files left over wait for the next
// Initialize.
void BundleManifestManager::CleanCache(const std::string& fileName) {
    const std::string& folder = BundlePaths::PersistentManifestsRoot();
    try {
        // The folder is missing until SaveToLocalCache has first created it, which is no error.
        if (!IO::Directory::Exists(folder)) return;
        for (const std::filesystem::path& path : IO::Directory::GetFiles(folder, "*.json")) {
            if (path.filename().string() == fileName) continue;
            IO::File::Delete(path);
            Logger().Info("Deleted old cached manifest: " + path.string());
        }
    } catch (const std::exception& e) {
        Logger().Error(std::string("Failed to cleanup old cached manifests: ") + e.what());
    }
}

std::optional<BundleManifest> BundleManifestManager::ReadPackaged(const std::string& fileName) {
    const auto text =
        Kivo::Core::Tools::StreamingAssetsHelper::LoadTextFile(BundlePaths::StreamingManifestsRoot() + "/" + fileName);
    if (!text.HasValue() || text.Value().empty()) return std::nullopt;
    return Parse(text.Value(), "embedded");
}

// Returns the cached copy only if its build is at least packagedBuild. With a packaged build of
// 120, a cached 118 is dropped and a cached 120 is kept. The caller passes -1 when there is no
// packaged copy, so a cached build 0 still passes.
std::optional<BundleManifest> BundleManifestManager::ReadCached(const std::string& fileName, int packagedBuild) {
    const std::string path = BundlePaths::PersistentManifestsRoot() + "/" + fileName;
    if (!IO::File::Exists(path)) return std::nullopt;
    std::string text;
    try {
        text = IO::File::ReadAllText(path);
        Logger().Info("Loaded manifest from local cache: " + path);
    } catch (const std::exception& e) {
        Logger().Error(std::string("Failed to load cached manifest: ") + e.what());
        return std::nullopt;
    }
    // An empty file counts as absent and stays on disk, unlike a text that Parse refuses.
    if (text.empty()) return std::nullopt;
    std::optional<BundleManifest> cached = Parse(text, "cached");
    if (!cached) {
        // A damaged cache file would be read again at every start: it goes.
        try {
            IO::File::Delete(path);
            Logger().Info("Deleted corrupt cached manifest: " + path);
        } catch (const std::exception& e) {
            Logger().Error(std::string("Failed to delete corrupt cached manifest: ") + e.what());
        }
        return std::nullopt;
    }
    // An outdated file is not deleted here; a later SaveToLocalCache under the same name replaces
    // it.
    if (cached->BuildIndex() < packagedBuild) {
        if (!KivoEnvironment::IsEditor())
            Logger().Error(fmt::format("Cached manifest build {0} is older than ", cached->BuildIndex()) +
                           fmt::format("embedded build {0}, discarding cache", packagedBuild));
        return std::nullopt;
    }
    return cached;
}

// Takes the name by value because the coroutine outlives the call expression: the copy lives in
// its frame across each co_await. Endpoints are tried one after another, and both an error result
// and an exception lead on to the next.
Platform::Task<std::optional<std::string>> BundleManifestManager::TryFetchFromCdn(std::string fileName) {
    Logger().Method(fileName);
    const std::vector<Cdn::CdnEndpoint> endpoints = AssetBundleAdmin::CdnProvider().GetOrderedEndpoints();
    for (const Cdn::CdnEndpoint& endpoint : endpoints) {
        const std::string url = AssetBundleAdmin::GetCdnManifestUrl(fileName, endpoint);
        std::optional<std::string> body;
        try {
            Platform::WebRequest request = Platform::WebRequest::Get(url);
            // The limit applies per endpoint, so three silent endpoints can hold Initialize for
            // about 30 seconds before a local copy is used.
            request.SetTimeout(FetchTimeoutSeconds);
            co_await request.SendWebRequest();
            if (request.Result() == Platform::WebRequestResult::Success) {
                Logger().Info("Fetched manifest from CDN '" + endpoint.Name() + "'");
                body = request.Text();
            } else {
                Logger().Error("CDN '" + endpoint.Name() + "' manifest fetch error: " + request.Error() + ", URL: " + url);
            }
        } catch (const std::exception& e) {
            Logger().Error("CDN '" + endpoint.Name() + "' manifest fetch failed: " + e.what());
        }
        // The first successful reply ends the search, whatever its text; Initialize checks that it
        // is not empty and parses it.
        if (body) co_return body;
    }
    Logger().Error(fmt::format("All {0} CDNs failed to fetch manifest '{1}'", endpoints.size(), fileName));
    co_return std::nullopt;
}

// Stores the text as it was fetched, so the next start parses the same content through ReadCached.
// A failed write is only logged, and the run goes on with the manifest in memory.
void BundleManifestManager::SaveToLocalCache(const std::string& json, const std::string& fileName) {
    const std::string path = BundlePaths::PersistentManifestsRoot() + "/" + fileName;
    try {
        IO::Directory::CreateDirectory(BundlePaths::PersistentManifestsRoot());
        IO::File::WriteAllBytes(path, json);
        Logger().Info("Saved manifest to local cache: " + path);
    } catch (const std::exception& e) {
        Logger().Error(std::string("Failed to save manifest to cache: ") + e.what());
    }
}

// Logs before the move, since the manifest's fields can no longer be relied on afterwards.
void BundleManifestManager::Use(BundleManifest manifest, std::string_view source) {
    Logger().Info(fmt::format("Using {0} manifest v{1} (build {2}) ", source, manifest.Version().value_or(""),
                              manifest.BuildIndex()) +
                  fmt::format("with {0} bundles", manifest.BundleCount()));
    _manifest = std::move(manifest);
}

// CleanCache runs first and spares fileName, which ReadCached then looks for. The packaged copy is
// read before the cached one because its build is the cached copy's lower limit. _manifest is not
// set until the fetch has ended, so callers get null from Manifest during the wait.
Platform::Task<> BundleManifestManager::Initialize() {
    const std::string fileName = GetManifestFileName();
    CleanCache(fileName);
    const std::optional<BundleManifest> packaged = ReadPackaged(fileName);
    // -1 ranks a missing copy below build 0, so the comparisons need no separate case for it.
    const int packagedBuild = packaged ? packaged->BuildIndex() : -1;
    std::optional<BundleManifest> cached = ReadCached(fileName, packagedBuild);
    const int cachedBuild = cached ? cached->BuildIndex() : -1;

    const std::optional<std::string> fetched = co_await TryFetchFromCdn(fileName);
    std::optional<BundleManifest> remote;
    if (fetched && !fetched->empty()) remote = Parse(*fetched, "CDN");
    if (remote) {
        // Governs only the cache, not the choice. With packaged 120 and cached 125, a CDN build
        // 123 is used for this run but not saved, so 125 stays on disk; a CDN build 125 or higher
        // overwrites the file.
        if (remote->BuildIndex() >= std::max(packagedBuild, cachedBuild)) {
            SaveToLocalCache(*fetched, fileName);
        } else if (!KivoEnvironment::IsEditor()) {
            Logger().Error(fmt::format("CDN manifest build {0} is older than ", remote->BuildIndex()) +
                           "local build. Ignoring and selecting CDN manifest, however this should not happen.");
        }
        Use(std::move(*remote), "CDN");
    } else if (cached) {
        Use(std::move(*cached), "cached");
    } else if (packaged) {
        // The packaged copy is const, so this copies it where the other branches move.
        Use(*packaged, "embedded");
    } else {
        Logger().Error("No manifest found for version " + ManifestVersion() + ", creating dummy manifest in memory");
        // With an empty bundle list in place, Manifest is no longer null after Initialize even
        // when every source failed.
        _manifest = BundleManifest(ManifestVersion(), 0, std::vector<BundleEntry>{}, std::nullopt);
    }
}

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
