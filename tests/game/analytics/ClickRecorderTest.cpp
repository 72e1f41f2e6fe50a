/*
 * Checks how failed taps and collected items turn into the summary that a flush returns. Taps feed
 * three results at once: a total, a text of positions and a count that the next collected item
 * takes. Each has its own rule for when it stops or starts over, so the tests drive a recorder
 * through taps, items and flushes and compare the summary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/analytics/ClickRecorder.h"

namespace {

using ZuvodoRazidav::Analytics::ClickRecorder;

std::vector<std::pair<std::string, int>> Pairs(const ZuvodoRazidav::Analytics::Tracker::ClickCounts& counts) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& [key, value] : counts) pairs.emplace_back(key, value);
    return pairs;
}

TEST(ClickRecorderTest, PositionsAreRoundedHalvesToEvenAndJoinedByBars) {
    struct Case {
        Platform::Vector3 position;
        const char* text;
    };
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. The third coordinate does not
    // show in the text, -0.5 becomes a plain 0 without a sign, and 1e12 is held at the largest int
    // instead of overflowing.
    const Case cases[] = {
        {{2.5f, -3.5f, 9}, "2,-4"},
        {{3.5f, 0.4f, 0}, "4,0"},
        {{-0.5f, 1.5f, 0}, "0,2"},
        {{-2.6f, 1e12f, 0}, "-3,2147483647"},
    };
    for (const Case& c : cases) {
        ClickRecorder recorder;
        recorder.OnFail(c.position);
        EXPECT_EQ(recorder.Flush().positions, c.text);
    }
    ClickRecorder recorder;
    recorder.OnFail({1, 2, 0});
    recorder.OnFail({3, 4, 0});
    EXPECT_EQ(recorder.Flush().positions, "1,2|3,4");
}

TEST(ClickRecorderTest, FailTapsAreCountedTowardsTheNextCollectedItem) {
    ClickRecorder recorder;
    for (int i = 0; i < 3; ++i) recorder.OnFail({0, 0, 0});
    recorder.OnItem("a");
    recorder.OnItem("b");
    recorder.OnFail({0, 0, 0});
    recorder.OnItem("c");
    recorder.OnFail({0, 0, 0});
    recorder.OnFail({0, 0, 0});
    recorder.OnItem("a");  // a second collect of one id keeps the later count
    recorder.OnFail({0, 0, 0});  // after the last item: counted, no item's
    const ClickRecorder::Summary summary = recorder.Flush();
    EXPECT_EQ(summary.failCount, 7);
    // The first three taps went to a, none to b and one to c. The second collect of a replaces its
    // 3 with 2 but keeps its place at the front, and the total is 3 + 1 + 2 + 1 = 7.
    EXPECT_THAT(Pairs(summary.clicksPerItem), testing::ElementsAre(std::pair<std::string, int>{"a", 2},
                                                                   std::pair<std::string, int>{"b", 0},
                                                                   std::pair<std::string, int>{"c", 1}));
}

TEST(ClickRecorderTest, AFlushIsDueFromFiveFailTapsAndEmptiesTheRecorder) {
    ClickRecorder recorder;
    for (int i = 0; i < 4; ++i) recorder.OnFail({0, 0, 0});
    EXPECT_FALSE(recorder.ShouldFlush());
    recorder.OnFail({0, 0, 0});
    EXPECT_TRUE(recorder.ShouldFlush());
    // Collecting an item takes the five taps towards that item, yet leaves the total alone: the
    // flush still reports 5.
    recorder.OnItem("a");
    EXPECT_EQ(recorder.Flush().failCount, 5);
    EXPECT_FALSE(recorder.ShouldFlush());
    const ClickRecorder::Summary empty = recorder.Flush();
    EXPECT_EQ(empty.failCount, 0);
    EXPECT_EQ(empty.positions, "");
    EXPECT_EQ(empty.clicksPerItem.Count(), 0);
    recorder.OnFail({0, 0, 0});
    recorder.OnItem("b");
    EXPECT_EQ(recorder.Flush().clicksPerItem.Get("b"), 1) << "the count since the flush";
}

TEST(ClickRecorderTest, PositionsStopAtTheCapWhileTheCountGoesOn) {
    ClickRecorder recorder;
    for (int i = 0; i < 600; ++i) recorder.OnFail({static_cast<float>(i), 0, 0});
    const ClickRecorder::Summary summary = recorder.Flush();
    EXPECT_EQ(summary.failCount, 600);
    // Bars are one fewer than positions. The taps are numbered from 0, so a text ending in 499
    // holds the first 500, and the last 100 add to the count only.
    EXPECT_EQ(std::count(summary.positions.begin(), summary.positions.end(), '|'), ClickRecorder::MaxPositions - 1);
    EXPECT_TRUE(summary.positions.ends_with("|499,0"));
    recorder.OnFail({7, 7, 0});
    EXPECT_EQ(recorder.Flush().positions, "7,7") << "the cap starts again after a flush";
}

}  // namespace
