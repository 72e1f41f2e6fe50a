/*
 * Builds the shared setup for content tests: a loopback server hands out the generated tree, and
 * the bundle admin is reset to a provider that points at it. The path helpers produce the same
 * layout for URLs and for files on disk, so a test can compare a download with its source.
 * RunUntil drives frames while the server works in real time.
 */
#include "game/assetbundles/ContentTest.h"

#include <chrono>
#include <thread>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/remoteconfig/parameters/EndpointsRemoteConfig.h"
#include "platform/io/File.h"

namespace GameTests {

using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::Cdn::CdnProvider;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifest;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifestManager;

// The built-in address is set before the reset and Initialize, so the provider starts out on this
// test's server.
void ContentTest::SetUp() {
    StoredValuesTest::SetUp();
    server.ServeFolder(ServerTree());
    CdnProvider::SetBuiltInBaseUrl(server.Url(""));
    AssetBundleAdmin::ResetForTests();
    AssetBundleAdmin::CdnProvider().Initialize();
}

std::filesystem::path ContentTest::ServerTree() { return std::filesystem::path(SPYGLADE_CONTENT_DIR) / "server"; }

// For level05 at version 2 this gives
// "/bundles_v2/prod/levels/level05_v2/android/level05_v2.bundle".
std::string ContentTest::BundleUrlPath(const std::string& levelId, int version) {
    const std::string name = levelId + "_v" + std::to_string(version);
    return "/bundles_v2/prod/levels/" + name + "/android/" + name + ".bundle";
}

std::string ContentTest::PatchUrlPath(const std::string& levelId, int from, int to) {
    const std::string name = levelId + "_v" + std::to_string(from) + "_to_v" + std::to_string(to);
    return "/bundles_v2/prod/patches/" + name + "/android/" + name + ".bundle";
}

std::filesystem::path ContentTest::ServedBundle(const std::string& levelId, int version) {
    // Joined as text because the URL path starts with a slash; the path operator / would treat it
    // as absolute and drop the tree.
    return ServerTree().string() + BundleUrlPath(levelId, version);
}

void ContentTest::UseEndpoints(const std::vector<const Testing::LoopbackHttpServer*>& servers) {
    ZuvodoRazidav::RemoteConfig::Parameters::EndpointsRemoteConfig config;
    config.Cdn.emplace();
    // The index is also the priority, so the provider tries the servers in the order given.
    for (std::size_t i = 0; i < servers.size(); ++i)
        config.Cdn->push_back({"Cdn" + std::to_string(i), servers[i]->Url(""), static_cast<int>(i), std::nullopt});
    AssetBundleAdmin::CdnProvider().ApplyRemoteConfig(&config);
}

void ContentTest::UseServedManifest() {
    const std::string text = Platform::IO::File::ReadAllText(ServerTree() / "bundles_v2/prod/manifests/1_0_0.json");
    BundleManifestManager::SetManifestForTests(BundleManifest::FromJson(text));
}

// Reaching the limit is silent: the loop just ends, so callers must check their condition
// afterwards. If done() already holds, no frame runs.
void ContentTest::RunUntil(const std::function<bool()>& done, double frameSeconds, double limitSeconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        RunFrames(1, frameSeconds);
        // The server and the transfer thread work in wall time.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

}  // namespace GameTests
