// Reachability: HEAD requests to the check addresses until one answers.

#include "kivo/core/networking/Connectivity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/net/PeerEndpoints.h"
#include "support/ConsoleCapture.h"
#include "support/PeerServer.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Networking::Connectivity;

class ConnectivityTest : public Testing::PlatformTest {
protected:
    // Points the engine's deployment folder into the test's temporary folder. The Config directory
    // is created here because an output stream does not create missing directories.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.deploymentResourcesPath = TempDir() / "deployment";
        std::filesystem::create_directories(options.deploymentResourcesPath / "Config");
        return options;
    }
    void TearDown() override {
        // The base address set by a test lives outside the fixture, so it is reset here or it
        // would carry over into the next test.
        Platform::PeerEndpoints::ResetForTests();
        PlatformTest::TearDown();
    }
    // Writes the address list that Connectivity reads, in the order given: hosts a and b become
    // {"connectivity": ["a", "b"]}.
    void DeployHosts(const std::vector<std::string>& hosts) const {
        std::string list;
        for (const std::string& host : hosts) list += (list.empty() ? "\"" : ", \"") + host + "\"";
        std::ofstream(TempDir() / "deployment" / "Config" / "PeerEndpoints.json", std::ios::trunc)
            << "{\"connectivity\": [" << list << "]}";
    }
    bool Check(int timeoutMilliseconds = 500) {
        Platform::Task<bool> check = Connectivity::IsConnectedAsync(timeoutMilliseconds);
        SettleRequests();
        EXPECT_TRUE(check.IsCompleted());
        // The result is read only from a completed task; an unfinished one has already failed the
        // expectation and counts as not connected.
        return check.IsCompleted() && check.GetResult();
    }

    Spyglade::Tools::PeerServer peer;
    Testing::ConsoleCapture console;
};

TEST_F(ConnectivityTest, TheRequestTimeOutIsWholeSecondsAtLeastOne) {
    // Milliseconds are cut to whole seconds, not rounded, then raised to at least one: 1999 gives
    // 1, 2500 gives 2 and 0 gives 1.
    const struct {
        int milliseconds, seconds;
    } cases[] = {{500, 1}, {0, 1}, {1999, 1}, {2500, 2}, {10000, 10}};
    for (const auto& c : cases) EXPECT_EQ(Connectivity::RequestTimeoutSeconds(c.milliseconds), c.seconds) << c.milliseconds;
}

TEST_F(ConnectivityTest, TheFirstAnsweringAddressPassesAfterTheFailingOnes) {
    const std::string reachable = peer.BaseUrl() + "/connectivity";
    // The order matters: two addresses that fail in different ways, then one that answers, then
    // one that must not be asked.
    DeployHosts({peer.BaseUrl() + "/missing", "http://example.com/connectivity", reachable, peer.BaseUrl() + "/never"});
    EXPECT_TRUE(Check());
    EXPECT_EQ(console.Matching("Connectivity check exception for " + peer.BaseUrl() + "/missing").size(), 1u) << "404";
    EXPECT_EQ(console.Matching("Connectivity check exception for http://example.com/connectivity").size(), 1u)
        << "plain http off the device is refused";
    EXPECT_TRUE(console.Matching(peer.BaseUrl() + "/never").empty()) << "not asked after an answer";
    bool headAsked = false;
    for (const auto& answer : peer.Http().Answers()) headAsked = headAsked || (answer.method == "HEAD" && answer.path == "/connectivity");
    EXPECT_TRUE(headAsked);
}

TEST_F(ConnectivityTest, NoAnsweringAddressMeansNoConnection) {
    peer.Apply("fault /connectivity error");
    Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
    // No list is deployed in this test, so the single check address is derived from the base
    // address.
    EXPECT_EQ(Connectivity::Hosts(), std::vector<std::string>{peer.BaseUrl() + "/connectivity"});
    EXPECT_FALSE(Check());
    EXPECT_EQ(console.Matching("Connectivity check exception for " + peer.BaseUrl() + "/connectivity").size(), 1u);
    // The same address passes once the fault is lifted, so the earlier failure was not remembered.
    peer.Apply("clear /connectivity");
    EXPECT_TRUE(Check());
}

}  // namespace
