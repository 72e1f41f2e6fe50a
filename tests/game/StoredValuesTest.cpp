/*
 * Sets up and takes down the state around the stored values, and reads back the analytics calls
 * and log lines they lead to. The storage and data registries outlive a single engine, so they are
 * reset by hand at both ends of a test and in a restart. Taking down runs from user to used:
 * tracker, handler, pool work, registries, engine. Building up runs the other way, with the manual
 * clock set before the storage is initialized.
 */
#include "game/StoredValuesTest.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "game/analytics/Tracker.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/LogFileLines.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "kivo/systems/ostrel/OstrelAnalytics.h"
#include "kivo/systems/ostrel/OstrelUserData.h"
#include "platform/app/ProjectSettings.h"
#include "platform/loop/WallClock.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/gamedata/Analytics.h"

namespace GameTests {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::PersistentData::PersistentDataHandler;

Platform::DateTime StoredValuesTest::Start() { return Platform::DateTime(2026, 3, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc); }

namespace {
void ResetRegistries() {
    Kivo::Core::Tools::PersistentData::Storage::PersistentStorageAdmin::ResetForTests();
    Kivo::Core::Tools::PersistentData::PersistentDataAdmin::ResetForTests();
}
}  // namespace

void StoredValuesTest::SetUp() {
    GameTest::SetUp();
    ResetRegistries();
    Platform::WallClock::SetManualStart(Start());
    Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize();
    Kivo::Core::Tools::PersistentData::Storage::PersistentStorageAdmin::Initialize();
}

void StoredValuesTest::TearDown() {
    ZuvodoRazidav::Analytics::Tracker::ResetForTests();
    Game::SetPersistentDataHandler(nullptr);
    // Waited for between dropping the handler and resetting the registries, so work still on the
    // pool ends while the registries are as it found them.
    WaitForThreadPool();
    ResetRegistries();
    GameTest::TearDown();
}

PersistentDataHandler& StoredValuesTest::MakeHandler() {
    // Cleared in a call of its own, since make_shared below would otherwise build the new handler
    // while the old one is still in place.
    Game::SetPersistentDataHandler(nullptr);
    Game::SetPersistentDataHandler(std::make_shared<PersistentDataHandler>());
    return *Game::PersistentDataHandler();
}

void StoredValuesTest::Restart(const Platform::DateTime& start) {
    ZuvodoRazidav::Analytics::Tracker::ResetForTests();
    Game::SetPersistentDataHandler(nullptr);
    WaitForThreadPool();
    ResetRegistries();
    RestartEngine();
    // A failed ASSERT returns from Restart only: the calling test goes on, with the clock and the
    // storage not yet set up.
    ASSERT_TRUE(Platform::ProjectSettings::ApplyShipped());
    Platform::WallClock::SetManualStart(start);
    Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize();
    Kivo::Core::Tools::PersistentData::Storage::PersistentStorageAdmin::Initialize();
}

void StoredValuesTest::LoseFocus() {
    Engine().SetFocus(false);
    RunFrames(1);
    // Each round lets pool work end and then gives the main thread a frame to take up the result;
    // the repeats cover work that such a frame hands back to the pool.
    for (int i = 0; i < 3; ++i) {
        WaitForThreadPool();
        RunFrames(1);
    }
}

void StoredValuesTest::StartAnalytics() {
    Velmo::Ostrel::GameData::Analytics::Init();
    analytics = std::make_unique<Kivo::Systems::Ostrel::OstrelAnalytics>();
    userData = std::make_unique<Kivo::Systems::Ostrel::OstrelUserData>();
    // The fixture keeps ownership and the tracker gets bare pointers, so both objects must stay
    // alive while it uses them.
    ZuvodoRazidav::Analytics::Tracker::Initialize(analytics.get(), userData.get());
}

std::vector<nlohmann::ordered_json> StoredValuesTest::AnalyticsCalls() {
    RunFrames(1);
    std::vector<nlohmann::ordered_json> calls;
    std::ifstream in(Platform::Vendors::VendorSettings::CallLogPath("analytics"));
    std::string line;
    // Reading begins at the top of the file, not where the last call stopped, so earlier calls
    // come back too.
    while (std::getline(in, line))
        if (!line.empty()) calls.push_back(nlohmann::ordered_json::parse(line));
    return calls;
}

std::vector<nlohmann::ordered_json> StoredValuesTest::AnalyticsEvents() {
    std::vector<nlohmann::ordered_json> events;
    // load_time is left out so that tests can count and index just the events they send.
    for (auto& call : AnalyticsCalls())
        if (call["call"] == "event" && call["name"] != "load_time") events.push_back(std::move(call));
    return events;
}

std::vector<nlohmann::ordered_json> StoredValuesTest::AnalyticsEvents(std::string_view name) {
    std::vector<nlohmann::ordered_json> events;
    for (auto& event : AnalyticsEvents())
        if (event["name"] == name) events.push_back(std::move(event));
    return events;
}

std::vector<std::string> StoredValuesTest::LogLines(std::string_view part) {
    return LogFileLines(part, [this] { RunFrames(1); });
}

}  // namespace GameTests
