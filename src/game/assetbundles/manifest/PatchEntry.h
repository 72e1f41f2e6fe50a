#pragma once
// A manifest's patch of one level: from `from_version` to the entry's `version`, with the patch
// file's MD5 per platform (hexadecimal text; empty: the file is not verified).

#include <string>

namespace ZuvodoRazidav::AssetBundles::Manifest {

class PatchEntry {
public:
    PatchEntry() = default;
    PatchEntry(int fromVersion, std::string androidChecksum, std::string iosChecksum)
        : from_version(fromVersion), android_checksum(std::move(androidChecksum)), ios_checksum(std::move(iosChecksum)) {}

    int FromVersion() const { return from_version; }
    const std::string& AndroidChecksum() const { return android_checksum; }
    const std::string& IosChecksum() const { return ios_checksum; }

    int from_version = 0;
    std::string android_checksum;
    std::string ios_checksum;
};

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
