#pragma once
// One sample SDK content bundle, "sample/promo" (a text asset "greeting"), in two versions, each
// with the manifest the SDK reads its hash from (the bundle file's MD5 digits between "Hash: " and
// "\n  TypeTreeHash:"):
//
//   OUT/server/sdk_bundles/v1/android/sample/promo            and promo.manifest
//   OUT/server/sdk_bundles/v2/android/sample/promo            and promo.manifest
//
// The peer server serves one version's folder (--bundles OUT/server/sdk_bundles/v2).

#include <filesystem>
#include <string>

namespace Spyglade::Tools {

class SdkBundleSample {
public:
    static constexpr const char* Path = "sample/promo";

    // Writes both versions under the server folder's "sdk_bundles"; throws on a failed write.
    static void Write(const std::filesystem::path& server);
    // The hash the manifest of that version (1 or 2) announces.
    static std::string Hash(int version);
    static std::string Manifest(const std::string& hash);

private:
    static std::string BundleBytes(int version);
};

}  // namespace Spyglade::Tools
