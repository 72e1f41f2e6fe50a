// The SDK's local notifications beside what they stand on:
// - the notification id (the fixed 32-bit hash over UTF-16 units) of a 200-character title and
//   text, beside std::hash of the same bytes (the goal: at most 3 times);
// - 100 CreateSingleNotification calls (the id, the fire-time text, the run's id set, the
//   platform's notification), beside the same 100 notifications sent to the device's
//   notifications package alone.
// Each iteration of the second pair starts from a device and a run with nothing scheduled.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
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

// 100 characters of title and 100 of text, letters and a few accented ones (two UTF-8 bytes).
const std::string& TitleAndText() {
    static const std::string text = [] {
        std::string made;
        const std::string_view pieces[] = {"Your ", "daily ", "bonus ", "is ", "waiting: ", "café ", "time! "};
        for (std::size_t i = 0; Platform::Utf16::Length(made) < 200; ++i) made += pieces[i % std::size(pieces)];
        while (Platform::Utf16::Length(made) > 200) made.pop_back();
        return made;
    }();
    return text;
}

void BM_NotificationId(benchmark::State& state) {
    const std::string& text = TitleAndText();
    for (auto _ : state) benchmark::DoNotOptimize(NotificationManager::NotificationId(text));
}
BENCHMARK(BM_NotificationId);

void BM_StdHash(benchmark::State& state) {
    const std::string& text = TitleAndText();
    const std::hash<std::string_view> hash;
    for (auto _ : state) benchmark::DoNotOptimize(hash(text));
}
BENCHMARK(BM_StdHash);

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
                               {{"BM_NotificationId", "BM_StdHash"}, {"BM_CreateSingleNotification", "BM_PackageSendAlone"}});
}
