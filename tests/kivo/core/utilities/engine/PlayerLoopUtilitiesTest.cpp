/*
 * Verifies adding functions to the engine's frame loop and taking them out again. Functions are
 * appended to a phase with an owner type as label, frames are run, and the recorded order of calls
 * is compared. The free functions and the component write through one global pointer, which the
 * fixture aims at its own log before each test. StepNames reads the loop itself, for the cases
 * where the structure matters and not just what ran. The last test bypasses the loop and works on
 * hand-made trees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/app/Application.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/scene/GameObject.h"
#include "support/PlatformTest.h"

namespace KivoTests::Hooks {
// These types are only labels. They live in a named namespace because the error text checked below
// contains the full name of the owner.
struct Owner {};
struct NotAPhase {};
}  // namespace KivoTests::Hooks

namespace {

using Kivo::Core::Utilities::Engine::PlayerLoopUtilities;
using Platform::PlayerLoopSystem;
using Platform::TypeId;

// Plain function pointers carry no state, so the recorders reach the log through this global. It
// must point at a live vector before any frame runs.
std::vector<std::string>* trace = nullptr;
void First() { trace->push_back("first"); }
void Second() { trace->push_back("second"); }
void Never() { trace->push_back("never"); }

// Stands for the work the phase does by itself, so the log shows where appended functions fall in
// relation to component updates.
struct UpdateRecorder : Platform::Component {
    void Update() override { trace->push_back("component"); }
};

// Names of the entries of one phase, as the loop holds them.
std::vector<std::string> StepNames(const std::string& phase) {
    std::vector<std::string> names;
    // The phase asked for must have a list of its own, since it is dereferenced; a name that no
    // phase has gives an empty result.
    const PlayerLoopSystem loop = Platform::PlayerLoop::GetCurrentPlayerLoop();
    for (const auto& p : *loop.subSystemList)
        if (p.type.Name() == phase)
            for (const auto& step : *p.subSystemList) names.push_back(step.type.Name());
    return names;
}

class PlayerLoopUtilitiesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The fixture is created anew for each test, so every test starts with an empty log.
        trace = &log;
    }
    void Append(void (*f)()) {
        PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::Update>(TypeId::Of<KivoTests::Hooks::Owner>(), f);
    }
    std::vector<std::string> log;
};

TEST_F(PlayerLoopUtilitiesTest, AppendedFunctionsRunAfterThePhaseStepsInAppendOrder) {
    Platform::GameObject::Create("C")->AddComponent<UpdateRecorder>();
    Append(&First);
    Append(&Second);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"component", "first", "second", "component", "first", "second"}));
    auto names = StepNames("Update");
    // The phase has steps of its own besides the appended ones, so only a lower bound is checked
    // before the last name is read.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.back(), "Owner");
}

TEST_F(PlayerLoopUtilitiesTest, AppendingToAMissingPhaseReportsAndChangesNothing) {
    std::vector<std::pair<std::string, Platform::LogType>> console;
    // The handler collects into a local vector by reference, so it is removed again below before
    // that vector goes out of scope.
    auto token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view text, std::string_view, Platform::LogType type) { console.emplace_back(text, type); });
    auto before = StepNames("Update");
    PlayerLoopUtilities::AppendToPlayerLoop<KivoTests::Hooks::NotAPhase>(TypeId::Of<KivoTests::Hooks::Owner>(), &Never);
    Platform::Application::LogMessageReceivedThreaded.Remove(token);
    // Had the function been added to some other phase, this frame would record "never".
    RunFrames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(StepNames("Update"), before);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].first, "Could not add to player loop with target NotAPhase by KivoTests.Hooks.Owner");
    EXPECT_EQ(console[0].second, Platform::LogType::Error);
}

TEST_F(PlayerLoopUtilitiesTest, RemovingStopsOnlyThatFunctionAndKeepsTheOrder) {
    Append(&First);
    Append(&Never);
    Append(&Second);
    // All three entries carry the same owner type, so only the function itself can tell them
    // apart.
    PlayerLoopUtilities::RemoveFromPlayerLoop(&Never);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PlayerLoopUtilitiesTest, RemovingAFunctionNeverAppendedLeavesTheLoop) {
    Append(&First);
    auto before = StepNames("Update");
    PlayerLoopUtilities::RemoveFromPlayerLoop(&Never);
    // An empty function must not match entries that have no function of their own. The EarlyUpdate
    // count below checks that no other phase lost a step through it.
    PlayerLoopUtilities::RemoveFromPlayerLoop(Platform::UpdateFunction());
    EXPECT_EQ(StepNames("Update"), before);
    EXPECT_EQ(StepNames("EarlyUpdate").size(), 1u);
}

TEST_F(PlayerLoopUtilitiesTest, TwiceAppendedRunsTwiceAndOneRemovalTakesOne) {
    Append(&First);
    Append(&First);
    RunFrames(1);
    PlayerLoopUtilities::RemoveFromPlayerLoop(&First);
    RunFrames(1);
    // The first frame contributes two entries and the second, after one removal, only one.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "first"}));
}

TEST_F(PlayerLoopUtilitiesTest, MemberFunctionsCompareByFunctionAndTarget) {
    // Both bindings use the same member function, so the target object is the only thing that
    // differs between them.
    struct Hook {
        std::string name;
        void Tick() { trace->push_back(name); }
    };
    Hook a{"a"}, b{"b"};
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreLateUpdate>(
        TypeId::Of<Hook>(), Platform::UpdateFunction::Bind<&Hook::Tick>(&a));
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreLateUpdate>(
        TypeId::Of<Hook>(), Platform::UpdateFunction::Bind<&Hook::Tick>(&b));
    // This binding is built afresh, so the match rests on equal function and target and not on
    // keeping the original binding object.
    PlayerLoopUtilities::RemoveFromPlayerLoop(Platform::UpdateFunction::Bind<&Hook::Tick>(&a));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

// A hand-made tree shows the search orders: insertion is depth first (an entry before its nested
// entries), removal compares a whole level before it descends.
TEST_F(PlayerLoopUtilitiesTest, RecursiveStepsFollowTheirSearchOrders) {
    PlayerLoopSystem nested;
    nested.type = TypeId::Of<Platform::Loop::Update>();
    // The list is optional and starts out absent, so it has to be created before anything is
    // pushed into it.
    nested.subSystemList = std::vector<PlayerLoopSystem>{};
    nested.subSystemList->push_back(PlayerLoopSystem{TypeId::Of<KivoTests::Hooks::Owner>(), {}, &First});

    PlayerLoopSystem root;
    // The same function sits below the first entry and directly in the second. A depth-first
    // removal would take the nested one, while a level-by-level removal takes the second entry.
    root.subSystemList = std::vector<PlayerLoopSystem>{nested, PlayerLoopSystem{TypeId::Of<int>(), {}, &First}};

    PlayerLoopSystem tree = root;
    ASSERT_TRUE(PlayerLoopUtilities::RemoveSystem(tree, &First));
    ASSERT_EQ(tree.subSystemList->size(), 1u);  // the level-one entry went, the nested one stayed
    EXPECT_EQ((*tree.subSystemList)[0].subSystemList->size(), 1u);

    // The entry passed in is itself of the wanted type, so the search must test the starting entry
    // and not just its descendants.
    PlayerLoopSystem leaf{TypeId::Of<Platform::Loop::Update>(), {}, {}};
    PlayerLoopSystem addition{TypeId::Of<KivoTests::Hooks::Owner>(), {}, &Second};
    ASSERT_TRUE(PlayerLoopUtilities::AddToSystem<Platform::Loop::Update>(leaf, addition));
    ASSERT_TRUE(leaf.subSystemList.has_value());  // an entry without a list gets one of length 1
    EXPECT_EQ(leaf.subSystemList->size(), 1u);
    // Neither the type matches nor is there a list to search, so nothing is added and the result
    // is false.
    PlayerLoopSystem none{TypeId::Of<int>(), {}, {}};
    EXPECT_FALSE(PlayerLoopUtilities::AddToSystem<Platform::Loop::Update>(none, addition));
}

}  // namespace
