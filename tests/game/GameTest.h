#pragma once
// What the game's tests share: a fresh engine (each test runs in its own process, so the game's
// static services start empty), the project's layers, remote values given through the remote
// configuration's last-fetched cache, the console and the vendors' call logs.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace ZuvodoRazidav::Config {
class GameConfig;
}

namespace GameTests {

using RemoteValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class GameTest : public Testing::PlatformTest {
protected:
    void SetUp() override;

    // The keys' texts as the remote configuration serves them from its cache from now on.
    void SetRemoteValues(RemoteValues values);
    // Makes Game::RemoteConfigManager from the remote values in force.
    void CreateRemoteConfigManager();
    std::vector<nlohmann::json> VendorCalls(std::string_view role) const;
    // Game::Config as PreInitialize would set it.
    static void SetGameConfig(std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config);
    // The error lines containing part.
    std::size_t ErrorsContaining(std::string_view part) const;
    // The error lines but the content pipeline's (nothing serves the shipped content address, so
    // the manifest fetch and the preloading complain in every started game).
    std::vector<std::string> ErrorsOutsideContentPipeline() const;

    Testing::ConsoleCapture console;
};

}  // namespace GameTests
