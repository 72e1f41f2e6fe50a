#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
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

TEST_F(PrefabTest, AUiTemplatesRootIsARectTransform) {
    Prefab panel{"Panel", nullptr, Prefab::Root::UI};
    GameObject* root = Instantiate(&panel);
    EXPECT_NE(dynamic_cast<Platform::RectTransform*>(root->GetTransform()), nullptr);
    EXPECT_EQ(dynamic_cast<Platform::RectTransform*>(Instantiate(&card)->GetTransform()), nullptr);
}

TEST_F(PrefabTest, TheLibraryFindsTemplatesByNameAndALaterOneReplacesTheFirst) {
    Platform::PrefabLibrary::Register("Card", [](GameObject& root) { root.SetLayer(1); });
    auto second = Platform::PrefabLibrary::Register("Card", [](GameObject& root) { root.SetLayer(2); }, Prefab::Root::UI);
    EXPECT_EQ(Platform::PrefabLibrary::Find("Card"), second);
    EXPECT_EQ(Instantiate(second.get())->Layer(), 2);
    EXPECT_EQ(Platform::PrefabLibrary::Find("Missing"), nullptr);
    EXPECT_THROW(Platform::PrefabLibrary::Register("", [](GameObject&) {}), Platform::ArgumentException);
    EXPECT_THROW(Platform::PrefabLibrary::Register("Empty", nullptr), Platform::ArgumentException);
}

}  // namespace
