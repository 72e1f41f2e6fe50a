/*
 * Checks how Template makes instances of a prefab and hands back the component on their root.
 * SingleInstance keeps its instance and returns it until it is destroyed, while NewInstance makes
 * another on each call and leaves the kept one alone. The fixture supplies a parent transform and
 * records new components through the instantiate callback, so the tests can count creations as
 * well as compare pointers. Error cases cover a template without a prefab and a prefab without the
 * component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kivo/core/types/Template.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Types::Template;
using Platform::GameObject;
using Platform::Prefab;

class CoinView : public Platform::Component {};

class TemplateTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        // The base set-up runs before the first GameObject is created.
        PlatformTest::SetUp();
        parent = GameObject::Create("Counter")->GetTransform();
        coins.SetOnInstantiate([this](CoinView* coin) { created.push_back(coin); });
    }

    // Builds a root carrying the component plus one child, so that a test can tell whether the
    // whole hierarchy was made: an instance must have a child count of 1.
    static std::shared_ptr<const Prefab> CoinPrefab() {
        return std::make_shared<const Prefab>("Coin", [](GameObject& root) {
            root.AddComponent<CoinView>();
            GameObject::Create("Sparkle")->GetTransform()->SetParent(root.GetTransform());
        });
    }

    Platform::Transform* parent = nullptr;
    Template<CoinView> coins{CoinPrefab()};
    std::vector<CoinView*> created;
};

TEST_F(TemplateTest, SingleInstanceIsMadeOnceUnderTheParentAndCached) {
    CoinView* first = coins.SingleInstance(parent);
    CoinView* second = coins.SingleInstance(parent);
    EXPECT_EQ(first, second);
    EXPECT_EQ(created, std::vector<CoinView*>({first}));
    EXPECT_EQ(first->GetTransform()->Parent(), parent);
    EXPECT_EQ(first->GetTransform()->ChildCount(), 1);
}

TEST_F(TemplateTest, NewInstanceMakesOneEachCallAndLeavesTheCacheAlone) {
    CoinView* a = coins.NewInstance(parent);
    CoinView* b = coins.NewInstance(parent);
    EXPECT_NE(a, b);
    EXPECT_EQ(created, std::vector<CoinView*>({a, b}));
    CoinView* single = coins.SingleInstance(parent);
    EXPECT_NE(single, a);
    EXPECT_NE(single, b);
    // Two new instances and one single instance make three callbacks and three children, so the
    // single instance was neither taken from a nor b.
    EXPECT_EQ(created.size(), 3u);
    EXPECT_EQ(parent->ChildCount(), 3);
}

TEST_F(TemplateTest, DestroyedSingleInstanceIsMadeAnewWithTheCallbackAgain) {
    CoinView* first = coins.SingleInstance(parent);
    Platform::Destroy(first->GetGameObject());
    // A frame runs after Destroy so that the object is gone before the next request; the template
    // must then notice that its kept pointer is dead.
    RunFrames(1);
    CoinView* second = coins.SingleInstance(parent);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(created.back(), second);
    EXPECT_EQ(coins.SingleInstance(parent), second);
}

TEST_F(TemplateTest, RemovedCallbackIsNoLongerCalled) {
    coins.SetOnInstantiate(nullptr);
    coins.NewInstance(parent);
    EXPECT_TRUE(created.empty());
}

TEST_F(TemplateTest, TemplateWithoutAnObjectThrowsNullReference) {
    Template<CoinView> empty;
    EXPECT_THROW(empty.SingleInstance(parent), Platform::NullReferenceException);
    EXPECT_THROW(empty.NewInstance(parent), Platform::NullReferenceException);
}

TEST_F(TemplateTest, TemplateWhoseRootLacksTheComponentThrowsAndLeavesNoObject) {
    // With no build function the prefab yields a bare root without a CoinView.
    Template<CoinView> wrong(std::make_shared<const Prefab>("Plain", nullptr));
    EXPECT_THROW(wrong.SingleInstance(parent), Platform::NullReferenceException);
    // The instance has to exist before its component can be looked up, so the failed attempt must
    // not leave it under the parent. The second call throws again, which shows that the failure is
    // not kept as a result.
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_THROW(wrong.SingleInstance(parent), Platform::NullReferenceException);
}

}  // namespace
