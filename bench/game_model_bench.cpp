// The cost of one tap on a level's stored record (the whole record with 100 collected ids encoded
// and written through) beside one raw preferences write of the same bytes; and the tracker's
// level-end event with 10 collection-time parts and click summary with 500 positions beside the
// same parameter lists built by hand, with their allocations per event, also after 1,000 events.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "game/analytics/Tracker.h"
#include "game/ingame/data/LevelData.h"
#include "game/main/Game.h"
#include "game/persistentdata/KivoSaveDataExtensions.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAnalytics.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using namespace ZuvodoRazidav;
using Analytics::Tracker;
using InGame::Data::LevelItemData;
using InGame::Data::SimpleGuid;
using EventParam = Tracker::EventParam;
using Record = std::shared_ptr<PersistentData::LevelSaveDataV2>;

// Takes every call and keeps nothing, so the figures are the game's side alone.
class NullAnalytics : public Kivo::Systems::Ostrel::Interfaces::IOstrelAnalytics {
public:
    void LogEvent(const std::string&, const std::vector<EventParam>& parameters) override { Touch(parameters); }
    void LogLevelStartEvent(const std::string&, int, const std::vector<EventParam>& extra) override { Touch(extra); }
    void LogLevelEndEvent(const std::string&, int, bool, float, const std::vector<EventParam>& extra) override {
        Touch(extra);
    }
    void LogGameCurrencyChangeEvent(const std::string&, const std::string&, int, int, const std::string&,
                                    const std::vector<EventParam>& extra) override {
        Touch(extra);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void CrashlyticsLog(const std::string&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void LogException(std::exception_ptr) override {}

private:
    // Handing the data pointer to DoNotOptimize makes the list observable, so the optimizer cannot
    // drop the building of it. Nothing is read through the pointer: the cost is the same for any
    // length, and an empty list is fine.
    static void Touch(const std::vector<EventParam>& parameters) { benchmark::DoNotOptimize(parameters.data()); }
};

// One fixture serves every benchmark here. Members are built in declaration order and destroyed in
// reverse, so the engine comes up before the level data and goes down after it.
struct World {
    BenchEngine bench{"spyglade-game-model-bench"};
    NullAnalytics analytics;
    std::shared_ptr<InGame::Data::LevelData> level;
    std::shared_ptr<InGame::Data::ItemData> item = std::make_shared<InGame::Data::ItemData>("Shell", InGame::Data::ItemData::Fields{});
    std::string collectionTimes;
    std::string positions;

    World() {
        Kivo::RegisterEntryPoints();
        bench.Engine().Start();
        Main::Game::SetPersistentDataHandler(std::make_shared<PersistentData::PersistentDataHandler>());
        // The tracker is given the address of a member, so the World must neither move nor end
        // while events are sent. The static in Get() ensures both.
        Tracker::Initialize(&analytics, nullptr);
        InGame::Data::LevelData::Fields fields;
        fields.Id = "Level_05";
        level = std::make_shared<InGame::Data::LevelData>("level05", std::move(fields));
        // 60 items' times: about 10 parts of at most 99 characters.
        collectionTimes = "{";
        // A comma goes before every entry but the first, giving {"10000000":0,"10000001":7, and so
        // on up to "10000059":413}, 884 characters in all.
        for (int i = 0; i < 60; ++i) collectionTimes += (i ? ",\"" : "\"") + std::to_string(10000000 + i) + "\":" + std::to_string(i * 7);
        collectionTimes += "}";
        // With 500 entries neither modulo wraps: the first number runs from 100 to 599 and the
        // second from 200 to 699. Each pair is therefore 7 characters, and with 499 separators the
        // string is 3,999 long.
        for (int i = 0; i < 500; ++i) positions += (i ? "|" : "") + std::to_string(100 + i % 800) + "," + std::to_string(200 + i % 900);
    }

    // Built on the first call and shared from then on, whichever benchmark a filter picks.
    // Benchmarks call this before their measured part, so the engine's start is not in their
    // figures.
    static World& Get() {
        static World world;
        return world;
    }

    // Makes a fresh record on every call, holding ids 0 to ids - 1 in that order, so a caller may
    // change its record without touching another's. Zero gives an empty record.
    Record RecordWith(int ids) {
        auto record = std::make_shared<PersistentData::LevelSaveDataV2>("level05", "level05_v1");
        for (int i = 0; i < ids; ++i) record->Add(Placement(i));
        return record;
    }

    // The id goes into the first two bytes, low byte first: 99 gives 99, 0 and 300 gives 44, 1.
    // Ids from 0 to 65535 thus stay distinct, and the same id gives the same guid each time. The
    // fixed last byte keeps id 0 from being sixteen zeros.
    LevelItemData Placement(int id) const {
        std::array<std::uint8_t, 16> bytes{};
        bytes[0] = static_cast<std::uint8_t>(id);
        bytes[1] = static_cast<std::uint8_t>(id >> 8);
        bytes[15] = 0x5A;
        return LevelItemData(item, {}, 0, false, SimpleGuid(bytes), {}, false, 0, {1, 1}, nullptr);
    }
};

void BM_CollectItemPersistent(benchmark::State& state) {
    // Must come before the handler is used below, since the World's constructor installs it.
    World& world = World::Get();
    auto& stored = Main::Game::PersistentDataHandler()->CurrentLevelSave;
    stored.SetValue(world.RecordWith(99));
    const LevelItemData tap = world.Placement(99);
    MeasureWithAllocations(state, [&] {
        PersistentData::KivoSaveDataExtensions::CollectItemPersistent(stored, tap);  // 100 ids, written through
        // Takes the tapped id off again, index 99 being the hundredth, so each iteration goes from
        // 99 ids to 100. Without it the next tap would be of an id already in the record. The
        // removal is part of the measured time.
        stored.Value()->RemoveAt(99);
    });
}

void BM_EncodeRecord(benchmark::State& state) {
    World& world = World::Get();
    const Record record = world.RecordWith(100);
    // Fetched once, outside the measured lambda, so only the encoding itself is counted.
    const auto encode = Kivo::Core::Tools::PersistentData::SerializationUtility<Record>::GetSerializer();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(encode(record)); });
}

void BM_RawPrefsWrite(benchmark::State& state) {
    World& world = World::Get();
    // Encoded before the measurement starts, which leaves only the write in the lambda.
    const std::string bytes =
        Kivo::Core::Tools::PersistentData::SerializationUtility<Record>::GetSerializer()(world.RecordWith(100));
    MeasureWithAllocations(state, [&] { Platform::PlayerPrefs::SetString("current_level_save_v2", bytes); });
}

// Measures the allocations of one event, then of the event after 1,000 more.
template <typename Send>
void CountFirstAndLater(benchmark::State& state, Send send) {
    // The count is a running total, so an event's allocations are the difference of two readings.
    // First means first in this call: the World and the tracker are shared and may have seen
    // events already.
    long before = CountingNew::Count();
    send();
    const long first = CountingNew::Count() - before;
    for (int i = 0; i < 1000; ++i) send();
    before = CountingNew::Count();
    send();
    state.counters["allocs_first"] = static_cast<double>(first);
    state.counters["allocs_after_1000"] = static_cast<double>(CountingNew::Count() - before);
}

void BM_TrackerLevelCompleted(benchmark::State& state) {
    World& world = World::Get();
    const auto send = [&] { Tracker::LevelCompleted(7, world.level.get(), 83, world.collectionTimes, 3, true); };
    // Runs ahead of the timing, so the tracker has taken at least 1,002 events when the timed loop
    // begins.
    CountFirstAndLater(state, send);
    MeasureWithAllocations(state, send);
}

void BM_HandLevelCompleted(benchmark::State& state) {
    World& world = World::Get();
    MeasureWithAllocations(state, [&] {
        // Split inside the lambda because the tracker is also given the whole string for each
        // event.
        const std::vector<std::string> parts = Tracker::SplitJsonIntoParts(world.collectionTimes, 99);
        std::vector<EventParam> extra;
        // Covers the four fixed entries and every part, so the list never regrows while it is
        // filled.
        extra.reserve(5 + parts.size());
        extra.emplace_back("level_id", world.level->Id());
        extra.emplace_back("elapsed", 83);
        extra.emplace_back("visual_level_offset", 0);
        extra.emplace_back("is_skipped", true);
        // Keys count from 1, so parts[0] goes out as item_collection_times_1. An eleventh part
        // would be left out.
        for (std::size_t i = 0; i < parts.size() && i < 10; ++i)
            extra.emplace_back("item_collection_times_" + std::to_string(i + 1), parts[i]);
        world.analytics.LogLevelEndEvent("normal", 7, true, 83.0f, extra);
    });
}

void BM_TrackerClickSummary(benchmark::State& state) {
    World& world = World::Get();
    Tracker::ClickCounts clicks;
    // Twelve distinct ids with counts 1 to 12. The 40 clicks passed below are a separate figure,
    // not their sum, which is 78.
    for (int i = 0; i < 12; ++i) clicks.Set(world.Placement(i).Id().ToString(), i + 1);
    // The counts are passed by address, so the map must outlive every send. It is filled once,
    // outside the measurement.
    const auto send = [&] { Tracker::LevelClickSummaryEvent("level05", 7, false, 0, 40, world.positions, &clicks); };
    CountFirstAndLater(state, send);
    MeasureWithAllocations(state, send);
}

void BM_HandClickSummary(benchmark::State& state) {
    World& world = World::Get();
    Tracker::ClickCounts clicks;
    for (int i = 0; i < 12; ++i) clicks.Set(world.Placement(i).Id().ToString(), i + 1);
    MeasureWithAllocations(state, [&] {
        const std::vector<std::string> positionParts = Tracker::SplitPipeSeparated(world.positions, 99);
        const std::vector<std::string> clickParts =
            Tracker::SplitJsonIntoParts(Tracker::SerializeClicksPerItem(&clicks), 99);
        std::vector<EventParam> parameters;
        // Six fixed entries and at most ten parts from each of the two loops make 26.
        parameters.reserve(26);
        parameters.emplace_back("level_id", std::string("level05"));
        parameters.emplace_back("level_index", 7);
        parameters.emplace_back("visual_level_offset", 0);
        parameters.emplace_back("is_elite_rounds", false);
        parameters.emplace_back("elite_round_index", 0);
        parameters.emplace_back("click_count", 40);
        // Ten parts of at most 99 characters hold no more than 990 of the 3,999, so the cap cuts
        // this list short.
        for (std::size_t i = 0; i < positionParts.size() && i < 10; ++i)
            parameters.emplace_back("click_positions_" + std::to_string(i + 1), positionParts[i]);
        for (std::size_t i = 0; i < clickParts.size() && i < 10; ++i)
            parameters.emplace_back("clicks_per_item_" + std::to_string(i + 1), clickParts[i]);
        world.analytics.LogEvent("click_count", parameters);
    });
}

BENCHMARK(BM_CollectItemPersistent);
BENCHMARK(BM_EncodeRecord);
BENCHMARK(BM_RawPrefsWrite);
BENCHMARK(BM_TrackerLevelCompleted);
BENCHMARK(BM_HandLevelCompleted);
BENCHMARK(BM_TrackerClickSummary);
BENCHMARK(BM_HandClickSummary);

}  // namespace

int main(int argc, char** argv) {
    // Pairs are matched by name as text, so renaming a benchmark function means changing its name
    // here too. BM_EncodeRecord is in no pair and is reported only by itself.
    return RatioReporter::Main(argc, argv,
                               {{"BM_CollectItemPersistent", "BM_RawPrefsWrite"},
                                {"BM_TrackerLevelCompleted", "BM_HandLevelCompleted"},
                                {"BM_TrackerClickSummary", "BM_HandClickSummary"}});
}
