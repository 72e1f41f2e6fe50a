// The purchase record beside the plain way of doing the same work, over a stored record of 1,000
// purchases of the last two months:
// - the first GetLastPurchases(TimeSpan) of a process (the record read, its old entries pruned and
//   the window collected) beside OstrelJson::Deserialize of the same text into the same entries;
//   the goal: within 1.2 times;
// - a later GetLastPurchases(TimeSpan) beside a loop over a plain vector of the same entries that
//   copies those of the window; the goal: within 2 times, and no allocation but the result's.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/iap/PurchaseData.h"
#include "sdk/iap/PurchaserPlaceholder.h"
#include "sdk/tools/OstrelJson.h"

namespace {

using Platform::DateTime;
using Velmo::Ostrel::IAP::BasePurchaserController;
using Velmo::Ostrel::IAP::PurchaseData;
using Velmo::Ostrel::IAP::PurchaserPlaceholder;

constexpr int Entries = 1000;
const Platform::TimeSpan Month(30 * DateTime::TicksPerDay);

std::string* recordText = nullptr;

std::string MakeRecord() {
    std::vector<PurchaseData> record;
    const std::int64_t now = DateTime::UtcNow().Ticks();
    const std::int64_t step = 60 * DateTime::TicksPerDay / Entries;
    for (int i = 0; i < Entries; ++i)
        record.push_back({i % 3 ? "com.spyglade.coins.small" : "com.spyglade.removeads", "GPA.3301-" + std::to_string(4000 + i),
                          i % 3 ? 1.99f : 4.99f, DateTime(now - i * step, Platform::DateTimeKind::Utc)});
    return Velmo::Ostrel::Tools::OstrelJson::Serialize(record);
}

void BM_FirstGetLastPurchases(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto purchaser = std::make_unique<PurchaserPlaceholder>();
        state.ResumeTiming();
        found = purchaser->GetLastPurchases(Month).size();
        state.PauseTiming();
        purchaser.reset();
        state.ResumeTiming();
    }
    if (found == 0) state.SkipWithError("no purchase in the window");
}

void BM_OstrelJsonDeserialize_SameText(benchmark::State& state) {
    for (auto _ : state) {
        auto record = Velmo::Ostrel::Tools::OstrelJson::Deserialize<std::vector<PurchaseData>>(*recordText);
        benchmark::DoNotOptimize(record.data());
    }
}

void BM_LaterGetLastPurchases(benchmark::State& state) {
    PurchaserPlaceholder purchaser;
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(purchaser.GetLastPurchases(Month)); });
}

void BM_PlainVectorLoop_SameEntries(benchmark::State& state) {
    const auto entries = Velmo::Ostrel::Tools::OstrelJson::Deserialize<std::vector<PurchaseData>>(*recordText);
    MeasureWithAllocations(state, [&] {
        const std::int64_t end = DateTime::UtcNow().Ticks();
        const std::int64_t start = end - Month.Ticks();
        std::vector<PurchaseData> found;
        for (const PurchaseData& entry : entries)
            if (entry.DateTime.Ticks() >= start && entry.DateTime.Ticks() <= end) found.push_back(entry);
        benchmark::DoNotOptimize(found.data());
    });
}

BENCHMARK(BM_FirstGetLastPurchases);
BENCHMARK(BM_OstrelJsonDeserialize_SameText);
BENCHMARK(BM_LaterGetLastPurchases);
BENCHMARK(BM_PlainVectorLoop_SameEntries);

}  // namespace

int main(int argc, char** argv) {
    BenchEngine engine("purchase_bench");
    std::string text = MakeRecord();
    recordText = &text;
    Platform::PlayerPrefs::SetString(BasePurchaserController::LAST_PURCHASE_KEY, text);
    return RatioReporter::Main(argc, argv,
                               {{"BM_FirstGetLastPurchases", "BM_OstrelJsonDeserialize_SameText"},
                                {"BM_LaterGetLastPurchases", "BM_PlainVectorLoop_SameEntries"}});
}
