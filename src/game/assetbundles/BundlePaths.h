#pragma once
// Where level bundles lie: the packaged folders of the read-only data and the local mirror under
// the persistent data folder. Fixed at the first use for the rest of the run. Main thread.

#include <string>
#include <string_view>

namespace ZuvodoRazidav::AssetBundles {

class BundlePaths {
public:
    BundlePaths() = delete;

    static constexpr std::string_view ROOT = "bundles_v2";
    static constexpr std::string_view STREAMING_BUNDLES_FOLDER = "Bundles";
    static constexpr std::string_view STREAMING_STAGING_FOLDER = "staging";
    static constexpr std::string_view MANIFESTS_FOLDER = "manifests";
    static constexpr std::string_view LEVELS_FOLDER = "levels";
    static constexpr std::string_view PATCHES_FOLDER = "patches";
    static constexpr std::string_view STREAMING_PLATFORM_FOLDER = "android";
    static constexpr std::string_view ENVIRONMENT_FOLDER = "prod";

    static const std::string& StreamingBundlesRoot();
    static const std::string& StreamingStagingRoot();
    static const std::string& StreamingManifestsRoot();
    static const std::string& PersistentBundlesRoot();
    static const std::string& PersistentPatchesRoot();
    static const std::string& PersistentManifestsRoot();

    // Tests: the folders are taken again at the next use.
    static void ResetForTests();
};

}  // namespace ZuvodoRazidav::AssetBundles
