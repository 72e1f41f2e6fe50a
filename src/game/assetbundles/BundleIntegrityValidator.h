#pragma once
// MD5 checks of downloaded bundle and patch files against the manifest (lower-case hexadecimal,
// compared ignoring case). A manifest without a checksum accepts the file, with an error logged.
// Main thread.

#include <optional>
#include <string>

#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::AssetBundles {

namespace Manifest {
class BundleEntry;
class PatchEntry;
}

class BundleIntegrityValidator {
public:
    BundleIntegrityValidator() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // 32 lower-case hexadecimal digits of the file's MD5, read in pieces. Throws IOException when
    // the file cannot be read.
    static std::string ComputeChecksum(const std::string& filePath);
    // None or empty: the file is not verified.
    static const std::optional<std::string>& GetExpectedChecksum(const Manifest::BundleEntry& entry);
    static const std::optional<std::string>& GetExpectedPatchChecksum(const Manifest::PatchEntry& patch);

    static bool Verify(const std::string& filePath, const Manifest::BundleEntry& entry);
    static bool VerifyPatch(const std::string& filePath, const Manifest::PatchEntry& patch);
};

}  // namespace ZuvodoRazidav::AssetBundles
