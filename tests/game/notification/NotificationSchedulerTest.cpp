// The two-week supply of reminder notifications: scheduled at a focus loss once the last batch
// has run out, at 10:00 and 19:00 local time with rotating texts, a slot already past moving a day.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/main/Game.h"
#include "game/notification/NotificationScheduler.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "platform/loop/WallClock.h"

namespace {

using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::Localization::LocalizationConfig;
using Platform::DateTime;
using ZuvodoRazidav::Notification::NotificationScheduler;

class NotificationSchedulerTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler().OnAppStart();
        // The stored language must exist before localization is initialized with it, and
        // localization comes before the scheduler, whose texts are looked up there.
        selected = std::make_unique<LocalizationAdmin::LanguagePersistent>("selected_language");
        LocalizationAdmin::Initialize(std::make_shared<LocalizationConfig>(), *selected);
        NotificationScheduler::Initialize();
    }
    void TearDown() override {
        // Localization was initialized with the object behind selected, so it is reset before that
        // object is destroyed.
        LocalizationAdmin::ResetForTests();
        selected.reset();
        StoredValuesTest::TearDown();
    }
    // The texts after "Notification scheduled: " of the lines logged so far.
    std::vector<std::string> Scheduled() {
        std::vector<std::string> texts;
        // The offset 24 is the length of the searched prefix; using find allows for other text
        // before it. Lines add up over the whole test, so counts after a second batch include the
        // first.
        for (const std::string& line : LogLines("Notification scheduled: "))
            texts.push_back(line.substr(line.find("Notification scheduled: ") + 24));
        return texts;
    }
    // Returns the focus so that the next LoseFocus is a real change, and runs a frame for the game
    // to take it in.
    void FocusBack() {
        Engine().SetFocus(true);
        RunFrames(1);
    }
    std::string StoredUntil() { return Data().NotificationsSetUntilDate.Value().ToString("yyyy-MM-dd HH:mm"); }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *ZuvodoRazidav::Main::Game::PersistentDataHandler(); }

    std::unique_ptr<LocalizationAdmin::LanguagePersistent> selected;
};

TEST_F(NotificationSchedulerTest, FirstFocusLossSchedulesFifteenDaysAndAPastMorningMovesADay) {
    GameTests::ScopedTimeZone zone("UTC0");
    // 12:00: today's morning slot has passed, so it goes to tomorrow beside tomorrow's own.
    LoseFocus();
    const std::vector<std::string> scheduled = Scheduled();
    // Two slots a day for days 0 to 14 make 30. Entry 2n is the morning of day n and entry 2n+1
    // its evening, so entry 10 is the morning of day 5. A slot that moves keeps its place and its
    // text, which is why entries 0 and 2 share one time.
    ASSERT_EQ(scheduled.size(), 30u);
    EXPECT_EQ(scheduled[0], "Where's the piggy? | A little pig is hiding in today's scene. Can you spot it? at 2026-03-11 10:00");
    EXPECT_EQ(scheduled[1], "Let's keep going! | Your next level is ready. at 2026-03-10 19:00");
    EXPECT_EQ(scheduled[2], "Lemon hunt | Somebody lost a lemon. Come and find it! at 2026-03-11 10:00");
    EXPECT_EQ(scheduled[3], "Feeling lucky? | Try your luck on the next level tonight. at 2026-03-11 19:00");
    EXPECT_THAT(scheduled[10], testing::StartsWith("Where's the piggy? | ")) << "day 5 repeats day 0's texts";
    EXPECT_THAT(scheduled[10], testing::EndsWith(" at 2026-03-15 10:00"));
    EXPECT_EQ(scheduled[29], "A lost bag | Someone left a bag behind. What's inside? at 2026-03-24 19:00");
    // The stored value is midnight at the start of the last day, not the time of the last
    // reminder.
    EXPECT_EQ(StoredUntil(), "2026-03-24 00:00");

    FocusBack();
    LoseFocus();
    EXPECT_EQ(Scheduled().size(), 30u) << "nothing more before the stored date has passed";
}

TEST_F(NotificationSchedulerTest, BothOfTodaysSlotsMoveLateInTheLocalEvening) {
    // In this notation the sign is reversed: -10 means ten hours ahead of UTC, which turns 12:00
    // into 22:00.
    GameTests::ScopedTimeZone zone("XYZ-10");  // 22:00 local
    LoseFocus();
    const std::vector<std::string> scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 30u);
    EXPECT_THAT(scheduled[0], testing::EndsWith(" at 2026-03-11 10:00"));
    EXPECT_THAT(scheduled[1], testing::EndsWith(" at 2026-03-11 19:00"));
    // Day 1 keeps its own morning slot, so it now falls together with the one moved from day 0.
    EXPECT_THAT(scheduled[2], testing::EndsWith(" at 2026-03-11 10:00"));
    EXPECT_EQ(StoredUntil(), "2026-03-24 00:00");
}

TEST_F(NotificationSchedulerTest, ANewBatchStartsOnTheLastDayOfTheOldOneAndAFocusGainDoesNothing) {
    GameTests::ScopedTimeZone zone("UTC0");
    Engine().SetFocus(true);
    RunFrames(1);
    EXPECT_TRUE(Scheduled().empty());
    LoseFocus();
    FocusBack();
    // Day 13 at noon is still twelve hours short of the stored midnight, so this focus loss adds
    // nothing.
    Platform::WallClock::JumpForward(13 * 86400.0);  // 2026-03-23 12:00
    LoseFocus();
    EXPECT_EQ(Scheduled().size(), 30u);
    FocusBack();
    Platform::WallClock::JumpForward(86400.0);  // 2026-03-24 12:00, past the stored midnight
    LoseFocus();
    const std::vector<std::string> scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 60u);
    // Entries 30 and up belong to the second batch, so 31 is its first evening. It falls on the
    // old batch's last day, at the same time as entry 29.
    EXPECT_THAT(scheduled[31], testing::EndsWith(" at 2026-03-24 19:00"));
    EXPECT_EQ(StoredUntil(), "2026-04-07 00:00");
}

}  // namespace
