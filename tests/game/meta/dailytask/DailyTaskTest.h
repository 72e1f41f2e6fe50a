/*
 * Puts one daily-task event into a started game and gives tests short ways to arrange and read it.
 * SetUp starts the game before it touches the settings, then registers daily and sets the clock;
 * TearDown takes the event out again. Tests shape the stored record with Edit and Today, send
 * updates through driver, and look at the result through State() and Grants().
 */
#pragma once
// The daily tasks' tests share this: the game at its main menu with the shipped daily-task settings
// switched on from the first level, the clock at 2025-03-03 20:00 UTC, the daily tasks the only
// meta event.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/meta/dailytask/DailyTaskEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/dailytask/DailyTaskViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"

namespace DailyTaskTests {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::GameSessionEvent;
using ZuvodoRazidav::Main::GameSessionEventType;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::Meta::DailyTask::DailyTask;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEvent;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEventConfig;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskEventState;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskItem;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskSessionConfig;
using ZuvodoRazidav::Meta::DailyTask::DailyTaskType;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::DailyTask::DailyTaskRewardDisplayViewController;
using ZuvodoRazidav::UI::ViewControllers::DailyTask::DailyTaskViewController;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using Status = DailyTaskEvent::Status;

// 2025-03-03T23:59:59Z.
constexpr std::int64_t FirstDayEnd = 1741046399;
// In seconds, like the Unix timestamps it is added to. Unix time has no leap seconds, so
// FirstDayEnd + Day is exactly 23:59:59 UTC on the next date.
constexpr std::int64_t Day = 86400;

// Marks the bonus item as such whatever the caller passed, so a test that does not care about the
// bonus can simply give {}.
inline DailyTaskSessionConfig Set(std::vector<DailyTask> tasks, DailyTaskItem bonus) {
    bonus.IsBonusTask = true;
    return DailyTaskSessionConfig{std::move(tasks), std::move(bonus)};
}

class DailyTaskTest : public GameTests::SessionTest {
public:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        StartAnalytics();
        Config().IsDisabled_ = false;
        Config().RequiredLevel_ = 0;
        // Hands over the address of a fixture member, so the list must be emptied before the
        // fixture is destroyed, which TearDown does.
        MetaEventAdmin::SetMetaEventsForTests({&daily});
        SetClock(Platform::DateTime(2025, 3, 3, 20, 0, 0, 0, Platform::DateTimeKind::Utc));
    }
    void TearDown() override {
        // A static counter: coins granted in one test could otherwise leave a count behind for the
        // next.
        CoinCountView::PendingAnimationCount = 0;
        MetaEventAdmin::SetMetaEventsForTests({});
        SessionTest::TearDown();
    }
    // Returns the live settings object by reference, so a change takes effect at once. Being
    // static, it can be called from lambdas that capture nothing.
    static DailyTaskEventConfig& Config() { return *Game::Config()->DailyTaskEventConfig_; }
    static std::int64_t Now() { return TimeProvider::Now_UnixTimestampUtc(); }
    // The wall clock set to that instant; frames move it on from there.
    static void SetClock(const Platform::DateTime& utc) {
        // The manual start is not necessarily the time that is read back, since the frames already
        // run are added to it. The first call measures that difference and the second starts
        // earlier by the same amount. If 3 seconds have run, the clock first reads utc + 3 s;
        // starting at utc - 3 s makes it read exactly utc.
        Platform::WallClock::SetManualStart(utc);
        const std::int64_t drift = Platform::WallClock::UtcNowTicks() - utc.Ticks();
        Platform::WallClock::SetManualStart(Platform::DateTime(utc.Ticks() - drift, Platform::DateTimeKind::Utc));
    }
    const DailyTaskEventState& State() { return Data().DailyTaskEventState.Value(); }
    void Edit(const std::function<void(DailyTaskEventState&)>& edit) { Data().DailyTaskEventState.Edit(edit); }
    // Today's day running on the first set, as the first roll-over leaves it.
    void Today() {
        // Changes the end time only. Counters, claims and the session index stay as they are, so
        // it can also bring back a day that a test has already ended.
        Edit([](DailyTaskEventState& state) { state.EndUnixTimestamp = FirstDayEnd; });
    }
    // The reasons and task indices of the currency changes, in order.
    std::vector<std::string> Grants() {
        std::vector<std::string> grants;
        for (const auto& event : AnalyticsEvents("game_currency_change")) {
            const auto& p = event["parameters"];
            // Currency changes that do not come from a daily task carry no task index and are
            // skipped.
            if (!p.contains("task_index")) continue;
            // Gives lines such as "daily_task_claim 0 s0 20". The task index is read as a string
            // because the bonus logs a word there. The list covers the whole test so far, so
            // callers that repeat a step must compare from the earlier size.
            grants.push_back(p["reason"].get<std::string>() + " " + p["task_index"].get<std::string>() + " s" +
                             std::to_string(p["session_index"].get<int>()) + " " + std::to_string(p["value"].get<int>()));
        }
        return grants;
    }

    // Declared before driver, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    DailyTaskEvent daily;
    GameTests::MetaEventDriver driver{daily};
};

}  // namespace DailyTaskTests
