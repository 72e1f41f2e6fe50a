#pragma once
// The level manifest of this run, chosen once at start among the endpoints' copy, the cached copy
// and the packaged copy by build index, and kept for the run. A copy that is not a manifest (not
// JSON, no "bundles") counts as absent: the next source serves; a corrupt cached file is deleted.
// With no copy at all a placeholder without levels stands in. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "game/assetbundles/manifest/BundleManifest.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {

class BundleManifestManager {
public:
    BundleManifestManager() = delete;

    static constexpr int FetchTimeoutSeconds = 10;

    static const Kivo::Core::Logging::DomainLogger& Logger();
    // Null until Initialize has completed.
    static const BundleManifest* Manifest() { return _manifest ? &*_manifest : nullptr; }
    static std::string ManifestVersion();
    // "1_12_0.json" for the target version 1.12.0.
    static std::string GetManifestFileName();
    static std::string ManifestFileNameOf(std::string_view version);
    // None while no manifest is chosen; else the manifest's entry of the level (ignoring case).
    static const BundleEntry* GetBundleEntry(std::string_view levelId);

    // Chooses the manifest: the endpoints' copy (each endpoint in order, 10 s each), else the
    // cached copy unless it is older than the packaged one, else the packaged one, else the
    // placeholder.
    static Platform::Task<> Initialize();

    // Tests: in place of one Initialize would choose.
    static void SetManifestForTests(std::optional<BundleManifest> manifest) { _manifest = std::move(manifest); }

private:
    static void CleanCache(const std::string& fileName);
    static std::optional<BundleManifest> ReadPackaged(const std::string& fileName);
    static std::optional<BundleManifest> ReadCached(const std::string& fileName, int packagedBuild);
    static Platform::Task<std::optional<std::string>> TryFetchFromCdn(std::string fileName);
    static void SaveToLocalCache(const std::string& json, const std::string& fileName);
    // The text's manifest; none, with the reason logged, when it is not one.
    static std::optional<BundleManifest> Parse(std::string_view json, std::string_view source);
    static void Use(BundleManifest manifest, std::string_view source);

    static inline std::optional<BundleManifest> _manifest;
};

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
