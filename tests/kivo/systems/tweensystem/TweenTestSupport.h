#pragma once
// What the tween tests share: a fixture with a fresh scheduler ticking in the test's engine, and
// probe tween kinds whose updates the test scripts.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "platform/app/LogType.h"
#include "support/PlatformTest.h"

namespace TweenTesting {

using Kivo::Systems::TweenSystem::ITween;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenDebugInformation;

// A tween kind whose update runs the test's step. It counts its updates inside the value, so a
// test sees whether the pool kept what the update changed.
class ProbeTween : public ITween {
public:
    using Step = std::function<bool(ProbeTween&)>;

    ProbeTween() = default;
    explicit ProbeTween(Step step) : step(std::move(step)) {}

    void Initialize() override {
        ++initializeCalls;
        if (onInitialize) onInitialize(*this);
    }
    bool Update() override {
        ++updates;
        return step ? step(*this) : false;
    }
    void SetTarget(Platform::Object*) override {}
    float Duration() const override { return 0; }
    float Delay() const override { return 0; }
    void SetDelay(float) override {}
    void SetStart() override {}
    void SetEnd() override {}
    Kivo::Systems::TweenSystem::Main::TweenDebugInformation TweenDebugInformation() const override {
        return debugInformation;
    }

    Step step;
    std::function<void(ProbeTween&)> onInitialize;
    int updates = 0;
    int initializeCalls = 0;
    Kivo::Systems::TweenSystem::Main::TweenDebugInformation debugInformation{"Build", "Probe.cs", 7};
};

// Further kinds with pools of their own.
class SecondProbe : public ProbeTween {
public:
    using ProbeTween::ProbeTween;
};
class ThirdProbe : public ProbeTween {
public:
    using ProbeTween::ProbeTween;
};

// A step that never finishes, and one that finishes at its first update.
inline ProbeTween::Step Running() {
    return [](ProbeTween&) { return false; };
}
inline ProbeTween::Step FinishAtOnce() {
    return [](ProbeTween&) { return true; };
}
// Finishes at the first update after the flag was set.
inline ProbeTween::Step FinishWhen(const bool& flag) {
    return [&flag](ProbeTween&) { return flag; };
}

class TweenTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        TweenAdmin::ResetForTests();
        TweenAdmin::Initialize();
    }
    void TearDown() override {
        TweenAdmin::ResetForTests();
        PlatformTest::TearDown();
    }

    // One frame of a quarter second, which floats hold exactly.
    void Tick(int frames = 1) { RunFrames(frames, 0.25); }

    std::vector<std::string> ConsoleErrors() const { return console.ErrorTexts(); }

    Testing::ConsoleCapture console;
};

}  // namespace TweenTesting
