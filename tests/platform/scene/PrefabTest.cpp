#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;
using Platform::Instantiate;
using Platform::Prefab;

class Marker : public Platform::Component {};

class PrefabTest : public Testing::PlatformTest {
protected:
    Prefab card{"Card", [](GameObject& root) {
                    root.AddComponent<Marker>();
                    GameObject::Create("Icon")->GetTransform()->SetParent(root.GetTransform());
                }};
};

TEST_F(PrefabTest, InstantiateBuildsANewTreeUnderTheParentEachTime) {
    Platform::Transform* parent = GameObject::Create("Bar")->GetTransform();
    GameObject* first = Instantiate(&card, parent);
    GameObject* second = Instantiate(&card, parent);
    EXPECT_NE(first, second);
    for (GameObject* root : {first, second}) {
        EXPECT_EQ(root->Name(), "Card");
        EXPECT_EQ(root->GetTransform()->Parent(), parent);
        EXPECT_NE(root->GetComponent<Marker>(), nullptr);
        ASSERT_EQ(root->GetTransform()->ChildCount(), 1);
        EXPECT_EQ(root->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Icon");
    }
}

TEST_F(PrefabTest, WithoutAParentTheCopyIsASceneRoot) {
    GameObject* root = Instantiate(&card);
    EXPECT_EQ(root->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(root->GetScene(), &Platform::SceneManager::Current().ActiveScene());
}

TEST_F(PrefabTest, MissingPrefabOrDestroyedParentThrows) {
    EXPECT_THROW(Instantiate(nullptr), Platform::NullReferenceException);
    GameObject* parent = GameObject::Create("Gone");
    Platform::DestroyImmediate(parent);
    EXPECT_THROW(Instantiate(&card, parent->GetTransform()), Platform::MissingReferenceException);
}

TEST_F(PrefabTest, FailingBuilderLeavesNoHalfBuiltTree) {
    Platform::Transform* parent = GameObject::Create("Bar")->GetTransform();
    Prefab broken{"Broken", [](GameObject& root) {
                      GameObject::Create("Part")->GetTransform()->SetParent(root.GetTransform());
                      throw std::runtime_error("bad layout");
                  }};
    EXPECT_THROW(Instantiate(&broken, parent), std::runtime_error);
    EXPECT_EQ(parent->ChildCount(), 0);
}

}  // namespace
