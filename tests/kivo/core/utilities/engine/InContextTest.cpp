/*
 * Checks that temporary scene changes are undone at the right moment. A change made through
 * InContextExtensions or an InContextData constructor is undone by its holder's Dispose when no
 * anchor is given, and by the anchor when one is. Anchors made with New borrow a pooled list that
 * their copies share, and anchored data registers itself there. Deactivation shows at once, but
 * destruction only completes at the end of a frame, so the tests call EndFrame before asking
 * whether an object is still alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/types/Template.h"
#include "kivo/core/utilities/engine/InContextAnchor.h"
#include "kivo/core/utilities/engine/InContextData.h"
#include "kivo/core/utilities/engine/InContextExtensions.h"
#include "platform/lang/ListPool.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Utilities::Engine::InContextAnchor;
using Kivo::Core::Utilities::Engine::InContextData;
using Kivo::Core::Utilities::Engine::InContextExtensions;
using Platform::GameObject;
using Platform::Ref;

class Marker : public Platform::Component {};

class InContextTest : public Testing::LoggingTest {
protected:
    // Each instance root carries a Marker, so the same prefab serves both the plain instantiation
    // calls and the typed template that hands out a Marker.
    std::shared_ptr<const Platform::Prefab> card = std::make_shared<Platform::Prefab>(
        "Card", [](GameObject& root) { root.AddComponent<Marker>(); });

    // Runs a frame, so that destruction at the end of the frame has happened.
    void EndFrame() { RunFrames(1); }
};

TEST_F(InContextTest, UnanchoredDataIsUndoneWhenItsHolderDisposesIt) {
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    const InContextData shown = InContextExtensions::SetActiveInContext(*panel);
    EXPECT_TRUE(panel->ActiveSelf());
    // A Ref can still be asked whether its object lives after the object is destroyed, which a raw
    // pointer cannot.
    const Ref<GameObject> effect = GameObject::Create("Effect");
    const InContextData destroyed = InContextExtensions::DestroyAfterContext(effect.Get());
    shown.Dispose();
    destroyed.Dispose();
    EndFrame();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(InContextTest, AnAnchorUndoesItsDataInRegistrationOrderAndAgainWhenDisposedAgain) {
    const InContextAnchor anchor = InContextAnchor::New();
    std::vector<std::string> disabled;
    // OnDisable runs when an object is deactivated and also when it is destroyed, so one log
    // captures both kinds of undo and their relative order.
    struct Recorder : Platform::Component {
        std::vector<std::string>* log = nullptr;
        void OnDisable() override { log->push_back(GetGameObject()->Name()); }
    };
    std::vector<GameObject*> objects;
    for (const char* name : {"First", "Second", "Third"}) {
        GameObject* object = GameObject::Create(name);
        // The log pointer is null until this assignment, so it must be set before anything can
        // disable the object.
        object->AddComponent<Recorder>()->log = &disabled;
        objects.push_back(object);
    }
    InContextData first(objects[0], anchor);
    InContextData second(objects[1], anchor);
    const Ref<GameObject> destroyedThird = objects[2];
    // The static type of the pointer selects the kind of undo. Passed as a GameObject, the object
    // is deactivated on disposal; passed as a Platform::Object, it is destroyed.
    InContextData third(static_cast<Platform::Object*>(objects[2]), anchor);
    first.Dispose();
    EXPECT_TRUE(objects[0]->ActiveSelf()) << "anchored data is undone by its anchor only";
    anchor.Dispose();
    EndFrame();
    EXPECT_EQ(disabled, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_FALSE(destroyedThird.IsAlive());
    // Reactivating the first object makes the repeated undo visible. The third object is already
    // gone by then, so the second disposal must also cope with a dead entry.
    objects[0]->SetActive(true);
    anchor.Dispose();
    EXPECT_FALSE(objects[0]->ActiveSelf()) << "a second disposal repeats the undo, skipping what is gone";
}

TEST_F(InContextTest, AnAnchorWithoutAListFailsItsAssertionsAndDoesNothing) {
    Testing::ConsoleCapture console;
    // A default-constructed anchor has no list, unlike one from New. Registering the data below
    // logs one message and disposing the anchor logs the other, and the object stays active.
    const InContextAnchor none;
    GameObject* object = GameObject::Create("Object");
    InContextData data(object, none);
    none.Dispose();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(console.Matching("InContextAnchor datas should not be null when adding data.").size(), 1u);
    EXPECT_EQ(console.Matching("InContextAnchor datas should not be null when disposing.").size(), 1u);
}

TEST_F(InContextTest, TheAnchorsListGoesBackToItsPoolWithTheLastCopy) {
    using Pool = Platform::ListPool<InContextData>;
    // The idle list the next loan takes, and whether a loan now takes it.
    const Pool::Lease probe = Pool::Get();
    // The address is noted while the list is on loan and is only compared after the release. The
    // check relies on the pool handing out the list that was returned last.
    std::vector<InContextData>* const list = probe.List();
    Pool::Release(probe);
    // Each call borrows and returns at once, so asking the question leaves the pool as it was
    // found.
    auto nextLoanTakes = [list] {
        const Pool::Lease lease = Pool::Get();
        const bool same = lease.List() == list;
        Pool::Release(lease);
        return same;
    };
    {
        // New takes the probed list. Afterwards the list is shared by this variable, the copy
        // inside the data and a short-lived copy, and the end of that last one must not return it.
        InContextAnchor anchor = InContextAnchor::New();
        const InContextData kept(GameObject::Create("Object"), anchor);
        { const InContextAnchor copy = anchor; }
        // Overwriting the variable drops its share, which leaves the data as the last holder until
        // the scope closes.
        anchor = InContextAnchor();
        EXPECT_FALSE(nextLoanTakes()) << "the data still holds a copy of the anchor";
    }
    EXPECT_TRUE(nextLoanTakes());
}

TEST_F(InContextTest, InstancesAreHandedOutAndDestroyedWithTheContext) {
    const InContextAnchor anchor = InContextAnchor::New();
    Platform::Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    GameObject* plain = nullptr;
    GameObject* placed = nullptr;
    GameObject* underParent = nullptr;
    InContextExtensions::InstantiateSceneObjectInContext(card.get(), plain, anchor);
    InContextExtensions::InstantiateSceneObjectInContext(card.get(), placed, Platform::Vector3{1, 2, 3},
                                                         Platform::Quaternion::Identity(), anchor);
    // The flag asks to keep the world placement, so the instance stays at the world origin
    // although its parent is at x = 10.
    InContextExtensions::InstantiateSceneObjectInContext(card.get(), underParent, parent, true, anchor);
    Marker* marker = nullptr;
    Kivo::Core::Types::Template<Marker> markerTemplate(card);
    InContextExtensions::InstantiateComponentSceneObjectInContext(markerTemplate, marker, parent, false, anchor);
    EXPECT_TRUE(Testing::VectorNear(placed->GetTransform()->Position(), {1, 2, 3}));
    EXPECT_EQ(underParent->GetTransform()->Parent(), parent);
    EXPECT_TRUE(Testing::VectorNear(underParent->GetTransform()->Position(), {0, 0, 0})) << "world placement kept";
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform()->Parent(), parent);
    GameObject* owner = GameObject::Create("Owner");
    // Although a component is passed, the whole object that owns it is destroyed, as the check on
    // owner below shows.
    InContextExtensions::DestroyComponentSceneObjectAfterContext(*owner->AddComponent<Marker>(), anchor);
    // The references are collected before disposal, while the raw pointers and the marker's object
    // can still be read.
    const std::vector<Ref<GameObject>> made{plain, placed, underParent, marker->GetGameObject(), owner};
    anchor.Dispose();
    EndFrame();
    for (const Ref<GameObject>& object : made) EXPECT_FALSE(object.IsAlive());
}

TEST_F(InContextTest, AnAddedComponentIsTheOneHandedOutAndUndone) {
    GameObject* object = GameObject::Create("Object");
    // An earlier component of the same type is present, so looking the new one up by type could
    // return the wrong instance. The call must hand out and later destroy exactly the one it
    // added.
    const Ref<Marker> earlier = object->AddComponent<Marker>();
    Marker* added = nullptr;
    const InContextData data = InContextExtensions::AddComponentInContext(*object, added);
    EXPECT_NE(added, earlier.Get());
    const Ref<Marker> addedRef = added;
    data.Dispose();
    EndFrame();
    EXPECT_TRUE(earlier.IsAlive()) << "the component that was there before stays";
    EXPECT_FALSE(addedRef.IsAlive());
}

}  // namespace
