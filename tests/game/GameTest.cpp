/*
 * Prepares the game's test fixture and reads back what a test caused. Remote values travel through
 * the stored preferences into the SDK's manager, and the game's own manager is created in a
 * separate step, so a test sets the values first. The remaining methods filter the captured
 * console errors and parse the vendors' call logs.
 */
#include "game/GameTest.h"

#include <fstream>

#include "game/main/Game.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "platform/app/ProjectSettings.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace GameTests {

void GameTest::SetUp() {
    // The engine has to be set up before the project settings are applied to it.
    PlatformTest::SetUp();
    ASSERT_TRUE(Platform::ProjectSettings::ApplyShipped());
}

// Writes one record per pair, key and value joined by a three-byte separator, with newlines only
// between records. Nothing is escaped, so neither part may contain the separator or a newline.
// Each call replaces the earlier set instead of adding to it.
void GameTest::SetRemoteValues(RemoteValues values) {
    using Base = Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
    std::string records;
    for (const auto& [key, value] : values) {
        if (!records.empty()) records += '\n';
        records.append(key).append("\xE2\x88\xAB").append(value);
    }
    Platform::PlayerPrefs::SetString(Base::LAST_FETCHED_KEY, records);
    // Comes after the store, so that the manager starts from the new records.
    Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
}

void GameTest::CreateRemoteConfigManager() {
    ZuvodoRazidav::Main::Game::SetRemoteConfigManager(std::make_shared<ZuvodoRazidav::RemoteConfig::RemoteConfigManager>());
}

void GameTest::SetGameConfig(std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config) {
    ZuvodoRazidav::Main::Game::SetConfig(std::move(config));
}

// A log that cannot be opened gives an empty list, while a line that is not valid JSON throws.
std::vector<nlohmann::json> GameTest::VendorCalls(std::string_view role) const {
    std::vector<nlohmann::json> calls;
    std::ifstream in(Platform::Vendors::VendorSettings::CallLogPath(role));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) calls.push_back(nlohmann::json::parse(line));
    return calls;
}

// Counts error texts, not occurrences: a text holding part twice counts once.
std::size_t GameTest::ErrorsContaining(std::string_view part) const {
    std::size_t count = 0;
    for (const std::string& text : console.ErrorTexts())
        if (text.find(part) != std::string::npos) ++count;
    return count;
}

std::vector<std::string> GameTest::ErrorsOutsideContentPipeline() const {
    std::vector<std::string> errors;
    for (const std::string& text : console.ErrorTexts())
        if (text.find("[BundleDownloader]") == std::string::npos && text.find("[BundleManifestManager]") == std::string::npos)
            errors.push_back(text);
    return errors;
}

}  // namespace GameTests
