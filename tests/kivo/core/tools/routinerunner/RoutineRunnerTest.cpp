/*
 * Checks that routines started through a static call run on one hidden host object in the
 * persistent scene. The host is made when first needed and kept across scene loads, and it is
 * replaced after being destroyed or after an engine restart. A routine advances once at the call
 * and then once per frame, so a step counter shows whether its host is alive. Calls from a pool
 * thread are refused before any host is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kivo/core/tools/routinerunner/RoutineRunner.h"
#include "kivo/core/tools/routinerunner/RoutineRunnerSceneHelper.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/Routine.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::RoutineRunner::RoutineRunner;
using Kivo::Core::Tools::RoutineRunner::RoutineRunnerSceneHelper;
using Platform::GameObject;
using Platform::Routine;

// Counts before yielding, so the counter is 1 when Run returns and grows by one per frame: after
// three frames it is 4. The integer must outlive the routine, which never ends by itself.
Routine CountFrames(int* steps) {
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

class RoutineRunnerTest : public Testing::PlatformTest {
protected:
    std::vector<GameObject*> Hosts() {
        std::vector<GameObject*> hosts;
        // Matches name and component together, so that an unrelated root with the same name is not
        // counted.
        for (GameObject* root : Platform::SceneManager::Current().PersistentScene().RootGameObjects())
            if (root->Name() == "RoutineRunnerSceneHelper" && root->GetComponent<RoutineRunnerSceneHelper>())
                hosts.push_back(root);
        return hosts;
    }
};

TEST_F(RoutineRunnerTest, RunsOnOnePersistentHostThatOutlivesSceneLoads) {
    int first = 0;
    int second = 0;
    EXPECT_TRUE(RoutineRunner::Run(CountFrames(&first)).IsSet());
    EXPECT_EQ(first, 1);  // at once, up to its first yield
    Platform::SceneManager::Current().LoadScene("Other");
    RoutineRunner::Run(CountFrames(&second));
    RunFrames(3);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(Hosts().size(), 1u);
}

TEST_F(RoutineRunnerTest, ADestroyedHostStopsItsRoutinesAndIsMadeAgain) {
    int stopped = 0;
    int later = 0;
    RoutineRunner::Run(CountFrames(&stopped));
    ASSERT_EQ(Hosts().size(), 1u);
    GameObject* oldHost = Hosts()[0];
    Platform::Destroy(oldHost);
    RunFrames(2);  // destroyed at the end of the first
    // One step at the call and one in the first frame, because the host is removed only when that
    // frame ends. The second frame adds nothing.
    EXPECT_EQ(stopped, 2);
    RoutineRunner::Run(CountFrames(&later));
    RunFrames(1);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(Hosts().size(), 1u);
}

TEST_F(RoutineRunnerTest, ANewEngineGetsItsOwnHost) {
    int steps = 0;
    RoutineRunner::Run(CountFrames(&steps));
    RestartEngine();
    RoutineRunner::Run(CountFrames(&steps));
    EXPECT_EQ(Hosts().size(), 1u);
}

Platform::Task<> RunFromWorker(bool* threw) {
    // Everything after this await runs on a pool thread. The exception is caught here and turned
    // into a flag, so the test need not inspect the task.
    co_await Platform::SwitchToThreadPool();
    int steps = 0;
    try {
        RoutineRunner::Run(CountFrames(&steps));
    } catch (const Platform::InvalidOperationException&) {
        *threw = true;
    }
}

TEST_F(RoutineRunnerTest, OffTheMainThreadItThrowsAndMakesNoHost) {
    bool threw = false;
    Platform::Task<> task = RunFromWorker(&threw);
    // The flag is written on another thread and may be read only after the pool has finished.
    WaitForThreadPool();
    EXPECT_TRUE(threw);
    EXPECT_TRUE(Hosts().empty());
}

}  // namespace
