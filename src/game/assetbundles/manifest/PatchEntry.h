#pragma once
// A manifest's patch of one level: from `from_version` to the entry's `version`, with the patch
// file's MD5 per platform (hexadecimal text; none or empty: the file is not verified).

#include <optional>
#include <string>

namespace ZuvodoRazidav::AssetBundles::Manifest {

class PatchEntry {
public:
    PatchEntry() = default;
    PatchEntry(int fromVersion, std::optional<std::string> androidChecksum, std::optional<std::string> iosChecksum)
        : from_version(fromVersion), android_checksum(std::move(androidChecksum)), ios_checksum(std::move(iosChecksum)) {}

    int FromVersion() const { return from_version; }
    const std::optional<std::string>& AndroidChecksum() const { return android_checksum; }
    const std::optional<std::string>& IosChecksum() const { return ios_checksum; }

    int from_version = 0;
    std::optional<std::string> android_checksum;
    std::optional<std::string> ios_checksum;
};

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
