/*
 * Joins all six bundle folder paths at the first request for one of them and hands out references
 * into that stored set. The accessors go through Get, which fills the optional held by Cached when
 * it is empty. ResetForTests empties that optional, so a reference obtained before a reset must
 * not be used after it.
 */
#include "game/assetbundles/BundlePaths.h"

#include <optional>

#include "platform/app/Application.h"

namespace ZuvodoRazidav::AssetBundles {

namespace {
struct Folders {
    std::string streamingBundles, streamingStaging, streamingManifests;
    std::string persistentBundles, persistentPatches, persistentManifests;
};

// The optional marks whether the paths have been built. Being local to the function, it is
// constructed at the first call, even one made during static initialization.
std::optional<Folders>& Cached() {
    static std::optional<Folders> folders;
    return folders;
}

const Folders& Get() {
    std::optional<Folders>& folders = Cached();
    if (!folders) {
        // Built in a local and stored whole, so an exception on the way leaves the cache empty and
        // the next call starts over.
        Folders made;
        made.streamingBundles =
            Platform::Application::StreamingAssetsPath() + "/" + std::string(BundlePaths::STREAMING_BUNDLES_FOLDER);
        made.streamingStaging = made.streamingBundles + "/" + std::string(BundlePaths::STREAMING_STAGING_FOLDER);
        made.streamingManifests = made.streamingBundles + "/" + std::string(BundlePaths::MANIFESTS_FOLDER);
        made.persistentBundles = Platform::Application::PersistentDataPath() + "/" + std::string(BundlePaths::ROOT);
        made.persistentPatches = made.persistentBundles + "/" + std::string(BundlePaths::PATCHES_FOLDER);
        made.persistentManifests = made.persistentBundles + "/" + std::string(BundlePaths::MANIFESTS_FOLDER);
        folders = std::move(made);
    }
    return *folders;
}
}  // namespace

const std::string& BundlePaths::StreamingBundlesRoot() { return Get().streamingBundles; }
const std::string& BundlePaths::StreamingStagingRoot() { return Get().streamingStaging; }
const std::string& BundlePaths::StreamingManifestsRoot() { return Get().streamingManifests; }
const std::string& BundlePaths::PersistentBundlesRoot() { return Get().persistentBundles; }
const std::string& BundlePaths::PersistentPatchesRoot() { return Get().persistentPatches; }
const std::string& BundlePaths::PersistentManifestsRoot() { return Get().persistentManifests; }
void BundlePaths::ResetForTests() { Cached().reset(); }

}  // namespace ZuvodoRazidav::AssetBundles
