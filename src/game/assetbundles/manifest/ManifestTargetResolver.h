#pragma once
// Which app version's manifest the game asks for: the app's version, unless a developer stored an
// override ("dev_manifest_version_override"). Resolved once per run and kept; only the developer
// input clears it (the manifest chosen stays until the next start). Main thread.

#include <optional>
#include <string>
#include <string_view>

namespace ZuvodoRazidav::AssetBundles::Manifest {

class ManifestTargetResolver {
public:
    ManifestTargetResolver() = delete;

    static constexpr std::string_view DevOverrideKey = "dev_manifest_version_override";
    static constexpr std::string_view AutoKeyword = "auto";

    static const std::string& GetTargetVersion();
    // "1.12.0(auto)", or "(forced)" with an override.
    static std::string VersionLabel();

    // The developer input "Manifest Version": reading gives VersionLabel; writing a trimmed empty
    // value or "auto" clears the override, anything else is stored.
    static std::string Dev_ManifestVersion();
    static void SetDev_ManifestVersion(std::string_view value);

    static void ResetForTests() { _cachedVersion.reset(); }

private:
    static std::string StoredOverride();

    static inline std::optional<std::string> _cachedVersion;
};

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
