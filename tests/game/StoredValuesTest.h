#pragma once
// What the tests of the stored game values, the level history and the tracker share: the game's
// fixture with a fixed start date on the manual clock, a time zone of the test's choice, the
// stored values made and remade over restarts of the engine, the analytics adapter, and the
// analytics events the simulated service received, with their parameters in order.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameTest.h"
#include "platform/lang/DateTime.h"
#include "support/ScopedTimeZone.h"

namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}
#include "kivo/systems/ostrel/OstrelAnalytics.h"
#include "kivo/systems/ostrel/OstrelUserData.h"

namespace GameTests {

using Testing::ScopedTimeZone;

class StoredValuesTest : public GameTest {
protected:
    // 2026-03-10 12:00 UTC.
    static Platform::DateTime Start();

    void SetUp() override;
    void TearDown() override;

    // A new handler as Game::PersistentDataHandler (the old one, if any, goes first).
    ZuvodoRazidav::PersistentData::PersistentDataHandler& MakeHandler();
    // The handler, the engine and the registries gone and made again on the same data folder, as
    // when the app is started again; the manual clock starts at start.
    void Restart(const Platform::DateTime& start);
    // Focus lost: the disk values are written; the log too.
    void LoseFocus();
    // Tracker initialized with the SDK's analytics adapter and its analytics service ready.
    void StartAnalytics();
    // The analytics service's "event" calls, members kept in order, after a frame.
    std::vector<nlohmann::ordered_json> AnalyticsEvents();
    std::vector<nlohmann::ordered_json> AnalyticsEvents(std::string_view name);
    std::vector<nlohmann::ordered_json> AnalyticsCalls();
    // The log file's lines that contain part.
    std::vector<std::string> LogLines(std::string_view part);

    std::unique_ptr<Kivo::Systems::Ostrel::OstrelAnalytics> analytics;
    std::unique_ptr<Kivo::Systems::Ostrel::OstrelUserData> userData;
};

}  // namespace GameTests
