#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/task/CancellationTokenSource.h"
#include "support/AddressSanitizer.h"
#include "support/AllocationCounter.h"

#if SPYGLADE_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::Main::TweenHandle;

class TweenHandleCancellationTokenTest : public TweenTest {
protected:
    TweenHandle Start(const bool& finish) {
        ProbeTween tween(FinishWhen(finish));
        return TweenAdmin::AddTween(tween);
    }
    bool finish = false;
};

// However a tween ends, every token bound to it lets go, and none of them reaches the tween that
// takes the slot next, also when that is a new pool's first tween with the same index and
// generation.
TEST_F(TweenHandleCancellationTokenTest, EveryEndReleasesTheTokensAndSparesTheSlotsNextTween) {
    struct Case {
        std::string name;
        std::function<void(TweenHandle&, Platform::CancellationTokenSource& first)> end;
    };
    const std::vector<Case> cases = {
        {"completes", [this](TweenHandle&, Platform::CancellationTokenSource&) { finish = true; Tick(); finish = false; }},
        {"is cancelled through its handle", [](TweenHandle& handle, Platform::CancellationTokenSource&) { handle.Cancel(); }},
        {"is cancelled by a bound token", [](TweenHandle&, Platform::CancellationTokenSource& first) { first.Cancel(); }},
        {"goes with its pool", [](TweenHandle&, Platform::CancellationTokenSource&) { TweenAdmin::ResetForTests(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenAdmin::ResetForTests();
        Platform::CancellationTokenSource first, second;
        TweenHandle ended = Start(finish).AddCancellationToken(first.Token()).AddCancellationToken(second.Token());
        second.Token().Register([] {});  // the token's own callbacks stay
        EXPECT_EQ(second.Token().RegisteredCallbackCountForTests(), 2u);
        c.end(ended, first);
        EXPECT_FALSE(ended.IsActive());
        EXPECT_EQ(first.Token().RegisteredCallbackCountForTests(), 0u);
        EXPECT_EQ(second.Token().RegisteredCallbackCountForTests(), 1u);

        std::vector<TweenHandle> next = {Start(finish), Start(finish)};
        int cancels = 0;
        bool slotReused = false;
        for (TweenHandle& tween : next) {
            slotReused = slotReused || tween.Index == ended.Index;
            TweenAdmin::AddOnCancel(tween, [&cancels] { ++cancels; });
        }
        ASSERT_TRUE(slotReused);
        second.Cancel();
        EXPECT_EQ(cancels, 0);
        for (TweenHandle& tween : next) EXPECT_TRUE(tween.IsActive());
    }
}

// A completion callback that cancels a token of its own tween leaves the completion as it is: the
// cancel callbacks never run, the later completion callbacks do.
TEST_F(TweenHandleCancellationTokenTest, ACompletionCallbackCancellingTheTweensTokenDoesNotCancelIt) {
    Platform::CancellationTokenSource source;
    TweenHandle handle = Start(finish);
    std::vector<std::string> events;
    TweenAdmin::AddOnComplete(handle, [&] {
        events.push_back("complete 1");
        source.Cancel();
    });
    handle.AddCancellationToken(source.Token());
    TweenAdmin::AddOnComplete(handle, [&] { events.push_back("complete 2"); });
    TweenAdmin::AddOnCancel(handle, [&] { events.push_back("cancel"); });
    finish = true;
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"complete 1", "complete 2"}));
    EXPECT_FALSE(handle.IsActive());
}

// Tween after tween bound to long-lived tokens, with a callback of each kind, ending by completion
// and by each way of cancelling: once the pool and the tokens' lists have their size, none of it
// allocates.
TEST_F(TweenHandleCancellationTokenTest, BindingTokensAndEndingTweensAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Platform::CancellationTokenSource screen, session;
    int completes = 0, cancels = 0;
    auto round = [&](int i) {
        TweenHandle handle = Start(finish).AddCancellationToken(screen.Token()).AddCancellationToken(session.Token());
        TweenAdmin::AddOnComplete(handle, [&completes] { ++completes; });
        TweenAdmin::AddOnCancel(handle, [&cancels] { ++cancels; });
        ProbeTween endless(Running());
        TweenHandle running = TweenAdmin::AddTween(endless).AddCancellationToken(session.Token());
        if (i % 2 == 0) {
            finish = true;
            Tick();
            finish = false;
        } else {
            handle.Cancel();
        }
        running.Cancel();
    };
    for (int i = 0; i < 20; ++i) round(i);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int i = 0; i < 200; ++i) round(i);
    const long allocations = Testing::AllocationCounter::Stop();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(completes, 110);
    EXPECT_EQ(cancels, 110);
    EXPECT_EQ(session.Token().RegisteredCallbackCountForTests(), 0u);
}

TEST_F(TweenHandleCancellationTokenTest, ATokenCancelsTheRunningTweenAndLaterNothing) {
    Platform::CancellationTokenSource source;
    TweenHandle handle = Start(finish);
    int cancels = 0;
    TweenAdmin::AddOnCancel(handle, [&cancels] { ++cancels; });
    handle.AddCancellationToken(source.Token());
    source.Cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(handle.IsActive());

    Platform::CancellationTokenSource already;
    already.Cancel();
    TweenHandle cancelledAtOnce = Start(finish).AddCancellationToken(already.Token());
    EXPECT_FALSE(cancelledAtOnce.IsActive());

    Platform::CancellationTokenSource late;
    TweenHandle completed = Start(finish).AddCancellationToken(late.Token());
    finish = true;
    Tick();
    finish = false;
    // The slot is filled again by the second add after it was freed.
    std::vector<TweenHandle> newer = {Start(finish), Start(finish)};
    late.Cancel();
    bool slotReused = false;
    for (TweenHandle& tween : newer) {
        slotReused = slotReused || tween.Index == completed.Index;
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_TRUE(slotReused);
}

// One long-lived token bound to tween after tween over a session: what it keeps must not grow.
TEST_F(TweenHandleCancellationTokenTest, ATokenDoesNotKeepARegistrationPerEndedTween) {
#if !SPYGLADE_ADDRESS_SANITIZER
    GTEST_SKIP() << "needs the sanitizer's allocation statistics";
#else
    Platform::CancellationTokenSource session;
    struct Ending {
        std::string name;
        std::function<void(TweenHandle&)> end;
    };
    const std::vector<Ending> endings = {
        {"completed", [this](TweenHandle&) { finish = true; Tick(); finish = false; }},
        {"cancelled", [](TweenHandle& handle) { handle.Cancel(); }},
    };
    constexpr int Rounds = 2000;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        auto round = [&] {
            TweenHandle handle = Start(finish).AddCancellationToken(session.Token());
            ending.end(handle);
        };
        for (int i = 0; i < 50; ++i) round();
        const std::size_t before = __sanitizer_get_current_allocated_bytes();
        for (int i = 0; i < Rounds; ++i) round();
        const std::size_t after = __sanitizer_get_current_allocated_bytes();
        // A kept registration is a callback of several words; a fraction of one per round is noise.
        EXPECT_LT(after, before + Rounds * 8) << after - before;
    }
#endif
}

}  // namespace
