/*
 * Checks how an empty component reference is filled by searching the scene around its owner, and
 * what is logged on the way. The fixture builds a chain of four objects whose parts carry the
 * numbers 1 to 4, so a test can tell from one number which object a search ended at. Most tests go
 * through Ensure, which starts from an empty reference, while those about logging, creation and
 * optional references call EnsureComponent directly. One inactive object in the chain separates
 * the searches that heed activity from those that do not.
 */
#include "kivo/core/development/SerializationValidationUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/core/editorruntime/utilities/OnDrawGizmosSceneHelper.h"
#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/scene/SceneManager.h"

namespace {

using Kivo::Core::Development::SerializationValidationUtilities;
using Kivo::Core::Development::ValidationSearchTarget;
using Platform::GameObject;
using Platform::Ref;

class Part : public Platform::Component {
public:
    // Ids in the fixture begin at 1, because Ensure returns 0 for a reference left empty.
    explicit Part(int id = 0) : id(id) {}
    int id;
};
// Sits only on Self in the fixture, so a search for this type above or below that object finds
// nothing.
class Owner : public Platform::Component {};

// Root (part 1) > Middle (part 2, inactive) > Owner's object (part 3) > Leaf (part 4).
class SerializationValidationTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        root = Make("Root", nullptr, 1);
        middle = Make("Middle", root, 2);
        self = Make("Self", middle, 3);
        leaf = Make("Leaf", self, 4);
        owner = self->AddComponent<Owner>();
        // Switching Middle off also makes Self and Leaf inactive in the hierarchy, though their
        // own flags stay on. Of the whole chain only Root is then active.
        middle->SetActive(false);
    }

    static GameObject* Make(const char* name, GameObject* parent, int id) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        object->AddComponent<Part>(id);
        return object;
    }

    // Returns the id of the part found, or 0 if none was. The reference is new at each call, since
    // one that is already set would be left alone.
    int Ensure(ValidationSearchTarget target, const SerializationValidationUtilities::Filter<Part>& filter = {}) {
        Ref<Part> reference;
        SerializationValidationUtilities::EnsureComponent(*owner, reference, target, filter);
        return reference.IsAlive() ? reference->id : 0;
    }

    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* self = nullptr;
    GameObject* leaf = nullptr;
    Owner* owner = nullptr;
};

TEST_F(SerializationValidationTest, EachSearchTargetLooksWhereItSays) {
    // Both helpers return a filter that holds its number by value, so it stays valid inside the
    // case table.
    auto idAbove = [](int floor) { return [floor](Part* part) { return part->id > floor; }; };
    auto otherThan = [](int id) { return [id](Part* part) { return part->id != id; }; };
    struct Case {
        const char* name;
        ValidationSearchTarget target;
        SerializationValidationUtilities::Filter<Part> filter;
        int expected;
    };
    // With Middle off, the parent search passes over parts 3 and 2 and ends at Root's 1, while the
    // recursive one starts above Self and takes the inactive 2. The scene search would meet Root
    // first, so the filter rules out id 1 and part 2 comes next. The filter above 10 matches no
    // part at all, which proves that the parent search does not consult it.
    const std::vector<Case> cases{
        {"self", ValidationSearchTarget::Self, {}, 3},
        {"self, filtered out", ValidationSearchTarget::Self, idAbove(3), 0},
        {"self or children", ValidationSearchTarget::SelfOrChildren, idAbove(3), 4},
        {"scene, inactive ones included", ValidationSearchTarget::Scene, otherThan(1), 2},
        {"parent: the nearest active object", ValidationSearchTarget::Parent, {}, 1},
        {"parent ignores the filter", ValidationSearchTarget::Parent, idAbove(10), 1},
        {"recursive parent skips the own object", ValidationSearchTarget::ParentRecursive, {}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Ensure(c.target, c.filter), c.expected) << c.name;
}

TEST_F(SerializationValidationTest, ParentSearchesPassOverInactiveAncestors) {
    middle->SetActive(true);
    EXPECT_EQ(Ensure(ValidationSearchTarget::Parent), 3) << "the own object first";
    // Removed at once and not at the end of the frame, so the next search already has to go on to
    // Middle.
    Platform::DestroyImmediate(self->GetComponent<Part>());
    EXPECT_EQ(Ensure(ValidationSearchTarget::Parent), 2);
    middle->SetActive(false);
    EXPECT_EQ(Ensure(ValidationSearchTarget::Parent), 1) << "the nearest active one";
    EXPECT_EQ(Ensure(ValidationSearchTarget::ParentRecursive), 2) << "active or not";
}

TEST_F(SerializationValidationTest, WhatIsFoundCreatedOrMissingIsLogged) {
    Testing::ConsoleCapture console;
    EXPECT_EQ(Ensure(ValidationSearchTarget::Self), 3);
    EXPECT_EQ(console.Matching("Found Part for Self in search target: Self").size(), 1u);
    Ref<Owner> missing;
    // An Owner does sit on Self, so the filter has to reject it for the search to fail.
    SerializationValidationUtilities::EnsureComponent(*owner, missing, ValidationSearchTarget::SelfOrChildren,
                                                      [](Owner*) { return false; });
    EXPECT_EQ(console.ErrorTexts(),
              (std::vector<std::string>{"Could not find Owner on Self or in search target: SelfOrChildren"}));
    Ref<Owner> created;
    // The last two arguments mark the reference as not optional and allow creation. The recursive
    // search skips Self and finds no Owner above it, so a second one is added to Self, beside the
    // fixture's own.
    SerializationValidationUtilities::EnsureComponent(*owner, created, ValidationSearchTarget::ParentRecursive, {}, {},
                                                      false, true);
    ASSERT_TRUE(created.IsAlive());
    EXPECT_EQ(created->GetGameObject(), self);
    EXPECT_EQ(console.Matching("Created Owner for Self in search target: ParentRecursive").size(), 1u);
}

TEST_F(SerializationValidationTest, ASetReferenceASkipOrAnOptionalMissLeavesAllQuiet) {
    Testing::ConsoleCapture console;
    Ref<Part> set = leaf->GetComponent<Part>();
    SerializationValidationUtilities::EnsureComponent(*owner, set, ValidationSearchTarget::Self);
    // A search of Self would have given 3; the 4 shows that a reference already set is not
    // searched for again.
    EXPECT_EQ(set->id, 4);
    Ref<Part> skipped;
    SerializationValidationUtilities::EnsureComponent(*owner, skipped, ValidationSearchTarget::Self, {},
                                                      [] { return true; });
    EXPECT_FALSE(skipped.IsAlive());
    Ref<Owner> optional;
    // Both flags are on here, and being optional wins over being created.
    SerializationValidationUtilities::EnsureComponent(*owner, optional, ValidationSearchTarget::ParentRecursive, {}, {},
                                                      true, true);
    EXPECT_FALSE(optional.IsAlive()) << "an optional reference is not created";
    // Covers all three calls above, which is why the capture begins before the first.
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(SerializationValidationTest, ASceneMatchInAnotherSceneIsNotTaken) {
    // Removes the fixture's Owner, so that the only one left is on the object about to leave the
    // scene.
    Platform::DestroyImmediate(owner);
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Owner>();
    // Moves the object out of the active scene into the one kept across loads. It is still alive
    // and findable, so only a comparison of scenes can rule it out.
    Platform::DontDestroyOnLoad(kept);
    Testing::ConsoleCapture console;
    auto* lonely = GameObject::Create("Lonely")->AddComponent<Part>(9);
    Ref<Owner> reference;
    SerializationValidationUtilities::EnsureComponent(*lonely, reference, ValidationSearchTarget::Scene);
    EXPECT_FALSE(reference.IsAlive());
    EXPECT_EQ(console.ErrorTexts(), (std::vector<std::string>{"Could not find Owner on Lonely or in search target: Scene"}));
}

TEST_F(SerializationValidationTest, ASearchTargetOutsideTheFiveLeavesTheReferenceAndReportsIt) {
    Testing::ConsoleCapture console;
    // A value without a name goes into the message as its number.
    EXPECT_EQ(Ensure(static_cast<ValidationSearchTarget>(9)), 0);
    EXPECT_EQ(console.ErrorTexts(), (std::vector<std::string>{"Could not find Part on Self or in search target: 9"}));
}

TEST_F(SerializationValidationTest, GizmoActionsGoWithTheirHelper) {
    auto* helper = GameObject::Create("Gizmos")->AddComponent<Kivo::Core::EditorRuntime::Utilities::OnDrawGizmosSceneHelper>();
    int drawn = 0;
    helper->AddAction([&drawn] { ++drawn; });
    // Raised by hand, so the test does not depend on the engine drawing gizmos.
    helper->Actions.Invoke();
    EXPECT_EQ(drawn, 1);
    Platform::DestroyImmediate(helper);
    EXPECT_FALSE(helper->Actions.HasSubscribers());
}

}  // namespace
