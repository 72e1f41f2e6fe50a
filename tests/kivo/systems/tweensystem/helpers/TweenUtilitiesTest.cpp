/*
 * Checks two helpers: GetT, which turns a start time and tween options into normalised time, and
 * GetTarget, which finds a component from an object. The first test advances the scheduler clock
 * to a known time and works through a table; the second builds a small hierarchy step by step, and
 * its later checks depend on the objects added before.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenUtilities;
using Kivo::Systems::TweenSystem::Main::TweenOptions;
using Platform::GameObject;

constexpr float Infinity = std::numeric_limits<float>::infinity();

// An empty component type, so the search can find just the instances placed by the test.
class Marker : public Platform::Component {};

class TweenUtilitiesTest : public TweenTest {
protected:
    static GameObject* ChildOf(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
};

TEST_F(TweenUtilitiesTest, NormalisedTimeCountsFromStartPlusDelayOverTheDuration) {
    Tick(4);
    // The table is worked out for a clock of exactly 1 second, four frames of 0.25.
    ASSERT_EQ(TweenAdmin::FrameTime(), 1.0f);
    struct Case {
        float startTime, delay, duration, t;
    };
    // The value is (1 - start - delay) / duration: the second row gives (1 - 0.5 - 0.25) / 1 =
    // 0.25, and the fourth is negative because the delay is not over.
    const Case cases[] = {
        {0, 0, 2, 0.5f},
        {0.5f, 0.25f, 1, 0.25f},
        {1, 0, 1, 0},
        {0, 2, 1, -1},
        // A zero duration jumps from waiting to ended; at its very start it still waits.
        {0.5f, 0, 0, Infinity},
        {2, 0, 0, -Infinity},
        {1, 0, 0, TweenUtilities::WaitingTime},
        {0.5f, 0.5f, 0, TweenUtilities::WaitingTime},
        // A negative duration counts as zero instead of making the tween wait for ever.
        {0, 0, -2, Infinity},
        {0, 3, -2, -Infinity},
    };
    for (const Case& c : cases) {
        TweenOptions<float> options(1, c.duration, Ease::Linear, c.delay);
        EXPECT_EQ(TweenUtilities::GetT(c.startTime, options), c.t)
            << "start " << c.startTime << " delay " << c.delay << " duration " << c.duration;
    }
}

TEST_F(TweenUtilitiesTest, TheTargetIsTheObjectItselfOrTheFirstOneOnAnActiveObjectBelowIt) {
    GameObject* root = GameObject::Create("root");
    GameObject* inactive = ChildOf(root, "inactive");
    Marker* hidden = inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    EXPECT_EQ(TweenUtilities::GetTarget<Marker>(root), nullptr);
    // Passing the component itself returns it even though its object is inactive; the active check
    // concerns the search below an object.
    EXPECT_EQ(TweenUtilities::GetTarget<Marker>(hidden), hidden);

    GameObject* active = ChildOf(root, "active");
    Marker* deep = ChildOf(active, "grandchild")->AddComponent<Marker>();
    // The search goes deeper than direct children and passes over the inactive branch, although
    // that one was added first.
    EXPECT_EQ(TweenUtilities::GetTarget<Marker>(root), deep);
    EXPECT_EQ(TweenUtilities::GetTarget<Marker>(root->GetTransform()), deep);
    EXPECT_EQ(TweenUtilities::GetTarget<Platform::Transform>(active->GetTransform()), active->GetTransform());

    Marker* own = root->AddComponent<Marker>();
    // A component on the object itself wins over the one found deeper.
    EXPECT_EQ(TweenUtilities::GetTarget<Marker>(root), own);
    EXPECT_EQ(TweenUtilities::GetTarget<Marker>(nullptr), nullptr);
}

}  // namespace
