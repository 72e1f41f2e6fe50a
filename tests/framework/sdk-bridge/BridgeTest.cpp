#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/Initializer.h"
#include "framework/core/TamberEntryPoints.h"
#include "framework/core/ostrel/Log.h"
#include "framework/core/servicelocator/BoundContext.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextTemplate.h"
#include "framework/core/servicelocator/RootContextCreator.h"
#include "framework/core/servicelocator/SceneContextCreator.h"
#include "platform/loop/EntryPoints.h"
#include "platform/object/Listener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"

namespace FrameworkTests {
namespace {

using Platform::Action;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::Initializer;
using namespace Velmo::Tamber::ServiceLocator;

// Which of the root contexts exist, without making one.
std::vector<std::string> ActiveNames() {
    std::vector<std::string> names;
    for (Context* context : Context::ActiveContexts()) names.push_back(context->ObjectName());
    return names;
}

class FacadesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        _level = Velmo::Ostrel::Core::Log::Level();
        Velmo::Ostrel::Core::Log::SetLogRate(LogLevel::Info);
    }
    void TearDown() override {
        Velmo::Ostrel::Core::Log::SetLogRate(_level);
        FrameworkTest::TearDown();
    }

private:
    LogLevel _level = LogLevel::Suppress;
};

TEST_F(FacadesTest, WithoutTheBridgeListenersRunAtOnceAndNothingIsLogged) {
    int calls = 0;
    Velmo::Tamber::Initializer::AddLoaderHoldCompletedListener(Action("Count", [&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    Velmo::Tamber::Initializer::AddLoaderHoldCompletedListener(Action());
    Velmo::Tamber::Ostrel::Log::Error("CTX", "nobody hears this");
    EXPECT_TRUE(console.Matching("nobody hears this").empty());
}

TEST_F(FacadesTest, ThroughTheBridgeTheLineIsTheSdksAndAFacadeStaysOnItsFirstBinding) {
    Velmo::Tamber::Ostrel::Log::Error("CTX", "before the bridge");
    AddBridge();
    Velmo::Tamber::Ostrel::Log::Error("CTX", "still the placeholder");
    EXPECT_TRUE(console.Matching("OSTREL/CTX").empty());
    Velmo::Tamber::Ostrel::Log::ResetForTests();
    Velmo::Tamber::Ostrel::Log::Error("CTX", "through the bridge");
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: through the bridge").size(), 1u);
}

// The program's start-up with the SDK, the bridge and the framework, on the manual clock. The SDK's
// loader hold ends once per process: a case that finds it over (run after another in one process)
// is skipped, and runs in a process of its own under CTest.
class LoaderHoldTest : public FrameworkTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = FrameworkTest::MakeOptions();
        options.developmentBuild = true;  // the SDK writes its lines
        return options;
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        Platform::EntryPointRegistry::Clear();
        Velmo::Ostrel::RegisterEntryPoints();
        AddBridge();
        Velmo::Tamber::RegisterEntryPoints();
        Engine().Start();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        Platform::EntryPointRegistry::Clear();
    }

    bool HoldIsOver() const { return !Initializer::LoaderHoldRequired(); }

    // Runs quarter-second frames until the hold ends; whether the project context existed in a frame
    // before that.
    bool ProjectBeforeTheHoldEnded() {
        bool early = false;
        for (int frame = 0; frame < 60 && Initializer::LoaderHoldRequired(); ++frame) {
            RunFrames(1, 0.25);
            if (Initializer::LoaderHoldRequired() && ActiveNames().size() > 1) early = true;
        }
        EXPECT_FALSE(Initializer::LoaderHoldRequired()) << "the hold did not end";
        return early;
    }

    std::size_t EarlyLines() const {
        return console.WithFirstLine("OSTREL/CTX: " +
                                     std::string(RootContextCreator::SOONER_THAN_EXPECTED)).size();
    }
};

TEST_F(LoaderHoldTest, TheProjectContextComesWhenTheHoldEnds) {
    if (HoldIsOver()) GTEST_SKIP() << "the SDK's loader hold ended earlier in this process";
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext"}));
    EXPECT_FALSE(ProjectBeforeTheHoldEnded());
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext"}));
    EXPECT_EQ(Context::ActiveContexts()[1]->ParentContext(), Context::ActiveContexts()[0]);
    EXPECT_TRUE(console.Matching("OSTREL/CTX").empty());
}

TEST_F(LoaderHoldTest, ASceneContextBoundToTheProjectBeforeTheHoldEndsMakesItEarlyWithOneErrorLine) {
    if (HoldIsOver()) GTEST_SKIP() << "the SDK's loader hold ended earlier in this process";
    auto sceneTemplate = std::make_shared<Platform::Prefab>("Scene", [](Platform::GameObject& root) {
        root.AddComponent<Context>();
    });
    Platform::GameObject* object = Platform::GameObject::Create("Creator");
    object->SetActive(false);
    auto* creator = object->AddComponent<SceneContextCreator>();
    creator->SetContextTemplate(ContextTemplate(sceneTemplate));
    creator->SetBoundContext(BoundContext::Project);
    object->SetActive(true);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext", "Scene"}));
    EXPECT_EQ(EarlyLines(), 1u);
    ProjectBeforeTheHoldEnded();
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext", "Scene"}));
    EXPECT_EQ(EarlyLines(), 1u);
}

}  // namespace
}  // namespace FrameworkTests
