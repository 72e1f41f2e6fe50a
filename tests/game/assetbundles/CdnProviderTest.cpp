/*
 * Checks which content endpoints the provider hands out and in what order. Each test builds its
 * own provider, and all but the language test ask it for endpoints. The built-in base address and
 * the forced country are static, so they act on the class and not on one provider. A remote list
 * is passed in with ApplyRemoteConfig after Initialize, and the result is read back through
 * GetOrderedEndpoints by name. Refused input shows up as logged errors, which the tests count by
 * text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/GameTest.h"
#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/remoteconfig/parameters/EndpointsRemoteConfig.h"
#include "platform/net/PeerEndpoints.h"
#include "sdk/gamedata/GeoLocation.h"
#include "support/PeerServer.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::Cdn::CdnEndpoint;
using ZuvodoRazidav::AssetBundles::Cdn::CdnProvider;
using ZuvodoRazidav::RemoteConfig::Parameters::EndpointsRemoteConfig;
using Velmo::Ostrel::GameData::GeoLocation;

class CdnProviderTest : public GameTest {
protected:
    static std::vector<std::string> Names(const std::vector<CdnEndpoint>& endpoints) {
        std::vector<std::string> names;
        for (const CdnEndpoint& endpoint : endpoints) names.push_back(endpoint.Name());
        return names;
    }
    // Cdn is set even when the entries are empty, so Remote({}) stands for a list that is present
    // but has nothing in it.
    static EndpointsRemoteConfig Remote(std::vector<EndpointsRemoteConfig::CdnEndpointEntry> entries) {
        EndpointsRemoteConfig config;
        config.Cdn = std::move(entries);
        return config;
    }
};

// Asking too early is not fatal: the caller gets an empty list and exactly one logged error.
TEST_F(CdnProviderTest, BeforeInitializeThereIsNoEndpoint) {
    CdnProvider provider;
    EXPECT_TRUE(provider.GetOrderedEndpoints().empty());
    EXPECT_EQ(ErrorsContaining("CdnProvider not initialized, call Initialize() first"), 1u);
}

TEST_F(CdnProviderTest, TheBuiltInListTakesTheDeploymentSettingOrTheProgramsAddress) {
    CdnProvider shipped;
    shipped.Initialize();
    ASSERT_EQ(Names(shipped.GetOrderedEndpoints()), (std::vector<std::string>{"Main", "Russia"}));
    EXPECT_EQ(shipped.DefaultEndpoints()[0].BaseUrl(), "http://127.0.0.1:9");
    // The simulated device is in no country the location knows ("US" fallback of the SDK).
    EXPECT_EQ(shipped.CachedCountryCode(), "us");

    CdnProvider::SetBuiltInBaseUrl("http://127.0.0.1:8123/");
    CdnProvider pointed;
    // The trailing slash of the given address is gone here, so paths that start with a slash can
    // be appended without doubling it. The defaults are readable without Initialize.
    EXPECT_EQ(pointed.DefaultEndpoints()[1].BaseUrl(), "http://127.0.0.1:8123");
    EXPECT_EQ(CdnProvider::GetEnvironmentRoot(pointed.DefaultEndpoints()[0]), "http://127.0.0.1:8123/bundles_v2/prod");
}

TEST_F(CdnProviderTest, EndpointsOfThePlayersCountryComeFirstThenByPriority) {
    Spyglade::Tools::PeerServer peers;
    peers.Set("geo-country", "RU");
    Platform::PeerEndpoints::SetBaseUrl(peers.BaseUrl());
    GeoLocation::RequestCountryCodeAsync([](const auto&) {}, 5);
    // The answer comes over a socket in wall time, while the game side advances in frames, so the
    // loop runs a frame and then sleeps. The limit keeps a lost answer from hanging the run; the
    // country check below then fails instead.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (GeoLocation::IsRequesting() && std::chrono::steady_clock::now() < limit) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    CdnProvider provider;
    provider.Initialize();
    EXPECT_EQ(provider.CachedCountryCode(), "ru");
    EXPECT_EQ(Names(provider.GetOrderedEndpoints()), (std::vector<std::string>{"Russia", "Main"}));

    // Expected order for country "ru": R comes first despite priority 5, because its list names
    // RU. Then the lowest number wins, so Z (0) precedes B and A (both 1). The tie keeps the given
    // order, B before A, so the sort must be stable and must not fall back to names.
    const EndpointsRemoteConfig remote = Remote({{"B", "https://b.example", 1, std::nullopt},
                                                 {"A", "https://a.example", 1, std::nullopt},
                                                 {"Z", "https://z.example", 0, std::nullopt},
                                                 {"R", "https://r.example", 5, std::vector<std::string>{"RU"}}});
    provider.ApplyRemoteConfig(&remote);
    EXPECT_EQ(Names(provider.GetOrderedEndpoints()), (std::vector<std::string>{"R", "Z", "B", "A"}));

    // The forced code is trimmed and lower-cased, "  DE " giving "de", and it also reaches the
    // shared provider of AssetBundleAdmin.
    CdnProvider::SetDev_ForceCountryCode("  DE ");
    EXPECT_EQ(AssetBundleAdmin::CdnProvider().CachedCountryCode(), "de");
    EXPECT_EQ(CdnProvider::Dev_ForceCountryCode(), "de (forced)");
    CdnProvider::SetDev_ForceCountryCode("");
    EXPECT_EQ(CdnProvider::Dev_ForceCountryCode(), "ru");
}

TEST_F(CdnProviderTest, TheSystemLanguageGivesTheCountryWhenTheLocationHasNone) {
    EXPECT_EQ(CdnProvider::CountryCodeOfSystemLanguage(), "us");  // English
}

// Unsafe remote endpoints are dropped; with none left the built-in list stays.
TEST_F(CdnProviderTest, TheRemoteListReplacesTheBuiltInOneOnlyWithAcceptableEntries) {
    CdnProvider provider;
    provider.Initialize();
    const EndpointsRemoteConfig empty = Remote({});
    provider.ApplyRemoteConfig(&empty);
    provider.ApplyRemoteConfig(nullptr);
    // Both entries fail on their address: one is plain http to a host that is not loopback, the
    // other climbs with "..". Each drop logs its own error, hence the count of 2.
    const EndpointsRemoteConfig unsafe = Remote({{"Plain", "http://cdn.example", 0, std::nullopt},
                                                 {"Pathy", "https://cdn.example/../x", 0, std::nullopt}});
    provider.ApplyRemoteConfig(&unsafe);
    EXPECT_EQ(Names(provider.GetOrderedEndpoints()), (std::vector<std::string>{"Main", "Russia"}));
    EXPECT_EQ(ErrorsContaining("dropped: its base address"), 2u);

    // Plain http is accepted for a loopback address. One accepted entry is enough to replace the
    // whole built-in list, so Main and Russia disappear.
    const EndpointsRemoteConfig mixed = Remote({{"Plain", "http://cdn.example", 0, std::nullopt},
                                                {"Local", "http://127.0.0.1:8080", 3, std::nullopt}});
    provider.ApplyRemoteConfig(&mixed);
    EXPECT_EQ(Names(provider.GetOrderedEndpoints()), (std::vector<std::string>{"Local"}));
}

}  // namespace
}  // namespace GameTests
