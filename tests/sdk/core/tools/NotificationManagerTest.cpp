// Local notifications through the SDK: ids, single and repeating notifications on the device's
// notifications package, the remote switch, the permission and its prompt, the intents that
// opened the app, and the big pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/android/notifications/NotificationCenter.h"
#include "platform/app/DeviceScript.h"
#include "platform/lang/DateTime.h"
#include "platform/render/Texture2D.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/tools/NotificationManager.h"
#include "sdk/core/tools/NotificationManagerAndroid.h"
#include "sdk/gamedata/AnalyticsTest.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::Notifications::NotificationCenter;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Tools::NotificationManager;
using Velmo::Ostrel::Tools::NotificationStatus;
using Velmo::Ostrel::Tools::Internal::Action;

// The expected ids are written out as numbers, so a change to the hash fails here even if it stays
// consistent with itself. Ids are signed, and negative ones are valid.
TEST(NotificationIdTest, TheHashIsTheFixedOneOverUtf16UnitsUpToTheFirstNul) {
    struct Case {
        const char* text;
        std::int32_t id;
    };
    // The third text has the shape a single notification hashes: title, text and fire time run
    // together. The accented letter and the surrogate pair appear at both even and odd unit
    // positions. Some literals are split after an escape, as in "\x80" "cd", because c and d are
    // hex digits and would otherwise be read as part of it.
    const Case cases[] = {
        {"", 371857150},
        {"Hello", -327378614},
        {"TitleText07/15/2025 19:00:00", 227400911},
        {"\xF0\x9F\x98\x80x", 1131360249},  // a character outside the first plane is two units
        {"abc", 1099313834},
        {"x\xC3\xA9yz", 1452843218},
        {"\xC3\xA9xyz", 426361720},
        {"a\xF0\x9F\x98\x80" "bc", -721127095},
        {"Your daily bonus: caf\xC3\xA9 time", 1092778167},  // ASCII runs of either parity around a letter
        {"ab\x80" "cd", 89712657},  // a byte that starts no character is one unit U+FFFD
        {"abc\xC3", 1854645417},     // so is a sequence cut short at the end
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationManager::NotificationId(c.text), c.id) << c.text;
    // The explicit length keeps the NUL and the b in the string; built from the bare literal it
    // would end at the NUL and prove nothing.
    EXPECT_EQ(NotificationManager::NotificationId(std::string("a\0b", 3)), NotificationManager::NotificationId("a"));
    // Seven bytes, but just three units before the NUL: a, b and é. The id is 134 above that of
    // "abc", the same distance as é (233) lies above c (99).
    EXPECT_EQ(NotificationManager::NotificationId(std::string("ab\xC3\xA9\0cd", 7)), 1099313968);
}

class NotificationManagerTest : public AnalyticsTest {
protected:
    // The permission is read when the options are built, so a fixture that wants another value
    // sets it in its constructor.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        options.device.notificationPermission = permission;
        return options;
    }
    // Notifications are not started here. Tests call Start themselves, so they can serve a remote
    // switch, script the device or try a call before Init.
    void SetUp() override {
        AnalyticsTest::SetUp();
        ShowInfo();
        AppPauseTracker::Init();
    }
    // Analytics starts before the notifications, whose start can already send events, such as the
    // one for an intent that opened the app.
    void Start() {
        StartAnalytics();
        NotificationManager::Init();
    }
    // Takes fractions and negative values: 1.0 / 60 is one minute ahead and -1.0 / 3600 is one
    // second ago. Each call reads the clock anew, so a test that needs the same moment twice keeps
    // the result.
    static DateTime InHours(double hours) {
        return DateTime(DateTime::Now().Ticks() + static_cast<std::int64_t>(hours * 3600 * DateTime::TicksPerSecond),
                        Platform::DateTimeKind::Local);
    }
    // Just the names of the calls, oldest first, which lets tests check the order in which the
    // device was asked for things.
    static std::vector<std::string> DeviceCalls() {
        std::vector<std::string> calls;
        std::ifstream in(NotificationCenter::CallsFilePath());
        for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line)["call"]);
        return calls;
    }
    // Wraps one instruction as due at time 0 and applies what is due at 0, so it takes effect at
    // once. A line that applies nothing fails the assertion.
    void Script(const std::string& line) {
        Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 " + line + "\n", "test");
        ASSERT_TRUE(script.ApplyDue(Engine(), 0));
    }

    std::string permission = "allowed";
};

TEST_F(NotificationManagerTest, AnEnabledStartRegistersTheChannelAfterCancellingEverythingBefore) {
    Start();
    // The order matters: cancelling comes first, so nothing left from an earlier run survives the
    // start.
    EXPECT_EQ(DeviceCalls(), (std::vector<std::string>{"cancel_all_displayed", "cancel_all_scheduled", "channel"}));
    ASSERT_EQ(NotificationCenter::Channels().size(), 1u);
    const auto channel = NotificationCenter::Channels()[0];
    EXPECT_EQ(channel.id, "velmo_channel");
    EXPECT_EQ(channel.name, "Velmo Notification");
    EXPECT_EQ(channel.description, "Channel For Velmo Games");
    EXPECT_EQ(channel.importance, Platform::Notifications::Importance::High);
    EXPECT_EQ(channel.vibrationPattern, (std::vector<std::int64_t>{0, 20, 20, 80}));
    EXPECT_EQ(Lines("NOTI"), std::vector<std::string>{"Permission status: Accepted"});
}

TEST_F(NotificationManagerTest, ASingleNotificationIsScheduledOncePerRunWithItsIconsAndPicture) {
    // Zero stands for a refused notification, here and for a fire time in the past.
    EXPECT_EQ(NotificationManager::CreateSingleNotification("T", "X", InHours(1), "Regular Reason"), 0) << "before Init";
    Start();
    // Kept in a variable because the fire time is part of the id. Asking InHours again could land
    // on the next second and give another notification.
    const DateTime fire = InHours(2);
    Platform::Texture2D picture(2, 2);
    const std::int32_t id = NotificationManager::CreateSingleNotification("T", "X", fire, "Regular Reason", &picture);
    // The time enters the id to the second, so the same texts at another second make a separate
    // notification.
    EXPECT_EQ(id, NotificationManager::NotificationId("TX" + fire.ToString("MM/dd/yyyy HH:mm:ss")));
    // The repeat has no picture, yet it returns the same id and leaves the scheduled notification
    // and its picture as they were.
    EXPECT_EQ(NotificationManager::CreateSingleNotification("T", "X", fire, "Regular Reason"), id);
    EXPECT_EQ(NotificationManager::CreateSingleNotification("T", "X", InHours(-1.0 / 3600), "Regular Reason"), 0)
        << "a second in the past";
    ASSERT_EQ(NotificationCenter::Scheduled().size(), 1u);
    const auto scheduled = NotificationCenter::Scheduled()[0];
    EXPECT_EQ(scheduled.id, id);
    EXPECT_EQ(scheduled.channel, "velmo_channel");
    EXPECT_EQ(scheduled.notification.smallIcon, "noti_small");
    EXPECT_EQ(scheduled.notification.largeIcon, "noti_large");
    EXPECT_EQ(scheduled.notification.intentData, "Regular Reason");
    EXPECT_EQ(scheduled.notification.bigPicture, (DataDir() / "n_img_0.png").string());
    const auto lines = Lines("NOTI");
    // One line for the permission, one for the scheduling and one for the repeat. The two refused
    // calls log nothing.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].rfind("Single notification is set (", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Single notification has already been set (", 0), 0u);
}

TEST_F(NotificationManagerTest, ARepeatingNotificationIsRescheduledByItsTextsAlone) {
    Start();
    const std::int32_t first = NotificationManager::CreateRepeatingNotification("T", "X", InHours(3), 2, "r");
    const std::int32_t second = NotificationManager::CreateRepeatingNotification("T", "X", InHours(5), 2, "r");
    // Without the fire time in the id, the second call meets the first one's id and moves it to
    // the new time instead of adding another.
    EXPECT_EQ(first, NotificationManager::NotificationId("TX"));
    EXPECT_EQ(second, first);
    // An interval of zero days is refused, and the log's last line below is still about X.
    EXPECT_EQ(NotificationManager::CreateRepeatingNotification("T", "Y", InHours(5), 0, "r"), 0);
    ASSERT_EQ(NotificationCenter::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationCenter::Scheduled()[0].notification.repeatDays, 2);
    const auto calls = DeviceCalls();
    // The old one is cancelled before the new one is sent. The calls made by the start come
    // earlier in the record, so only the tail is compared.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()), (std::vector<std::string>{"send", "cancel", "send"}));
    EXPECT_EQ(Lines("NOTI").back(), "Repeating notification is set (p2): X");
}

TEST_F(NotificationManagerTest, TheDeltaFormFiresTomorrowAtTheUsualStartMinuteShifted) {
    Start();
    NotificationManager::CreateRepeatingNotification("T", "X", 1, 30, "r");
    const int usual = Velmo::Ostrel::Core::SessionTracker::GetTotalAvgSessionStartMinute();
    // Counts minutes from today's midnight. With a usual start at minute 600, 600 + 30 + 1440 =
    // 2070 minutes, which is 10:30 tomorrow. The cast comes before the multiplications because
    // ticks do not fit in 32 bits.
    const std::int64_t expected =
        DateTime::Now().Date().Ticks() + static_cast<std::int64_t>(usual + 30 + 1440) * 60 * DateTime::TicksPerSecond;
    ASSERT_EQ(NotificationCenter::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationCenter::Scheduled()[0].notification.fireTime.Ticks(), expected);
}

TEST_F(NotificationManagerTest, CancellingAnIdNeverScheduledLogsNothingButCancelsOnTheDevice) {
    Start();
    const std::int32_t id = NotificationManager::CreateSingleNotification("T", "X", InHours(1), "r");
    NotificationManager::CancelNotification(id);
    // No notification has this id. The device is still asked to cancel it, but the last log line
    // below remains the one about the real id.
    NotificationManager::CancelNotification(12345);
    EXPECT_TRUE(NotificationCenter::Scheduled().empty());
    const auto calls = DeviceCalls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"cancel", "cancel"}));
    EXPECT_EQ(Lines("NOTI").back(), "Cancelled notification with unique id: " + std::to_string(id));
}

class DisabledNotificationsTest : public NotificationManagerTest, public testing::WithParamInterface<const char*> {};

TEST_P(DisabledNotificationsTest, TheRemoteSwitchClearsEverythingAndRefusesEveryNotification) {
    // Served before the start, which has to find the switch off. The channel is then never
    // registered, unlike in an enabled start.
    Serve("OST_notification", GetParam());
    Start();
    EXPECT_EQ(DeviceCalls(), (std::vector<std::string>{"cancel_all_displayed", "cancel_all_scheduled"}));
    EXPECT_EQ(NotificationManager::CreateSingleNotification("T", "X", InHours(1), "r"), 0);
    EXPECT_EQ(NotificationManager::CreateRepeatingNotification("T", "X", InHours(1), 1, "r"), 0);
}

// The switch counts as off when it is false, the number 0 or the word no, so all three forms are
// run.
INSTANTIATE_TEST_SUITE_P(Off, DisabledNotificationsTest,
                         testing::Values(R"({"enabled": false})", R"({"enabled": 0})", R"({"enabled": "no"})"));

TEST_F(NotificationManagerTest, ARemoteObjectWithoutTheSwitchKeepsNotificationsOn) {
    // The object exists but lacks the key, which must read as on, not as false.
    Serve("OST_notification", R"({"other": 1})");
    Start();
    EXPECT_TRUE(NotificationManager::Instance().Enabled);
    EXPECT_NE(NotificationManager::CreateSingleNotification("T", "X", InHours(1), "r"), 0);
}

TEST_F(NotificationManagerTest, AResumeTakesTheShownNotificationsAndEveryBigPictureAway) {
    Start();
    Platform::Texture2D picture(2, 2);
    // Pictures of the indexes 0 and 2: all of them go, and the next is written as index 0 again.
    ASSERT_TRUE(NotificationManager::Instance().WriteBigPicture(&picture));
    ASSERT_TRUE(NotificationManager::Instance().WriteBigPicture(&picture));
    ASSERT_TRUE(NotificationManager::Instance().WriteBigPicture(&picture));
    // Leaves a gap at index 1, so a clean-up that counts up and stops at the first missing file
    // would leave index 2 behind.
    std::filesystem::remove(DataDir() / "n_img_1.png");
    // Matches the prefix and the extension but has no number, so it must survive the clean-up.
    std::ofstream(DataDir() / "n_img_x.png") << "not a picture of ours";
    // True is the pause and false the resume; the files are checked after each to show which one
    // clears them.
    Velmo::Ostrel::Core::BaseHostManager::InvokeOnApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "n_img_2.png")) << "nothing goes at the pause";
    Velmo::Ostrel::Core::BaseHostManager::InvokeOnApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "n_img_0.png"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "n_img_2.png"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "n_img_x.png"));
    EXPECT_EQ(NotificationManager::Instance().GetBigPicturePath(), DataDir() / "n_img_0.png");
    // Just the shown notifications are cancelled on a resume, so those still scheduled stay.
    EXPECT_EQ(DeviceCalls().back(), "cancel_all_displayed");
}

class NotificationPermissionTest : public NotificationManagerTest {
protected:
    // Set in the constructor, before the engine options are built from it.
    NotificationPermissionTest() { permission = "never-asked"; }

    // Notes the name with the status, so one list shows both who was told and in what order.
    Velmo::Ostrel::Tools::Internal::Listener<NotificationStatus> Noting(const char* name) {
        return {name, [this, name](NotificationStatus status) {
                    heard.push_back(std::string(name) + " " + Velmo::Ostrel::Tools::NotificationStatusName(status));
                }};
    }

    std::vector<std::string> heard;
};

class NotificationPromptTest : public NotificationPermissionTest, public testing::WithParamInterface<bool> {};

TEST_P(NotificationPromptTest, ThePromptHoldsThePauseUntilItsAnswerReachesTheCallbackAndTheListeners) {
    const bool allow = GetParam();
    Start();
    NotificationManager::AddPermissionListener(Noting("listener"));
    NotificationManager::RequestPermission(Noting("callback"), false);
    // Several frames pass without an answer: the pause must hold and nobody may be told yet.
    RunFrames(3);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::NotificationConsent);
    EXPECT_TRUE(heard.empty());
    Script(std::string("notification permission ") + (allow ? "allow" : "deny"));
    RunFrames(2);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None);
    const std::string status = allow ? "Accepted" : "Declined";
    // The callback of the request is told before the general listeners.
    EXPECT_EQ(heard, (std::vector<std::string>{"callback " + status, "listener " + status}));
    // Two events per prompt: status 0 comes first, then 1 for an allowed or -1 for a denied
    // answer.
    EXPECT_EQ(Events("notification_status"),
              (std::vector<json>{json::parse(R"({"status": 0})"), json{{"status", allow ? 1 : -1}}}));
}

INSTANTIATE_TEST_SUITE_P(Answers, NotificationPromptTest, testing::Bool());

TEST_F(NotificationPermissionTest, AcceptedRunsNothingAndDeclinedOpensTheSettingsWhenAsked) {
    Start();
    NotificationManager::RequestPermission(Noting("callback"), true);
    Script("notification permission deny");
    RunFrames(2);
    // Drops the answer to the first request, so the empty list below speaks for the second one
    // alone.
    heard.clear();
    NotificationManager::RequestPermission(Noting("callback"), true);
    RunFrames(2);
    // With the permission already declined, no new answer can come. The request opens the settings
    // and reports -2, and the callback is not run.
    EXPECT_EQ(Events("notification_status").back(), json::parse(R"({"status": -2})"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Platform::ActivityStarts::Started().size(), 1u) << "the app's settings page";
    Script("notification permission allow");
    // Taken just before the last request, so an equal count afterwards shows that an accepted
    // permission sends no event.
    const std::size_t sent = Events("notification_status").size();
    NotificationManager::RequestPermission(Noting("callback"), true);
    RunFrames(2);
    EXPECT_EQ(Events("notification_status").size(), sent);
    EXPECT_TRUE(heard.empty());
}

class ReceivedNotificationTest : public NotificationManagerTest {};

TEST_F(ReceivedNotificationTest, TheNotificationThatOpenedTheAppReachesAListenerAddedWithin120Seconds) {
    // Shown in an earlier run and opened by the player: this run starts from it.
    Platform::Notifications::NotificationChannel channel;
    channel.id = "velmo_channel";
    channel.name = "Velmo Notification";
    // The channel is registered by hand because the SDK, which normally does it, has not started
    // yet.
    NotificationCenter::RegisterChannel(channel);
    Platform::Notifications::LocalNotification notification;
    notification.intentData = "Regular Reason";
    // An hour in the past, so a single frame is enough for it to be shown and then opened.
    notification.fireTime = InHours(-1);
    NotificationCenter::Send(notification, "velmo_channel", 42);
    RunFrames(1);
    // Opened before Start, so the intent is already waiting when the SDK initializes.
    ASSERT_TRUE(NotificationCenter::Open(42));
    Start();
    EXPECT_EQ(Events("notification_succeeded"), std::vector<json>{json::parse(R"({"intent": "Regular Reason"})")});
    // The listeners add 1, 10 and 100, so the sum tells which of them ran.
    int ran = 0;
    NotificationManager::AddIntentListener("Regular Reason", Action("first", [&] { ++ran; }));
    EXPECT_EQ(ran, 1) << "at once: the intent opened the app a moment ago";
    NotificationManager::AddIntentListener("Regular Reason", Action("second", [&] { ran += 10; }), false);
    EXPECT_EQ(ran, 11);
    // The second argument moves the clock: one frame of 121 seconds, just past the window, and
    // then an ordinary frame before the check.
    RunFrames(1, 121);
    RunFrames(1);
    NotificationManager::AddIntentListener("Regular Reason", Action("late", [&] { ran += 100; }), false);
    EXPECT_EQ(ran, 11) << "after 120 seconds the intent is forgotten";
    NotificationManager::OnNotificationReceived("Regular Reason");
    // 11 from before plus 1 + 10 + 100 from this arrival makes 122. Neither an early run nor a
    // missed one costs a listener its place.
    EXPECT_EQ(ran, 122) << "all three kept: the first two and the late one";
}

TEST_F(ReceivedNotificationTest, ASecondArrivalWithinTheWindowKeepsTheIntentForItsOwn120Seconds) {
    Start();
    NotificationManager::OnNotificationReceived("r");
    RunFrames(1, 100);
    // Arrives at 100 seconds, so its window runs to 220. The listener is added at about 130, after
    // the first window ended at 120, and the end of that first window must not clear the intent.
    NotificationManager::OnNotificationReceived("r");
    RunFrames(1, 30);
    RunFrames(1);
    int ran = 0;
    NotificationManager::AddIntentListener("r", Action("late", [&] { ++ran; }));
    // Two arrivals of the same intent reach a late listener once.
    EXPECT_EQ(ran, 1);
}

TEST_F(ReceivedNotificationTest, ANotificationShownWhileTheAppRunsIsReportedAndListenersCanGo) {
    Start();
    int ran = 0;
    // Kept in a variable because the same action is needed again to remove it.
    const Action listener("listener", [&] { ++ran; });
    NotificationManager::AddIntentListener("r", listener);
    // Due in one minute, and the single frame of 61 seconds below carries the clock past it.
    NotificationManager::CreateSingleNotification("T", "X", InHours(1.0 / 60), "r");
    RunFrames(1, 61);
    EXPECT_EQ(ran, 1);
    // Being shown while the app runs is logged as a response and reaches the listeners, without
    // anyone opening it.
    EXPECT_EQ(Lines("NOTI").back(), "User responded to notification: r");
    NotificationManager::RemoveIntentListener("r", listener);
    // Removing from an intent that has no listeners must do nothing.
    NotificationManager::RemoveIntentListener("unknown", listener);
    NotificationManager::OnNotificationReceived("r");
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace SdkTests
