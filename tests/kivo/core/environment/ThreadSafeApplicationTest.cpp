/*
 * Follows the application state through one engine run: Editor with an empty path before the
 * start, Playing while frames run, Quitting afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "../logging/LoggingTestSupport.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/core/environment/ThreadSafeApplication.h"

namespace {

using Kivo::Core::Environment::ThreadSafeApplication;
using State = ThreadSafeApplication::ApplicationState;

class ThreadSafeApplicationTest : public Testing::PlatformTest {};

TEST_F(ThreadSafeApplicationTest, StartMakesItPlayingWithTheDataFolderAndQuitMakesItQuitting) {
    EXPECT_EQ(ThreadSafeApplication::State(), State::Editor);
    EXPECT_EQ(ThreadSafeApplication::PersistentDataPath(), "");

    Testing::ConsoleCapture console;
    // Has to come before Start, which then runs the registered initialization; the single log line
    // shows it ran once.
    Kivo::RegisterEntryPoints();
    Engine().Start();
    EXPECT_EQ(ThreadSafeApplication::State(), State::Playing);
    EXPECT_EQ(console.Matching("DevThreadSafeApplication.Initialize.").size(), 1u);

    RunFrames(2);
    EXPECT_EQ(ThreadSafeApplication::State(), State::Playing);
    Engine().Quit();
    std::string path;
    // Set to a value other than the expected one, so the check can't pass unless the worker wrote
    // it.
    State state = State::Editor;
    // Reads from a second thread, after the quit, to show the values don't need the main thread.
    // The join makes its writes visible to the checks.
    std::thread worker([&] {
        path = ThreadSafeApplication::PersistentDataPath();
        state = ThreadSafeApplication::State();
    });
    worker.join();
    EXPECT_EQ(path, DataDir().string());
    EXPECT_EQ(state, State::Quitting);
}

}  // namespace
