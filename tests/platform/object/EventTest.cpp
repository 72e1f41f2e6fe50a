/*
 * Checks how an event keeps, calls and drops its handlers, first on one thread and then on
 * several. In the single-threaded tests the handlers append to the fixture's log, so comparing the
 * log shows which ran, how often and in what order. A raise works on a snapshot of the list, which
 * lets handlers and other threads change the list meanwhile. The threaded tests use atomic
 * counters instead, as the log has no lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/object/Event.h"

namespace {

// A plain function pointer cannot capture, so FreeHandler reaches the log through this global.
// SetUp must point it at the current fixture's log before the handler runs.
std::vector<std::string>* calls = nullptr;
void FreeHandler(int value) { calls->push_back("free" + std::to_string(value)); }

struct Owner {
    std::vector<std::string>* log;
    void OnValue(int value) { log->push_back("member" + std::to_string(value)); }
    void Other(int value) { log->push_back("other" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls = &log; }
    std::vector<std::string> log;
    Platform::Event<int> event;
};

TEST_F(EventTest, CallsHandlersInSubscriptionOrder) {
    Owner owner{&log};
    event.Add([this](int v) { log.push_back("lambda" + std::to_string(v)); });
    event.Add(&FreeHandler);
    event.Add(&owner, &Owner::OnValue);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda1", "free1", "member1"}));
}

TEST_F(EventTest, RemovesByTokenFunctionAndOwnerMember) {
    Owner owner{&log};
    auto token = event.Add([this](int) { log.push_back("lambda"); });
    event.Add(&FreeHandler);
    event.Add(&owner, &Owner::OnValue);
    event.Add(&owner, &Owner::Other);

    EXPECT_TRUE(event.Remove(token));
    EXPECT_TRUE(event.Remove(&FreeHandler));
    EXPECT_TRUE(event.Remove(&owner, &Owner::OnValue));
    EXPECT_FALSE(event.Remove(&owner, &Owner::OnValue));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"other2"}));
}

TEST_F(EventTest, SameHandlerTwiceRunsTwiceAndOneRemovalTakesOne) {
    event.Add(&FreeHandler);
    event.Add(&FreeHandler);
    event.Invoke(3);
    event.Remove(&FreeHandler);
    event.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"free3", "free3", "free4"}));
}

TEST_F(EventTest, HandlerMayChangeTheListWhileTheEventRuns) {
    // Both tokens are captured by reference because they get their values after the lambda is
    // created; by the first Invoke both are set.
    Platform::SubscriptionToken second;
    Platform::SubscriptionToken self = event.Add([&](int) {
        log.push_back("first");
        event.Remove(self);
        event.Remove(second);
        event.Add([&](int) { log.push_back("added"); });
    });
    second = event.Add([&](int) { log.push_back("second"); });
    // The first raise still calls "second", though it was just removed, and not the handler just
    // added. The next raise finds only "added".
    event.Invoke(0);  // runs on the snapshot taken when raised
    event.Invoke(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(EventTest, ThrowingHandlerStopsTheRaise) {
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add(&FreeHandler);
    EXPECT_THROW(event.Invoke(5), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, AddAndRemoveFromManyThreadsLoseNothing) {
    Platform::Event<> counterEvent;
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    // Sized up front so that thread t writes only slots t * 100 to t * 100 + 99; no two threads
    // touch the same element and the vector does not grow.
    std::vector<Platform::SubscriptionToken> tokens(800);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) tokens[t * 100 + i] = counterEvent.Add([&] { count++; });
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(counterEvent.Count(), 800u);
    threads.clear();
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // Each thread removes the first 50 of its 100 handlers, so 8 * 50 = 400 remain for the
            // raise below.
            for (int i = 0; i < 50; ++i) counterEvent.Remove(tokens[t * 100 + i]);
        });
    for (auto& t : threads) t.join();
    counterEvent.Invoke();
    EXPECT_EQ(count.load(), 400);
}

// Threads raising the event (as the threaded log callback is raised) while another adds and
// removes handlers: each raise runs whole snapshots, and the handler that stays sees every raise.
TEST_F(EventTest, RaisesFromManyThreadsWhileHandlersComeAndGo) {
    Platform::Event<> raised;
    std::atomic<int> kept{0};
    raised.Add([&] { kept++; });
    std::atomic<bool> stop{false};
    std::thread subscriber([&] {
        while (!stop.load()) raised.Remove(raised.Add([] {}));
    });
    std::vector<std::thread> raisers;
    for (int t = 0; t < 4; ++t)
        raisers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) raised.Invoke();
        });
    // The raisers are joined before the stop flag is set, so the subscriber keeps changing the
    // list during the raises. The kept handler counts 4 * 500 = 2000.
    for (auto& t : raisers) t.join();
    stop.store(true);
    subscriber.join();
    EXPECT_EQ(kept.load(), 2000);
    EXPECT_EQ(raised.Count(), 1u);
}

}  // namespace
