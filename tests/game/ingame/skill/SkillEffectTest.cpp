// What every skill run shares: the log lines, the events in order, the session's news of a use,
// and how a cancelled or failed body ends the run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/ingame/skill/compass/CompassEffect.h"
#include "game/ingame/skill/hint/HintEffect.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"
#include "support/ConsoleCapture.h"

namespace {

using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Skill::SkillEffect;

// A body that ends as the test says, after one frame.
class ScriptedEffect : public SkillEffect {
public:
    // How the body ends: it returns, waits on the session's token to be cancelled, or throws an
    // ordinary exception.
    enum class End { Normally, Cancelled, Failed };
    End end = End::Normally;
    bool leavePaused = false;
    bool canRunSkill = true;

    ScriptedEffect() : SkillEffect("ScriptedEffect") {}

protected:
    Platform::Task<> OnRun(GameSession* session) override {
        // The pause is set before the first wait and never lifted in this body, so a run that ends
        // unpaused had it cleared by SkillEffect itself.
        if (leavePaused) SetIsPaused(true);
        co_await Platform::NextFrame();
        // This wait carries the session's token. The session has to end before the next frame
        // passes, or the body would simply return and the run would count as a normal one.
        if (end == End::Cancelled) co_await Platform::NextFrame(session->CancellationToken());
        if (end == End::Failed) throw std::runtime_error("the body broke");
    }
    bool CanRunSkill(GameSession*) override { return canRunSkill; }
};

class SkillEffectTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        session = StartSession(Level01());
        RunFrames(2);
        effect.OnRunStarted.Add([this] { events.push_back("started"); });
        effect.OnSkillUsed.Add([this] { events.push_back("used"); });
        // The pause is read at the moment the finish is raised: a run still paused by then would
        // be noted as "finished paused" and miss the expected list.
        effect.OnRunFinished.Add([this] { events.push_back("finished" + std::string(effect.IsPaused() ? " paused" : "")); });
        // The session's news goes into the same list as the skill's own events, which fixes their
        // order against each other and not only their number.
        session->OnAnySkillUsed.Add([this] { events.push_back("session"); });
    }

    ScriptedEffect effect;
    GameSession* session = nullptr;
    std::vector<std::string> events;
};

TEST_F(SkillEffectTest, ARunRaisesItsEventsInOrderAndEndsUnpaused) {
    effect.leavePaused = true;
    // The run starts inside this call, before a frame has passed, so IsAnyRunning already holds on
    // the next line.
    Platform::Task<> run = effect.Run(session);
    EXPECT_TRUE(effect.IsAnyRunning());
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "used", "session", "finished"}));
    EXPECT_FALSE(effect.IsAnyRunning());
    EXPECT_EQ(LogLines("Running skill: ScriptedEffect").size(), 1u);
}

TEST_F(SkillEffectTest, ACancelledOrFailedBodyRaisesOnlyTheStartAndTheFinish) {
    // The failure first: the cancellation ends the session.
    for (const ScriptedEffect::End end : {ScriptedEffect::End::Failed, ScriptedEffect::End::Cancelled}) {
        events.clear();
        effect.end = end;
        Testing::ConsoleCapture console;
        Platform::Task<> run = effect.Run(session);
        // This frame takes the body past its first wait. The failing body throws here; the
        // cancelled one moves on to the wait with the session's token, so the session must not be
        // destroyed earlier.
        RunFrames(1);
        if (end == ScriptedEffect::End::Cancelled) ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        RunFrames(2);
        // The task completes with either ending. The difference shows in GetResult, which rethrows
        // the cancellation but not the runtime_error.
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
        if (end == ScriptedEffect::End::Cancelled) {
            EXPECT_THROW(run.GetResult(), Platform::OperationCanceledException) << "the cancellation reaches the caller";
            EXPECT_EQ(LogLines("Skill ScriptedEffect was cancelled.").size(), 1u);
        } else {
            EXPECT_NO_THROW(run.GetResult()) << "any other failure is swallowed";
            EXPECT_EQ(console.Matching("the body broke").size(), 1u);
        }
    }
}

TEST_F(SkillEffectTest, CanRunAsksTheSkillOnlyWhenNoRunBlocksIt) {
    // A run in progress blocks a new one unless CanRunConcurrent_ is set: with a willing skill,
    // running without it gives false and running with it gives true. With nothing running, the
    // skill's own answer decides.
    struct Case {
        bool running;
        bool concurrent;
        bool skill;
        bool expected;
    };
    for (const Case& c : {Case{false, false, true, true}, Case{true, false, true, false}, Case{true, true, true, true},
                          Case{false, false, false, false}}) {
        effect.CanRunConcurrent_ = c.concurrent;
        effect.canRunSkill = c.skill;
        // A case without a run gets a finished task in its place. A case's run must be over before
        // the next case starts, or it would still count as running there; the two frames at the
        // end of the loop outlast the body's single wait.
        Platform::Task<> run = c.running ? effect.Run(session) : Platform::Task<>::CompletedTask();
        EXPECT_EQ(effect.CanRun(session), c.expected) << c.running << c.concurrent << c.skill;
        RunFrames(2);
    }
    // Two of the four cases answer false, the blocked one and the refused one, and both leave a
    // line; adding a case that answers false changes this number.
    EXPECT_EQ(LogLines("Can run skill: False").size(), 2u);
}

// A skill asset takes what it names and keeps its defaults for what it leaves out; a view it names
// must be a template, a flag a flag.
TEST_F(SkillEffectTest, SkillAssetsReadTheirDesignerValuesAndRefuseWhatCannotWork) {
    using ZuvodoRazidav::InGame::Skill::Compass::CompassEffect;
    using ZuvodoRazidav::InGame::Skill::Hint::HintEffect;
    // The text leaves out _DisableInteraction and the zoom-out delay, so the checks for false and
    // 0.3 read defaults while the others read given values.
    const auto hint = HintEffect::FromJson(nlohmann::json::parse(
        R"({"_DisableCameraControl": true, "_Sfx": {"Sfx": "Audio/HintStartSfx", "Delay": 0.5},
            "_FocusTween": {"_Speed": 12}, "_HintView": "HintView", "_HintZoom": 9})"));
    EXPECT_FALSE(hint->DisableInteraction());
    EXPECT_TRUE(hint->DisableCameraControl());
    ASSERT_NE(hint->Sfx_.Sfx, nullptr);
    EXPECT_EQ(hint->Sfx_.Delay, 0.5f);
    EXPECT_NE(hint->HintView_, nullptr);
    EXPECT_EQ(hint->HintZoom_, 9);
    EXPECT_EQ(hint->ZoomOutDelay_, 0.3f) << "the default";
    EXPECT_FLOAT_EQ(hint->FocusTween_.ResolveDiff(24).Duration(), 2) << "24 units at 12 a second";
    // An explicit null is accepted and means no view, unlike a name that finds no template, which
    // throws below.
    const auto compass = CompassEffect::FromJson(nlohmann::json::parse(R"({"_Duration": 4, "_CompassView": null})"));
    EXPECT_EQ(compass->Duration(), 4);
    EXPECT_EQ(compass->CompassView_, nullptr);

    // In order: a view name without a template, a string where a flag belongs, an array where the
    // object belongs. Which exception is thrown is left open.
    for (const char* text : {R"({"_HintView": "NoSuchView"})", R"({"_DisableInteraction": "yes"})", R"([1])"})
        EXPECT_ANY_THROW(HintEffect::FromJson(nlohmann::json::parse(text))) << text;
}

}  // namespace
