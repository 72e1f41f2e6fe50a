/*
 * Builds small zip bundles and lays them out with their manifests in the server's folders. A hash
 * is not stored but worked out from freshly built bytes, which agrees with the written manifest
 * because the same version gives the same bytes.
 */
#include "make_content/SdkBundleSample.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "make_content/ZipWriter.h"
#include "platform/io/File.h"
#include "platform/io/Md5.h"

namespace Spyglade::Tools {

namespace fs = std::filesystem;

std::string SdkBundleSample::BundleBytes(int version) {
    // The archive writer writes only to a path, so the bytes pass through a file; the process id
    // in its name keeps generators running side by side apart.
    const fs::path temporary = fs::temp_directory_path() / ("sdk_bundle_sample_" + std::to_string(version) + "_" +
                                                            std::to_string(static_cast<unsigned long>(::getpid())) + ".zip");
    ZipWriter::Write(temporary, {{"assets.json", R"([{"name": "greeting", "type": "TextAsset", "file": "greeting.txt"}])"},
                                 {"greeting.txt", "Hello from version " + std::to_string(version) + "\n"}});
    std::string bytes = Platform::IO::File::ReadAllBytes(temporary);
    fs::remove(temporary);
    return bytes;
}

std::string SdkBundleSample::Hash(int version) { return Platform::IO::Md5::HexOf(BundleBytes(version)); }

std::string SdkBundleSample::Manifest(const std::string& hash) {
    return "ManifestFileVersion: 0\nCRC: 0\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: " + hash +
           "\n  TypeTreeHash:\n    serializedVersion: 2\n    Hash: 00000000000000000000000000000000\n";
}

void SdkBundleSample::Write(const fs::path& server) {
    for (int version = 1; version <= 2; ++version) {
        const std::string bytes = BundleBytes(version);
        const fs::path bundle = server / "sdk_bundles" / ("v" + std::to_string(version)) / "android" / Path;
        fs::create_directories(bundle.parent_path());
        Platform::IO::File::WriteAllBytes(bundle, bytes);
        // concat extends the file name itself, giving promo.manifest beside promo, where / would
        // add a folder level.
        Platform::IO::File::WriteAllBytes(fs::path(bundle).concat(".manifest"), Manifest(Platform::IO::Md5::HexOf(bytes)));
    }
}

}  // namespace Spyglade::Tools
