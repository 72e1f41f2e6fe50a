#pragma once
// A manifest's entry of one level bundle: the level id it holds (matched ignoring case), its
// latest version, the oldest version this app still accepts, the file's MD5 per platform (none or
// empty: the file is not verified) and an optional patch to the latest version.

#include <optional>
#include <string>

#include "game/assetbundles/manifest/PatchEntry.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {

class BundleEntry {
public:
    BundleEntry() = default;
    BundleEntry(std::string name, int version, int minVersion, std::optional<std::string> androidChecksum,
                std::optional<std::string> iosChecksum, std::optional<PatchEntry> patchEntry)
        : name(std::move(name)), version(version), min_version(minVersion), android_checksum(std::move(androidChecksum)),
          ios_checksum(std::move(iosChecksum)), patch(std::move(patchEntry)) {}

    const std::string& Name() const { return name; }
    int Version() const { return version; }
    int MinVersion() const { return min_version; }
    const std::optional<std::string>& AndroidChecksum() const { return android_checksum; }
    const std::optional<std::string>& IosChecksum() const { return ios_checksum; }
    const std::optional<PatchEntry>& Patch() const { return patch; }
    bool HasPatch() const { return patch.has_value(); }
    // min_version <= v <= version.
    bool IsCompatible(int v) const { return min_version <= v && v <= version; }

    std::string name;
    int version = 0;
    int min_version = 0;
    std::optional<std::string> android_checksum;
    std::optional<std::string> ios_checksum;
    std::optional<PatchEntry> patch;
};

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
