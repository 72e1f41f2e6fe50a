/*
 * Measures that the value action events do not touch the heap in steady use. Each test hands a
 * piece of work to AllocationsOf, which runs it once uncounted and 50 times counted, and the
 * handlers add into a shared Sum that proves they really ran.
 */
#include <gtest/gtest.h>

#include "kivo/core/tools/DisposableValueActionEvent.h"
#include "kivo/core/tools/ValueActionEvent.h"
#include "support/AllocationCounter.h"

namespace {

using Kivo::Core::Tools::DisposableValueActionEvent;
using Kivo::Core::Tools::ValueAction;
using Kivo::Core::Tools::ValueActionEvent;
using Testing::AllocationCounter;

struct Sum {
    long total = 0;
    void Add(int v) { total += v; }
};

// Allocations made by work(), after one warm-up run.
template <typename Work>
long AllocationsOf(Work work) {
    // Storage that is set up once and then reused is paid for here and stays out of the count.
    work();
    EXPECT_TRUE(AllocationCounter::Start());
    for (int i = 0; i < 50; ++i) work();
    return AllocationCounter::Stop();
}

class ValueActionEventAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    }
    Sum sum;
};

TEST_F(ValueActionEventAllocationTest, AnEventWithOneHandlerAllocatesNothing) {
    long count = AllocationsOf([this] {
        ValueActionEvent<int> event;
        event.Register(ValueAction<int>(1, {&sum, &Sum::Add}));
        event.Invoke();
        event.Unregister(ValueAction<int>(1, {&sum, &Sum::Add}));
    });
    EXPECT_EQ(count, 0);
    // One warm-up and 50 counted runs, each adding 1.
    EXPECT_EQ(sum.total, 51);

    // The count is real: a second handler makes the list.
    long withList = AllocationsOf([this] {
        ValueActionEvent<int> event;
        event.Register(ValueAction<int>(1, {&sum, &Sum::Add}));
        event.Register(ValueAction<int>(2, {&sum, &Sum::Add}));
    });
    EXPECT_GT(withList, 0);
}

TEST_F(ValueActionEventAllocationTest, InvokingSeveralHandlersAllocatesNothing) {
    ValueActionEvent<int> event;
    for (int v = 1; v <= 4; ++v) event.Register(ValueAction<int>(v, {&sum, &Sum::Add}));
    EXPECT_EQ(AllocationsOf([&event] { event.Invoke(); }), 0);
    // Each run adds 1+2+3+4 = 10, and 51 runs give 510.
    EXPECT_EQ(sum.total, 510);
}

TEST_F(ValueActionEventAllocationTest, ADisposableEventBorrowsAndGivesBackWithoutAllocating) {
    long count = AllocationsOf([this] {
        // Four handlers need the list, so Dispose has to give it back in each run for the next run
        // to take it without allocating.
        DisposableValueActionEvent<int> event;
        for (int v = 1; v <= 4; ++v) event.Register(ValueAction<int>(v, {&sum, &Sum::Add}));
        event.Invoke();
        event.Dispose();
    });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sum.total, 510);
}

}  // namespace
