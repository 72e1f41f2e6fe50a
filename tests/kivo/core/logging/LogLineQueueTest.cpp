#include <gtest/gtest.h>

#include <string>

#include "kivo/core/logging/LogLineQueue.h"

namespace {

using Kivo::Core::Logging::LogLineQueue;

std::string Text(const LogLineQueue& queue) {
    std::string text;
    queue.AppendTo(text);
    return text;
}

TEST(LogLineQueueTest, TrimsOnEveryTenthLineOnceTheCapIsReached) {
    LogLineQueue queue;
    queue.SetMaxByteSize(100);
    const std::string line(30, 'x');
    // Line 0 is checked at 30 characters; lines 1 to 9 are not checked, though over the cap.
    for (int i = 0; i < 10; ++i) queue.Enqueue(line);
    EXPECT_EQ(queue.TotalLength(), 300);
    EXPECT_EQ(queue.RemovedCharCount(), 0);

    // Line 10 is checked at 330: the oldest lines go until the total is below 80.
    queue.Enqueue(line);
    EXPECT_EQ(queue.Count(), 2u);
    EXPECT_EQ(queue.TotalLength(), 60);
    EXPECT_EQ(queue.RemovedCharCount(), 270);

    for (int i = 0; i < 10; ++i) queue.Enqueue(line);
    EXPECT_EQ(queue.Count(), 2u);
    EXPECT_EQ(queue.RemovedCharCount(), 570);  // line 20 is checked at 360
}

TEST(LogLineQueueTest, TextEndsWithTheRemovedCountOnceLinesWereDropped) {
    LogLineQueue queue;
    queue.Enqueue("first");
    queue.Enqueue("second");
    EXPECT_EQ(Text(queue), "first\nsecond\n");

    LogLineQueue trimmed;
    trimmed.SetMaxByteSize(10);
    trimmed.Enqueue("0123456789AB");  // 12 characters: trimmed at once
    trimmed.Enqueue("kept");
    EXPECT_EQ(Text(trimmed), "kept\n... 12 characters removed ...\n\n");
}

TEST(LogLineQueueTest, LengthsCountUtf16Units) {
    LogLineQueue queue;
    queue.Enqueue("\xC3\xA9\xF0\x9F\x98\x80");  // é and an emoji: 1 + 2 units
    EXPECT_EQ(queue.TotalLength(), 3);
}

TEST(LogLineQueueTest, ACapOfZeroEmptiesTheQueueWithoutHanging) {
    LogLineQueue queue;
    queue.SetMaxByteSize(0);
    queue.Enqueue("line");
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(queue.RemovedCharCount(), 4);
}

}  // namespace
