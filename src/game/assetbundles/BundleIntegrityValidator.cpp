/*
 * Bundle and patch checks both run through one shared routine, which compares the file's computed
 * MD5 with the text from the manifest. The two public checks differ only in where the expected
 * value comes from and in their log texts. Nothing is stored between calls, and a file that cannot
 * be read gives false rather than an exception.
 */
#include "game/assetbundles/BundleIntegrityValidator.h"

#include <exception>
#include <optional>

#include "game/assetbundles/manifest/BundleEntry.h"
#include "kivo/core/logging/KivoAssert.h"
#include "platform/io/File.h"
#include "platform/io/Md5.h"
#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::AssetBundles {

namespace {

// Filled by position in the braces of the two callers, so the order of the fields matters: a swap
// would still compile and log the wrong line. The mismatch and failed texts are beginnings that
// Check completes.
struct Texts {
    std::string noChecksum, verified, mismatch, failed;
};

// The three steps both checks share.
bool Check(const std::string& filePath, const std::optional<std::string>& expectedText, const Texts& texts) {
    const auto& logger = BundleIntegrityValidator::Logger();
    // Decided before the file is touched, so without an expected value neither its existence nor
    // its content is looked at.
    if (!expectedText || expectedText->empty()) {
        logger.Error(texts.noChecksum);
        return true;
    }
    const std::string& expected = *expectedText;
    if (Kivo::Core::Logging::KivoAssert::IsTrue(Platform::IO::File::Exists(filePath), "File does not exist: " + filePath)
            .IsFailed())
        return false;
    std::string computed;
    // ComputeChecksum may throw, and here that becomes a failed check, so the downloader treats an
    // unreadable file like a mismatch and tries again or moves on.
    try {
        computed = BundleIntegrityValidator::ComputeChecksum(filePath);
    } catch (const std::exception& e) {
        logger.Error(texts.failed + e.what());
        return false;
    }
    if (Platform::AsciiText::EqualsIgnoringCase(computed, expected)) {
        logger.Info(texts.verified);
        return true;
    }
    logger.Error(texts.mismatch + expected + ", got " + computed);
    return false;
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& BundleIntegrityValidator::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("BundleIntegrityValidator", Platform::Color{0.6f, 0.8f, 0.4f, 1.0f});
    return logger;
}

std::string BundleIntegrityValidator::ComputeChecksum(const std::string& filePath) {
    return Platform::IO::Md5::HexOfFile(filePath);
}

const std::optional<std::string>& BundleIntegrityValidator::GetExpectedChecksum(const Manifest::BundleEntry& entry) {
    // The choice of platform value is made here and in the patch counterpart; Check sees only the
    // text.
    return entry.AndroidChecksum();
}

const std::optional<std::string>& BundleIntegrityValidator::GetExpectedPatchChecksum(const Manifest::PatchEntry& patch) {
    return patch.AndroidChecksum();
}

bool BundleIntegrityValidator::Verify(const std::string& filePath, const Manifest::BundleEntry& entry) {
    const std::string& name = entry.Name();
    return Check(filePath, GetExpectedChecksum(entry),
                 {"No checksum found for bundle '" + name + "' on current platform, ignoring, returning true.",
                  "Checksum verified for '" + name + "'", "Checksum mismatch for '" + name + "': expected ",
                  "Checksum computation failed for '" + name + "': "});
}

bool BundleIntegrityValidator::VerifyPatch(const std::string& filePath, const Manifest::PatchEntry& patch) {
    return Check(filePath, GetExpectedPatchChecksum(patch),
                 {"No checksum found for patch on current platform, ignoring, returning true.", "Patch checksum verified",
                  "Patch checksum mismatch: expected ", "Patch checksum computation failed: "});
}

}  // namespace ZuvodoRazidav::AssetBundles
