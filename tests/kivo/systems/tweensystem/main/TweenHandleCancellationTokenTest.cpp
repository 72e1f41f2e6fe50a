#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/task/CancellationTokenSource.h"
#include "support/AddressSanitizer.h"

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
