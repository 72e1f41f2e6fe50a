// The device's local-notifications package: channels, scheduling by id, cancelling, showing when
// the device's clock comes to a fire time, the permission and its prompt, and what the device
// keeps and records in "android/notifications.json" and ".jsonl".

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "platform/android/notifications/NotificationCenter.h"
#include "platform/app/DeviceScript.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

using nlohmann::json;
using Platform::DateTime;
using namespace Platform::Notifications;

// Runs the notification center against a clock that the frames move forward. Each test starts with
// channel "c" registered and with heard collecting the ids the running app is told about, which
// can differ from what the device displays.
class NotificationCenterTest : public Testing::PlatformTest {
protected:
    // Reads the permission field when the options are built, so a test can set the field and call
    // RestartEngine to get a device in another state.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device.notificationPermission = permission;
        return options;
    }
    void SetUp() override {
        PlatformTest::SetUp();
        // The callback captures this and appends to heard. A test that wants to listen after
        // RestartEngine subscribes again.
        received = NotificationCenter::NotificationReceived.Add(
            [this](const DeliveredNotification& notification) { heard.push_back(notification.id); });
        // Send throws for a channel that is not registered, so this has to come before a test
        // sends anything. It also puts "channel" first in the calls file.
        NotificationCenter::RegisterChannel(Channel());
    }
    // The channel the notifications go to.
    static NotificationChannel Channel() {
        NotificationChannel channel;
        channel.id = "c";
        channel.name = "Channel";
        return channel;
    }
    // A notification firing that many seconds from now.
    static LocalNotification In(double seconds, std::optional<int> repeatDays = std::nullopt) {
        LocalNotification notification;
        notification.title = "Title";
        notification.text = "Text";
        notification.intentData = "reason";
        const std::int64_t now = DateTime::Now().Ticks();
        // Seconds become ticks and any fraction of a tick is cut off. The base is the local clock,
        // hence the Local kind.
        notification.fireTime = DateTime(now + static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond),
                                         Platform::DateTimeKind::Local);
        notification.repeatDays = repeatDays;
        return notification;
    }
    static std::vector<int> Ids(const std::vector<DeliveredNotification>& notifications) {
        std::vector<int> ids;
        for (const auto& notification : notifications) ids.push_back(notification.id);
        return ids;
    }
    // Returns just the "call" name from each JSON line, in the order written, so tests can compare
    // sequences without their arguments.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        std::ifstream in(NotificationCenter::CallsFilePath());
        for (std::string line; std::getline(in, line);) calls.push_back(json::parse(line)["call"]);
        return calls;
    }
    // The line is stamped 0 and applied at 0, so it is due at once. A failed ASSERT leaves this
    // helper but not the test that called it.
    void Script(const std::string& line) {
        Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 " + line + "\n", "test");
        ASSERT_TRUE(script.ApplyDue(Engine(), 0));
    }

    std::string permission = "never-asked";
    std::vector<int> heard;
    Platform::SubscriptionToken received;
};

TEST_F(NotificationCenterTest, ANotificationShowsWhenTheClockReachesItAndTheRunningAppHearsIt) {
    NotificationCenter::Send(In(60), "c", 7);
    NotificationCenter::Send(In(120), "c", 8);
    RunFrames(1);
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), (std::vector<int>{7, 8}));
    // One frame of 61 seconds passes the fire time at 60 but not the one at 120, so 7 is shown and
    // 8 stays scheduled.
    RunFrames(1, 61);
    EXPECT_EQ(Ids(NotificationCenter::Displayed()), std::vector<int>{7});
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), std::vector<int>{8});
    EXPECT_EQ(heard, std::vector<int>{7});
    // A paused app is not told; the notification still shows.
    Engine().SetPause(true);
    // 61 + 60 seconds is past 120, so 8 is displayed, while heard still holds just 7.
    RunFrames(1, 60);
    EXPECT_EQ(Ids(NotificationCenter::Displayed()), (std::vector<int>{7, 8}));
    EXPECT_EQ(heard, std::vector<int>{7});
}

TEST_F(NotificationCenterTest, ARepeatingNotificationComesBackItsDaysLater) {
    NotificationCenter::Send(In(10, 2), "c", 3);
    RunFrames(1, 11);
    ASSERT_EQ(NotificationCenter::Scheduled().size(), 1u);
    const std::int64_t next = NotificationCenter::Scheduled()[0].notification.fireTime.Ticks();
    // The repeat is set from the fire time: due at 10 seconds, it moves to 10 + 172800. With the
    // clock at about 11 that leaves 172799 seconds, and the tolerance of one second absorbs the
    // frame timing.
    EXPECT_NEAR(static_cast<double>(next - DateTime::Now().Ticks()) / DateTime::TicksPerSecond, 2 * 86400 - 1, 1);
    EXPECT_EQ(heard, std::vector<int>{3});
}

TEST_F(NotificationCenterTest, SendingReplacesTheSameIdAndCancellingTakesItOff) {
    NotificationCenter::Send(In(60), "c", 1);
    // Reuses id 1, which must leave a single entry for it instead of two.
    NotificationCenter::Send(In(90), "c", 1);
    NotificationCenter::Send(In(90), "c", 2);
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), (std::vector<int>{1, 2}));
    NotificationCenter::CancelScheduled(1);
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), std::vector<int>{2});
    NotificationCenter::CancelAllScheduled();
    EXPECT_TRUE(NotificationCenter::Scheduled().empty());
    EXPECT_THROW(NotificationCenter::Send(In(60), "unknown", 4), Platform::ArgumentException);
    // The first entry comes from SetUp. Three sends are listed although four were tried, because
    // the one to the unknown channel threw and left no record.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"channel", "send", "send", "send", "cancel", "cancel_all_scheduled"}));
}

TEST_F(NotificationCenterTest, TheDeviceKeepsItsNotificationsAcrossARestart) {
    NotificationCenter::Send(In(3600), "c", 5);
    RestartEngine();
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), std::vector<int>{5});
    // The test does not register the channel a second time, so the one found here was kept along
    // with the notification.
    EXPECT_EQ(NotificationCenter::Channels().size(), 1u);
    EXPECT_EQ(NotificationCenter::Scheduled()[0].notification.intentData, "reason");
}

TEST_F(NotificationCenterTest, AnUnreadableFileLeavesTheDeviceWithNone) {
    NotificationCenter::Send(In(3600), "c", 5);
    RestartEngine();
    // The file is spoiled between the restart and the first query, so that query meets the broken
    // text and has to answer with nothing instead of throwing.
    std::ofstream(NotificationCenter::StateFilePath(), std::ios::trunc) << "{not json";
    EXPECT_TRUE(NotificationCenter::Scheduled().empty());
    // The channel was lost with the rest of the state. Without registering it again, the Send
    // below would throw.
    NotificationCenter::RegisterChannel(Channel());
    NotificationCenter::Send(In(60), "c", 6);
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), std::vector<int>{6});
}

TEST_F(NotificationCenterTest, OpeningAShownNotificationMakesItTheAppsIntentAndTellsTheApp) {
    NotificationCenter::Send(In(1), "c", 9);
    RunFrames(1, 2);
    // Showing the notification already added 9 to heard; clearing it makes the next 9 prove that
    // opening tells the app as well.
    heard.clear();
    Script("notification open 9");
    EXPECT_EQ(heard, std::vector<int>{9});
    ASSERT_TRUE(NotificationCenter::LastNotificationIntent());
    EXPECT_EQ(NotificationCenter::LastNotificationIntent()->notification.intentData, "reason");
    EXPECT_TRUE(NotificationCenter::Displayed().empty());
    // Opening took the notification off the display, so a second open finds nothing. The line
    // itself is well formed and fails when applied, not when parsed.
    Platform::DeviceScript again = Platform::DeviceScript::Parse("at 0 notification open 9\n", "test");
    EXPECT_THROW(again.ApplyDue(Engine(), 0), Platform::DeviceScriptError) << "no longer shown";
}

TEST_F(NotificationCenterTest, WhatCameDueWhileTheAppWasNotRunningIsShownAtItsStartAndTheLatestOpens) {
    // Fire times of 60 and 120 seconds fall inside the 600 second gap below, and 7200 falls after
    // it.
    NotificationCenter::Send(In(60), "c", 1);
    NotificationCenter::Send(In(120), "c", 2);
    NotificationCenter::Send(In(7200), "c", 3);
    Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 notification open latest\n", "test");
    EXPECT_THROW(script.ApplyDue(Engine(), 0), Platform::DeviceScriptError) << "none is shown yet";
    // The app ends; the device's clock goes on past the first two before it starts again.
    const std::int64_t later = DateTime::UtcNow().Ticks() + 600 * DateTime::TicksPerSecond;
    RestartEngine();
    // The clock is moved before the first query after the restart, so 1 and 2 are already overdue
    // when the center is asked about them.
    Platform::WallClock::SetManualStart(DateTime(later, Platform::DateTimeKind::Utc));
    received = NotificationCenter::NotificationReceived.Add(
        [this](const DeliveredNotification& notification) { heard.push_back(notification.id); });
    heard.clear();
    EXPECT_EQ(Ids(NotificationCenter::Displayed()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(NotificationCenter::Scheduled()), std::vector<int>{3});
    EXPECT_TRUE(heard.empty()) << "the app was not running when they came";
    Script("notification open latest");
    ASSERT_TRUE(NotificationCenter::LastNotificationIntent());
    // "latest" picks 2, due at 120 seconds, over 1, due at 60. Opening removes just that one, so 1
    // stays displayed.
    EXPECT_EQ(NotificationCenter::LastNotificationIntent()->id, 2);
    EXPECT_EQ(Ids(NotificationCenter::Displayed()), std::vector<int>{1});
    EXPECT_EQ(heard, std::vector<int>{2}) << "the one opened";
}

// Adds nothing to the fixture; it groups the permission tests under their own name, starting from
// "never-asked".
class NotificationPermissionTest : public NotificationCenterTest {};

TEST_F(NotificationPermissionTest, EachStateOfTheDeviceAnswersARequestAsItShould) {
    struct Case {
        const char* state;
        PermissionStatus status;
        bool prompts;
    };
    // A prompt is expected from two states, "denied" and "never-asked", where the request stays
    // pending. The other three answer at once with the status they already have.
    const Case cases[] = {
        {"allowed", PermissionStatus::Allowed, false},
        {"denied", PermissionStatus::Denied, true},
        {"denied-forever", PermissionStatus::DeniedDontAskAgain, false},
        {"blocked", PermissionStatus::NotificationsBlockedForApp, false},
        {"never-asked", PermissionStatus::NotRequested, true},
    };
    for (const Case& c : cases) {
        permission = c.state;
        RestartEngine();
        EXPECT_EQ(NotificationCenter::PermissionToPost(), c.status) << c.state;
        const auto request = NotificationCenter::RequestPermission();
        EXPECT_EQ(request->Status(), c.prompts ? PermissionStatus::RequestPending : c.status) << c.state;
        // The device keeps its state in this file across restarts, so it is removed to let the
        // next case start from its own permission.
        std::filesystem::remove(NotificationCenter::StateFilePath());
    }
}

TEST_F(NotificationPermissionTest, ThePromptsAnswerIsKeptAndASecondDenialIsForGood) {
    auto request = NotificationCenter::RequestPermission();
    // The prompt is open and unanswered, so the device itself reports the pending state, not just
    // the request.
    EXPECT_EQ(NotificationCenter::PermissionToPost(), PermissionStatus::RequestPending);
    Script("notification permission deny");
    // The request object made earlier is updated by the answer, so a caller can hold it and watch
    // its status.
    EXPECT_EQ(request->Status(), PermissionStatus::Denied);
    // The options still say "never-asked", so a Denied after this can only come from what the
    // device kept.
    RestartEngine();
    EXPECT_EQ(NotificationCenter::PermissionToPost(), PermissionStatus::Denied) << "kept by the device";
    request = NotificationCenter::RequestPermission();
    Script("notification permission deny");
    // The first denial allows another prompt and the second does not: the request below is
    // answered immediately, with no script line needed.
    EXPECT_EQ(request->Status(), PermissionStatus::DeniedDontAskAgain);
    EXPECT_EQ(NotificationCenter::RequestPermission()->Status(), PermissionStatus::DeniedDontAskAgain);
    // Allowed in the system settings.
    Script("notification permission allow");
    // An allow line works with no prompt open and overrides even the lasting denial.
    EXPECT_EQ(NotificationCenter::PermissionToPost(), PermissionStatus::Allowed);
}

}  // namespace
