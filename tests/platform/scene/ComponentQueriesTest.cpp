/*
 * Pins down which components the hierarchy and scene searches return, and in what order. SetUp
 * builds one four-object tree with a Marker on each object and Middle switched off, and the tests
 * search it downwards, upwards and across the loaded scenes. Most checks turn the markers found
 * into their objects, so an expected list reads as a path through the tree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;

class Marker : public Platform::Component {};

// Root (marker) > Middle (inactive, marker) > Leaf (marker); Root > Side (marker).
class ComponentQueriesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        root = Make("Root", nullptr);
        // Middle is attached before Side, which puts Middle and Leaf ahead of Side in a
        // depth-first list.
        middle = Make("Middle", root);
        leaf = Make("Leaf", middle);
        side = Make("Side", root);
        // Leaf keeps its own active flag but becomes inactive in the hierarchy through Middle.
        middle->SetActive(false);
    }

    static GameObject* Make(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        object->AddComponent<Marker>();
        return object;
    }

    static std::vector<GameObject*> ObjectsOf(const std::vector<Marker*>& markers) {
        std::vector<GameObject*> objects;
        for (Marker* marker : markers) objects.push_back(marker->GetGameObject());
        return objects;
    }

    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* side = nullptr;
};

TEST_F(ComponentQueriesTest, ChildrenAreSearchedDepthFirstAndInactiveOnesOnlyWhenAsked) {
    EXPECT_EQ(ObjectsOf(root->GetComponentsInChildren<Marker>(true)), (std::vector{root, middle, leaf, side}));
    EXPECT_EQ(ObjectsOf(root->GetComponentsInChildren<Marker>()), (std::vector{root, side}));
    // The object the search starts from is filtered too: Middle is inactive, and so is Leaf below
    // it.
    EXPECT_TRUE(middle->GetComponentsInChildren<Marker>().empty());
}

TEST_F(ComponentQueriesTest, TheNearestParentWithTheComponentIsFound) {
    middle->SetActive(true);
    // Disabling the component doesn't hide it from the search, unlike deactivating its object
    // further down.
    leaf->GetComponent<Marker>()->SetEnabled(false);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->GetGameObject(), leaf) << "the object itself comes first";
    Platform::DestroyImmediate(leaf->GetComponent<Marker>());
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->GetGameObject(), middle);
    middle->SetActive(false);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->GetGameObject(), root) << "inactive objects are passed over";
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true)->GetGameObject(), middle);
}

TEST_F(ComponentQueriesTest, EveryLoadedSceneIsSearchedAndEachComponentKnowsItsScene) {
    GameObject* kept = Make("Kept", nullptr);
    Platform::DontDestroyOnLoad(kept);
    std::vector<Marker*> all = Platform::FindObjectsOfType<Marker>(true);
    EXPECT_EQ(ObjectsOf(all), (std::vector{root, middle, leaf, side, kept}));
    EXPECT_EQ(all.back()->GetGameObject()->GetScene(), &Platform::SceneManager::Current().PersistentScene());
    EXPECT_EQ(all.front()->GetGameObject()->GetScene(), &Platform::SceneManager::Current().ActiveScene());
    // Root, Side and Kept remain of the five; Middle and Leaf are inactive.
    EXPECT_EQ(Platform::FindObjectsOfType<Marker>().size(), 3u) << "inactive ones only when asked";
}

}  // namespace
