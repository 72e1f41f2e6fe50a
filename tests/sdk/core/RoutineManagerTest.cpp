/*
 * Drives RoutineManager frame by frame and checks when its delayed callbacks, routines and web
 * requests run. The delay tests record the frame number of each callback, so an expected list such
 * as 2, 2, 5 states both the order and the exact frames. Web requests go to a loopback server that
 * answers in wall time, so those tests keep running frames until the callback has stored its
 * answer. The engine starts at frame 0 in each test, and the numbers below count from there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/app/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/RoutineManager.h"
#include "support/LoopbackHttpServer.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::RoutineManager;

class RoutineManagerTest : public SdkTest {
protected:
    // The returned callback notes the frame in which it runs, not the one in which it was made. It
    // captures the fixture, so it must not outlive the test.
    std::function<void()> NoteFrame() {
        return [this] { frames.push_back(Platform::Time::FrameCount()); };
    }
    std::vector<int> frames;
};

TEST_F(RoutineManagerTest, ItsObjectIsMadeOnFirstUseAndSurvivesSceneLoads) {
    RoutineManager& manager = RoutineManager::Instance();
    EXPECT_EQ(manager.GetGameObject()->Name(), "RoutineManager");
    Engine().Scenes().LoadScene("Next");
    RunFrames(1);
    // Comparing addresses shows that the same component is still there after the load, not a new
    // one with the same name.
    EXPECT_EQ(&RoutineManager::Instance(), &manager);
}

TEST_F(RoutineManagerTest, FrameDelaysCountFramesAfterTheCall) {
    // The calls are made in frame 2, so a delay of 3 lands in frame 5. The fourth frame run below
    // is frame 6, which shows that the callback does not repeat.
    RunFrames(2);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 3);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 0);
    RoutineManager::InvokeAfterFrames(NoteFrame(), -2);
    EXPECT_EQ(frames, (std::vector<int>{2, 2})) << "0 or fewer frames run inside the call";
    RunFrames(4);
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 5}));
}

TEST_F(RoutineManagerTest, RealtimeDelaysIgnoreTheTimeScaleAndNeverRunInsideTheCall) {
    // With the time scale at 0 scaled time stands still, so only real time can end these delays.
    // Frames last 0.5 s: the delays of 0.5 s and 0 s end in frame 1, and the one of 2 s ends in
    // frame 4.
    SetTimeScale(0);
    int withValue = 0;
    RoutineManager::InvokeAfterSecondsRealtime(NoteFrame(), 2.0f);
    // This overload keeps the value 7 and hands it to the callback when the delay ends.
    RoutineManager::InvokeAfterSecondsRealtime<int>([&](int value) { withValue = value; }, 7, 0.5f);
    RoutineManager::InvokeAfterSecondsRealtime(NoteFrame(), 0.0f);
    EXPECT_TRUE(frames.empty());
    RunFrames(1, 0.5);
    EXPECT_EQ(frames, (std::vector<int>{1}));
    EXPECT_EQ(withValue, 7);
    RunFrames(3, 0.5);
    EXPECT_EQ(frames, (std::vector<int>{1, 4}));
}

TEST_F(RoutineManagerTest, AConnectionDelayWaitsForTheNetwork) {
    RoutineManager::InvokeAfterConnection(NoteFrame());
    EXPECT_TRUE(frames.empty()) << "not inside the call, even online";
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int>{1}));
    Engine().SetReachable(false);
    RoutineManager::InvokeAfterConnection(NoteFrame());
    // These are frames 2 to 11, all offline, so the callback waits. The network is back for frame
    // 12, which is the number noted.
    RunFrames(10);
    EXPECT_EQ(frames.size(), 1u);
    Engine().SetReachable(true);
    RunFrames(1);
    EXPECT_EQ(frames, (std::vector<int>{1, 12}));
}

TEST_F(RoutineManagerTest, AStoppedDelayNeverRunsAndAFailingOneEndsOnlyItself) {
    // The three delays would end in frames 2, 1 and 3. The first is stopped before any frame runs
    // and the second throws in frame 1, so 3 is the only frame noted.
    Platform::RoutineHandle stopped = RoutineManager::InvokeAfterFrames(NoteFrame(), 2);
    RoutineManager::InvokeAfterFrames([] { throw std::runtime_error("delayed"); }, 1);
    RoutineManager::InvokeAfterFrames(NoteFrame(), 3);
    RoutineManager::Stop(stopped);
    RunFrames(4);
    EXPECT_EQ(frames, (std::vector<int>{3}));
    EXPECT_EQ(console.Matching("delayed").size(), 1u) << "the engine writes it";
}

// Endless by design: it adds one per step and yields until the next frame, so the count tells how
// many steps were run. The counter is held by pointer and must outlive the routine.
Platform::Routine Counting(int* count) {
    for (;;) {
        ++*count;
        co_yield nullptr;
    }
}

TEST_F(RoutineManagerTest, RoutinesStopWhenItsObjectIsDestroyedAndANewOneIsMade) {
    int count = 0;
    RoutineManager::Invoke([&] { return Counting(&count); });
    EXPECT_EQ(count, 1) << "the first step runs inside the call";
    RunFrames(2);
    EXPECT_EQ(count, 3);
    RoutineManager& old = RoutineManager::Instance();
    // Destroying the object ends the routine, so the count stays at 3 over the next two frames.
    // The reference old is dangling from here on.
    Platform::DestroyImmediate(old.GetGameObject());
    RunFrames(2);
    EXPECT_EQ(count, 3);
    // No instance is left, so this call has to make a new one before it can start the delay.
    RoutineManager::InvokeAfterFrames(NoteFrame(), 1);
    RunFrames(1);
    EXPECT_EQ(frames.size(), 1u);
}


// Web requests of the routine manager, answered by a server on loopback.
class RoutineManagerWebRequestTest : public RoutineManagerTest {
protected:
    using Callback = Velmo::Ostrel::Tools::Internal::Listener<std::string>;

    // The name given here is the one that the log uses when a callback throws, as the test of a
    // broken listener shows.
    Callback Record() {
        return Callback("RoutineManagerWebRequestTest.Record", [this](std::string body) { answer = std::move(body); });
    }
    // Runs frames, a short wall pause before each, until the callback was called; false after ten seconds.
    // Frames until the condition holds; false after 10 s of wall time.
    template <typename Condition>
    bool RunUntil(Condition condition) {
        // The condition is tested before each frame, so no frame runs when it already holds. The
        // sleep gives the server real time to answer, and the frame gives the engine its turn to
        // deliver the answer.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10); !condition();) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        return true;
    }
    bool RunUntilAnswered() {
        return RunUntil([this] { return answer.has_value(); });
    }

    Testing::LoopbackHttpServer server;
    // Empty means that the callback was not called, which differs from an empty text, the answer
    // to a failed request.
    std::optional<std::string> answer;
};

TEST_F(RoutineManagerWebRequestTest, TheCallbackGetsTheBodyOnSuccessAndTheEmptyTextOnAnyFailure) {
    server.Serve("/ok", Testing::LoopbackHttpServer::Response::Ok("hello"));
    server.Fail("/missing", 404, "not here");
    server.Fail("/broken", 500, "oops");
    // The path is served with status OK but its body breaks off, so the expected empty text shows
    // that a partial body is not passed on.
    server.Truncate("/ok-cut");
    server.Serve("/ok-cut", Testing::LoopbackHttpServer::Response::Ok("a body cut short"));
    struct Case {
        std::string path;
        std::string expected;
    };
    for (const Case& c : {Case{"/ok", "hello"}, Case{"/missing", ""}, Case{"/broken", ""}, Case{"/ok-cut", ""}}) {
        // Without the reset the answer of the previous case would end the wait at once.
        answer.reset();
        RoutineManager::SendWebRequest(server.Url(c.path), Record(), 10);
        EXPECT_FALSE(answer) << c.path << ": never inside the call";
        ASSERT_TRUE(RunUntilAnswered()) << c.path;
        EXPECT_EQ(*answer, c.expected) << c.path;
    }
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().method, "GET");
    EXPECT_TRUE(requests.front().body.empty());
}

TEST_F(RoutineManagerWebRequestTest, ATimedOutRequestAnswersTheEmptyTextOnTheEnginesClock) {
    server.Stall("/slow");
    RoutineManager::SendWebRequest(server.Url("/slow"), Record(), 2);
    // The request must have reached the server before time passes, so that the timeout ends a
    // request truly under way.
    ASSERT_TRUE(server.WaitForRequests("/slow", 1));
    RunFrames(60);
    EXPECT_FALSE(answer) << "one second of the two";
    // 60 frames make one second, so 130 frames are about 2.17 s, just past the timeout of 2 s.
    RunFrames(70);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, "");
}

TEST_F(RoutineManagerWebRequestTest, AnUnreachableNetworkAnswersTheEmptyText) {
    Engine().SetReachable(false);
    server.Serve("/ok", Testing::LoopbackHttpServer::Response::Ok("hello"));
    RoutineManager::SendWebRequest(server.Url("/ok"), Record(), 10);
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(*answer, "");
    // The server would have answered this path, so a count of 0 shows that the request was never
    // sent.
    EXPECT_EQ(server.RequestCount("/ok"), 0u);
}

TEST_F(RoutineManagerWebRequestTest, AThrowingCallbackIsIsolatedAndAnEmptyOneSkipped) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    server.Serve("/ok", Testing::LoopbackHttpServer::Response::Ok("hello"));
    // An empty callback comes first, so the two requests after it also show that skipping it
    // disturbs nothing.
    RoutineManager::SendWebRequest(server.Url("/ok"), Callback(), 10);
    RoutineManager::SendWebRequest(
        server.Url("/ok"), Callback("Listener.Broken", [](std::string) { throw std::runtime_error("bad answer"); }), 10);
    RoutineManager::SendWebRequest(server.Url("/ok"), Record(), 10);
    ASSERT_TRUE(RunUntilAnswered());
    // The three requests finish in any order.
    EXPECT_TRUE(RunUntil([this] { return !console.Matching("Listener.Broken method is broken.").empty(); }));
    // Waiting above only proves that the message came; this proves that it came once for the one
    // callback that threw.
    EXPECT_EQ(console.Matching("Listener.Broken method is broken.").size(), 1u);
    EXPECT_EQ(*answer, "hello");
}

}  // namespace
}  // namespace SdkTests
