/*
 * Checks how a Prefab, a name plus a builder function, is turned into live objects. Instantiate
 * makes a fresh root, lets the builder fill it in and leaves it under a parent, at the scene root
 * or at a given position. The tests cover that placement, the kind of root transform and what
 * remains when a step throws. The fixture's two templates serve several tests, and PrefabLibrary
 * adds lookup by name.
 */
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
#include "support/VectorAssertions.h"

namespace {

using Platform::GameObject;
using Platform::Instantiate;
using Platform::Prefab;

class Marker : public Platform::Component {};

class PrefabTest : public Testing::PlatformTest {
protected:
    Prefab card{"Card", [](GameObject& root) {
                    root.AddComponent<Marker>();
                    // Icon starts as a scene root and joins the copy through SetParent, so a
                    // builder has to attach the objects it creates.
                    GameObject::Create("Icon")->GetTransform()->SetParent(root.GetTransform());
                }};
    // Its builder places the root at (1, 2, 0).
    Prefab placed{"Placed", [](GameObject& root) { root.GetTransform()->SetLocalPosition({1, 2, 0}); }};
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
        // Exactly one child each: the second call must not add its Icon to the first copy. The
        // assert also guards GetChild(0).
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
    // The parent is destroyed, not null, hence a different exception from the null prefab above.
    // Its GetTransform can still be called because memory is kept until the frame ends.
    Platform::DestroyImmediate(parent);
    EXPECT_THROW(Instantiate(&card, parent->GetTransform()), Platform::MissingReferenceException);
}

TEST_F(PrefabTest, FailingBuilderLeavesNoHalfBuiltTree) {
    Platform::Transform* parent = GameObject::Create("Bar")->GetTransform();
    Prefab broken{"Broken", [](GameObject& root) {
                      GameObject::Create("Part")->GetTransform()->SetParent(root.GetTransform());
                      // The throw comes after the root exists and Part hangs from it, so there is
                      // a partial tree to clear away. The builder's own exception type must still
                      // reach the caller.
                      throw std::runtime_error("bad layout");
                  }};
    EXPECT_THROW(Instantiate(&broken, parent), std::runtime_error);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(PrefabTest, AUiTemplatesRootIsARectTransform) {
    // A Prefab built directly may have a null builder and gives a bare root; the library's
    // Register refuses one.
    Prefab panel{"Panel", nullptr, Prefab::Root::UI};
    GameObject* root = Instantiate(&panel);
    EXPECT_NE(dynamic_cast<Platform::RectTransform*>(root->GetTransform()), nullptr);
    EXPECT_EQ(dynamic_cast<Platform::RectTransform*>(Instantiate(&card)->GetTransform()), nullptr);
}

TEST_F(PrefabTest, TheLibraryFindsTemplatesByNameAndALaterOneReplacesTheFirst) {
    Platform::PrefabLibrary::Register("Card", [](GameObject& root) { root.SetLayer(1); });
    // The second registration under the same name changes both the builder and the root kind;
    // layer 2 below shows that the later builder runs.
    auto second = Platform::PrefabLibrary::Register("Card", [](GameObject& root) { root.SetLayer(2); }, Prefab::Root::UI);
    EXPECT_EQ(Platform::PrefabLibrary::Find("Card"), second);
    EXPECT_EQ(Instantiate(second.get())->Layer(), 2);
    EXPECT_EQ(Platform::PrefabLibrary::Find("Missing"), nullptr);
    EXPECT_THROW(Platform::PrefabLibrary::Register("", [](GameObject&) {}), Platform::ArgumentException);
    EXPECT_THROW(Platform::PrefabLibrary::Register("Empty", nullptr), Platform::ArgumentException);
}

TEST_F(PrefabTest, UnderAParentTheBuildersPlacementIsLocalOrKeptInTheWorld) {
    Platform::Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    // Kept local, (1, 2, 0) is scaled and shifted by the parent: x = 10 + 2 * 1 = 12 and y = 0 + 2
    // * 2 = 4.
    GameObject* local = Instantiate(&placed, parent, false);
    // Kept in the world, the root stays at (1, 2, 0) with world scale 1, which under this parent
    // means local position (-4.5, 1, 0) and local scale 0.5.
    GameObject* world = Instantiate(&placed, parent, true);
    for (GameObject* root : {local, world}) EXPECT_EQ(root->GetTransform()->Parent(), parent);
    EXPECT_TRUE(Testing::VectorNear(local->GetTransform()->Position(), {12, 4, 0}));
    EXPECT_TRUE(Testing::VectorNear(world->GetTransform()->Position(), {1, 2, 0}));
    EXPECT_TRUE(Testing::VectorNear(world->GetTransform()->LossyScale(), {1, 1, 1}));
}

TEST_F(PrefabTest, AtAPositionAndRotationTheRootIsPlacedThereAtTheSceneRoot) {
    const Platform::Quaternion turn = Platform::Quaternion::Euler(0, 0, 90);
    // The given position replaces the builder's (1, 2, 0) instead of adding to it.
    GameObject* root = Instantiate(&placed, Platform::Vector3{5, 6, 7}, turn);
    EXPECT_EQ(root->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(Testing::VectorNear(root->GetTransform()->Position(), {5, 6, 7}));
    EXPECT_TRUE(Testing::SameRotation(root->GetTransform()->Rotation(), turn));
}

TEST_F(PrefabTest, AComponentTemplateGivesTheComponentOnTheNewRoot) {
    Platform::Transform* parent = GameObject::Create("Parent")->GetTransform();
    Marker* marker = Platform::InstantiateComponent<Marker>(&card, parent);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform()->Parent(), parent);
    // A root without the component is made and destroyed again.
    EXPECT_THROW(Platform::InstantiateComponent<Marker>(&placed, parent), Platform::NullReferenceException);
    // The first call's Card is the one child; the failed Placed root has already left the parent,
    // with no frame run in between.
    EXPECT_EQ(parent->ChildCount(), 1);
}

}  // namespace
