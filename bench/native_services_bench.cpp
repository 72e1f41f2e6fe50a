// The SDK's local notifications beside what they stand on:
// - the notification id (the fixed 32-bit hash over UTF-16 units) of a 200-character title and
//   text, beside std::hash of the same bytes (the goal: at most 3 times), for a text with a few
//   accented letters and for plain ASCII;
// - 100 CreateSingleNotification calls (the id, the fire-time text, the run's id set, the
//   platform's notification), beside the same 100 notifications sent to the device's
//   notifications package alone.
// Each iteration of the second pair starts from a device and a run with nothing scheduled.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/notifications/NotificationCenter.h"
#include "platform/app/Debug.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Utf16.h"
#include "sdk/core/tools/NotificationManager.h"
#include "sdk/core/tools/NotificationManagerAndroid.h"
#include "sdk/gamedata/RemoteConfigManager.h"

#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Platform::DateTime;
using Platform::Notifications::NotificationCenter;
using Velmo::Ostrel::Tools::NotificationManager;
using Velmo::Ostrel::Tools::NotificationManagerAndroid;

constexpr int Notifications = 100;

// 200 characters of title and text made of the pieces.
std::string TitleAndText(std::initializer_list<std::string_view> pieces) {
    std::string made;
    for (std::size_t i = 0; Platform::Utf16::Length(made) < 200; ++i) made += *(pieces.begin() + i % pieces.size());
    while (Platform::Utf16::Length(made) > 200) made.pop_back();
    return made;
}
// Letters and a few accented ones (two UTF-8 bytes each).
const std::string& AccentedText() {
    static const std::string text = TitleAndText({"Your ", "daily ", "bonus ", "is ", "waiting: ", "café ", "time! "});
    return text;
}
const std::string& AsciiText() {
    static const std::string text = TitleAndText({"Your ", "daily ", "bonus ", "is ", "waiting: ", "come ", "back! "});
    return text;
}

void BM_NotificationId(benchmark::State& state, const std::string& (*text)()) {
    for (auto _ : state) benchmark::DoNotOptimize(NotificationManager::NotificationId(text()));
}
BENCHMARK_CAPTURE(BM_NotificationId, accented, &AccentedText);
BENCHMARK_CAPTURE(BM_NotificationId, ascii, &AsciiText);

void BM_StdHash(benchmark::State& state, const std::string& (*text)()) {
    const std::hash<std::string_view> hash;
    for (auto _ : state) benchmark::DoNotOptimize(hash(text()));
}
BENCHMARK_CAPTURE(BM_StdHash, accented, &AccentedText);
BENCHMARK_CAPTURE(BM_StdHash, ascii, &AsciiText);

// The fire times of the 100 notifications: an hour from now and a minute apart.
std::vector<DateTime> FireTimes() {
    std::vector<DateTime> times;
    const std::int64_t start = DateTime::Now().Ticks() + 3600 * DateTime::TicksPerSecond;
    for (int i = 0; i < Notifications; ++i)
        times.emplace_back(start + i * 60 * DateTime::TicksPerSecond, Platform::DateTimeKind::Local);
    return times;
}

void StartFromNothing() {
    NotificationCenter::CancelAllScheduled();
    NotificationManager::Instance().NotificationSet.clear();
}

void BM_CreateSingleNotification(benchmark::State& state) {
    const std::vector<DateTime> times = FireTimes();
    for (auto _ : state) {
        state.PauseTiming();
        StartFromNothing();
        state.ResumeTiming();
        for (const DateTime& time : times)
            benchmark::DoNotOptimize(
                NotificationManager::CreateSingleNotification("Daily bonus", "Come back", time, "Regular Reason"));
    }
    if (NotificationCenter::Scheduled().size() != Notifications) state.SkipWithError("not every notification was scheduled");
}
BENCHMARK(BM_CreateSingleNotification);

void BM_PackageSendAlone(benchmark::State& state) {
    const std::vector<DateTime> times = FireTimes();
    std::vector<Platform::Notifications::LocalNotification> notifications;
    for (const DateTime& time : times) {
        Platform::Notifications::LocalNotification notification;
        notification.title = "Daily bonus";
        notification.text = "Come back";
        notification.smallIcon = NotificationManagerAndroid::SMALL_ICON;
        notification.largeIcon = NotificationManagerAndroid::LARGE_ICON;
        notification.fireTime = time;
        notification.intentData = "Regular Reason";
        notifications.push_back(std::move(notification));
    }
    for (auto _ : state) {
        state.PauseTiming();
        StartFromNothing();
        state.ResumeTiming();
        for (int i = 0; i < Notifications; ++i)
            NotificationCenter::Send(notifications[static_cast<std::size_t>(i)], NotificationManagerAndroid::CHANNEL_ID, i);
    }
}
BENCHMARK(BM_PackageSendAlone);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("native-services-bench", [](Platform::EngineOptions& options, const auto&) {
        options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    });
    engine.Engine().Start();
    Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
    NotificationManager::Init();
    if (!dynamic_cast<NotificationManagerAndroid*>(&NotificationManager::Instance())) {
        Platform::Debug::LogError("the notifications are not Android's");
        return 1;
    }
    return RatioReporter::Main(argc, argv,
                               {{"BM_NotificationId/accented", "BM_StdHash/accented"},
                                {"BM_NotificationId/ascii", "BM_StdHash/ascii"},
                                {"BM_CreateSingleNotification", "BM_PackageSendAlone"}});
}
