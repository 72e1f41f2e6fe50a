/*
 * Exercises a component that keeps one object at a fixed world offset from another. Before each
 * test SetUp creates a fresh leader and follower with no link between them. The tests add the
 * component to the follower, hand it a target through Initialize, then move or destroy one side
 * and look at the other after RunFrames, because the following takes place during frames.
 */
#include "kivo/core/tools/components/FollowParentComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Tools::Components::FollowParentComponent;
using Platform::GameObject;
using Platform::Ref;
using Testing::VectorNear;

class FollowParentComponentTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        leader = GameObject::Create("Leader");
        follower = GameObject::Create("Follower");
    }

    GameObject* leader = nullptr;
    GameObject* follower = nullptr;
};

TEST_F(FollowParentComponentTest, TheFollowerKeepsItsWorldOffsetFromTheOneItFollows) {
    leader->GetTransform()->SetPosition({1, 1, 0});
    follower->GetTransform()->SetPosition({4, 5, 0});
    auto* follow = follower->AddComponent<FollowParentComponent>();
    // The leader has moved since the component was added, which tells apart when the offset is
    // taken. Taken at Initialize it is (4, 5) - (10, 0) = (-6, 5), so a leader at x 20 puts the
    // follower at (14, 5). Taken at AddComponent it would be (3, 4) and give (23, 4).
    leader->GetTransform()->SetPosition({10, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(VectorNear(follower->GetTransform()->Position(), {4, 5, 0})) << "not before Initialize";
    follow->Initialize(leader->GetTransform());
    leader->GetTransform()->SetPosition({20, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(VectorNear(follower->GetTransform()->Position(), {14, 5, 0}));
    follow->Initialize(follower->GetTransform());
    RunFrames(1);
    EXPECT_TRUE(VectorNear(follower->GetTransform()->Position(), {14, 5, 0})) << "a later Initialize does nothing";
}

TEST_F(FollowParentComponentTest, TheFollowerGoesWithTheObjectItFollows) {
    // The Ref can still be asked about the object after its destruction, which the raw pointer
    // cannot.
    const Ref<GameObject> followerRef = follower;
    follower->AddComponent<FollowParentComponent>()->Initialize(leader->GetTransform());
    Platform::Destroy(leader);
    RunFrames(1);
    EXPECT_FALSE(followerRef.IsAlive());
}

TEST_F(FollowParentComponentTest, WithoutAParentItReportsAndSwitchesItselfOff) {
    Testing::ConsoleCapture console;
    auto* follow = follower->AddComponent<FollowParentComponent>();
    follow->Initialize();
    EXPECT_FALSE(follow->Enabled());
    EXPECT_EQ(console.ErrorTexts(), (std::vector<std::string>{"FollowParentComponent requires a parent transform to follow."}));
    follower->GetTransform()->SetParent(leader->GetTransform());
    // The failed Initialize switched the component off, so it is enabled again before the second
    // attempt. That attempt counts as the first successful one: both objects are at the origin,
    // the offset is zero, and the follower ends exactly where the leader goes.
    follow->SetEnabled(true);
    follow->Initialize();
    leader->GetTransform()->SetPosition({3, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(VectorNear(follower->GetTransform()->Position(), {3, 0, 0})) << "its own parent, once it has one";
}

TEST_F(FollowParentComponentTest, AFollowerDestroyedFirstLeavesTheOtherAlone) {
    const Ref<GameObject> leaderRef = leader;
    follower->AddComponent<FollowParentComponent>()->Initialize(leader->GetTransform());
    Platform::Destroy(follower);
    RunFrames(1);
    // The frame before this one has already completed the follower's destruction, so the leader
    // goes down with nothing left to take along.
    Platform::Destroy(leader);
    RunFrames(1);
    EXPECT_FALSE(leaderRef.IsAlive());
}

}  // namespace
