#pragma once
// What the level content tests share: the generated content served on loopback by the content
// server, the built-in endpoints pointed at it, the server's manifest in force, and a way to run
// frames until a task ends (the server answers in wall time, retries count in frames).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/StoredValuesTest.h"
#include "platform/task/Task.h"
#include "support/LoopbackHttpServer.h"

namespace GameTests {

class ContentTest : public StoredValuesTest {
protected:
    void SetUp() override;

    // The generated server tree ("<content>/server").
    static std::filesystem::path ServerTree();
    // The file of a level's bundle in the server tree.
    static std::filesystem::path ServedBundle(const std::string& levelId, int version);
    // "/bundles_v2/prod/levels/<id>_v<n>/android/<id>_v<n>.bundle".
    static std::string BundleUrlPath(const std::string& levelId, int version);
    static std::string PatchUrlPath(const std::string& levelId, int from, int to);

    // The provider's endpoints replaced by one per server, in order ("Cdn0", "Cdn1", ...).
    void UseEndpoints(const std::vector<const Testing::LoopbackHttpServer*>& servers);
    // The served manifest (build 2, level05 at version 2) in force.
    void UseServedManifest();

    // Runs frames of `frameSeconds` until the task has ended (at most limitSeconds of wall time).
    template <typename T>
    T RunUntilDone(Platform::Task<T> task, double frameSeconds = 0.05, double limitSeconds = 30) {
        RunUntil([&task] { return task.IsCompleted(); }, frameSeconds, limitSeconds);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    void RunUntil(const std::function<bool()>& done, double frameSeconds = 0.05, double limitSeconds = 30);

    Testing::LoopbackHttpServer server;
};

}  // namespace GameTests
