/*
 * Exercises small helpers that work on curves, images, transforms and component lookups, using
 * objects built in a live scene. Most tests set up values that differ in every field or position,
 * so that a helper touching the wrong one gives a different result. The search tests identify
 * components by the number in Tagged rather than by address, and hierarchies are assembled with
 * Child. Where a helper logs an error, a console capture is opened just before the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/TransformLocalSnapshot.h"
#include "kivo/core/utilities/engine/AnimationCurveUtilities.h"
#include "kivo/core/utilities/engine/GetComponentUtilities.h"
#include "kivo/core/utilities/engine/KivoComponentUtilities.h"
#include "kivo/core/utilities/engine/SpriteUtilities.h"
#include "kivo/core/utilities/engine/TransformUtilities.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Utilities::Engine::AnimationCurveUtilities;
using Kivo::Core::Utilities::Engine::GetComponentUtilities;
using Kivo::Core::Utilities::Engine::KivoComponentUtilities;
using Kivo::Core::Utilities::Engine::SpriteUtilities;
using Kivo::Core::Utilities::Engine::TransformUtilities;
using Platform::GameObject;
using Platform::Vector3;
using Testing::VectorNear;
using SearchTarget = KivoComponentUtilities::SearchTarget;

class Tagged : public Platform::Component {
public:
    // The searches below use nonzero values, because their table uses 0 to mean that nothing was
    // found.
    explicit Tagged(int value = 0) : value(value) {}
    int value;
};

class ObjectUtilitiesTest : public Testing::LoggingTest {
protected:
    // A new child goes after its existing siblings, so the order of the calls fixes the order in
    // which a downward search meets them.
    static GameObject* Child(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform());
        return object;
    }
};

TEST_F(ObjectUtilitiesTest, ScalingACurveScalesValuesAndTangentsAndKeepsTheRestOfEachKey) {
    // Every field of this key has its own value. Scaling by 3 turns value 2 into 6 and tangents -1
    // and 3 into -3 and 9, while the time, the weights and the remaining settings stay as they
    // are.
    Platform::Keyframe weighted{0.5f, 2, -1, 3, Platform::WeightedMode::Both, 0.2f, 0.7f, 5};
    const Platform::AnimationCurve source({{0, 1, 0, 1}, weighted});
    const Platform::AnimationCurve scaled = AnimationCurveUtilities::ScaleCurve(&source, 3);
    ASSERT_EQ(scaled.Keys().size(), 2u);
    EXPECT_EQ(scaled.Keys()[0], (Platform::Keyframe{0, 3, 0, 3}));
    EXPECT_EQ(scaled.Keys()[1], (Platform::Keyframe{0.5f, 6, -3, 9, Platform::WeightedMode::Both, 0.2f, 0.7f, 5}));
    // A null curve is accepted and gives a curve without keys.
    EXPECT_TRUE(AnimationCurveUtilities::ScaleCurve(nullptr, 3).Keys().empty());
}

TEST_F(ObjectUtilitiesTest, AnImageShrinksOneAxisToShowItsSpriteAtItsOwnAspect) {
    struct Case {
        float spriteWidth, spriteHeight, rectWidth, rectHeight;
        Vector3 scale;
    };
    // A 100 by 50 sprite in a square of 100 fills the width but needs only half the height, so y
    // is scaled to 0.5. The 50 by 100 sprite is the mirror case and shrinks x. Neither axis is
    // ever scaled above 1 here.
    for (const Case& c : std::vector<Case>{{100, 50, 100, 100, {1, 0.5f, 1}}, {50, 100, 100, 100, {0.5f, 1, 1}}}) {
        auto* image = GameObject::CreateUI("Image")->AddComponent<Platform::UI::Image>();
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->rect = {0, 0, c.spriteWidth, c.spriteHeight};
        image->SetSprite(sprite.get());
        image->GetRectTransform()->SetSizeDelta({c.rectWidth, c.rectHeight});
        SpriteUtilities::FitToNativeAspectWithScale(*image);
        EXPECT_TRUE(VectorNear(image->GetTransform()->LocalScale(), c.scale));
        // The fit is made through the scale alone, so the size given to the rectangle must be
        // unchanged.
        EXPECT_TRUE(VectorNear(image->GetRectTransform()->SizeDelta(), {c.rectWidth, c.rectHeight}));
        // The sprite is released at the end of this iteration while the image stays in the scene,
        // so the image lets go of it first.
        image->SetSprite(nullptr);
    }
    Testing::ConsoleCapture console;
    auto* bare = GameObject::CreateUI("Bare")->AddComponent<Platform::UI::Image>();
    // Without a sprite there is no aspect to fit, so the call logs an error and leaves the scale
    // at one.
    SpriteUtilities::FitToNativeAspectWithScale(*bare);
    EXPECT_EQ(console.ErrorTexts(), (std::vector<std::string>{"Sprite is null"}));
    EXPECT_EQ(bare->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(ObjectUtilitiesTest, ARowIsCentredOnThePositionAndUnsetEntriesKeepTheirPlace) {
    std::vector<Platform::Transform*> row{GameObject::Create("A")->GetTransform(), nullptr,
                                          GameObject::Create("C")->GetTransform()};
    // Three entries spaced 2 apart span 4, so the first stands at 10 - 2 = 8 and the last at 12.
    // The null entry is skipped but still takes up the middle slot at 10; y and z come straight
    // from the given position.
    TransformUtilities::ArrangeHorizontallyAt({10, 5, 1}, row, 2);
    EXPECT_EQ(row[0]->LocalPosition(), (Vector3{8, 5, 1}));
    EXPECT_EQ(row[2]->LocalPosition(), (Vector3{12, 5, 1}));
    // An empty row has nothing to place and must simply return.
    TransformUtilities::ArrangeHorizontallyAt({10, 5, 1}, {}, 2);
}

TEST_F(ObjectUtilitiesTest, ASnapshotPutsBackTheLocalPlacementOnAnyTransform) {
    Platform::Transform* source = GameObject::Create("Source")->GetTransform();
    source->SetLocalPosition({1, 2, 3});
    source->SetLocalEulerAngles({0, 0, 45});
    source->SetLocalScale({2, 2, 2});
    const Kivo::Core::Tools::TransformLocalSnapshot snapshot(*source);
    // Moving the source after the snapshot shows that the snapshot holds its own values and does
    // not read the source again.
    source->SetLocalPosition({});
    Platform::Transform* other = Child("Other", GameObject::Create("Parent"))->GetTransform();
    // The second target is another object under a parent, so the values are applied as local
    // placement wherever the transform sits.
    for (Platform::Transform* target : {source, other}) {
        snapshot.Recover(*target);
        EXPECT_EQ(target->LocalPosition(), (Vector3{1, 2, 3}));
        EXPECT_TRUE(Testing::SameRotation(target->LocalRotation(), Platform::Quaternion::Euler(0, 0, 45)));
        EXPECT_EQ(target->LocalScale(), (Vector3{2, 2, 2}));
    }
}

TEST_F(ObjectUtilitiesTest, TheOutermostAncestorWithTheComponentIsFound) {
    GameObject* grandparent = GameObject::Create("Grandparent");
    GameObject* parent = Child("Parent", grandparent);
    GameObject* object = Child("Object", parent);
    GameObject* leaf = Child("Leaf", object);
    // With no Tagged in the chain the result is null.
    EXPECT_EQ(GetComponentUtilities::GetOutermostParent<Tagged>(*leaf), nullptr);
    leaf->AddComponent<Tagged>(4);
    parent->AddComponent<Tagged>(2);
    Tagged* outer = grandparent->AddComponent<Tagged>(1);
    // The outermost match is made inactive to show that the climb does not skip such objects.
    grandparent->SetActive(false);
    EXPECT_EQ(GetComponentUtilities::GetOutermostParent<Tagged>(*leaf), outer) << "inactive ones too";
    // This object has no Tagged of its own. The search must pass over it and over the nearer match
    // on Parent (2) to reach Grandparent (1).
    EXPECT_EQ(GetComponentUtilities::GetOutermostParent<Tagged>(*object)->value, 1);
}

TEST_F(ObjectUtilitiesTest, AFilteredSearchLooksWhereItsTargetSaysInTheEnginesOrder) {
    // Root (1) > Middle (2, inactive) > Leaf (3, 30); Root > Side (4).
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = Child("Middle", root);
    GameObject* leaf = Child("Leaf", middle);
    GameObject* side = Child("Side", root);
    root->AddComponent<Tagged>(1);
    middle->AddComponent<Tagged>(2);
    leaf->AddComponent<Tagged>(3);
    leaf->AddComponent<Tagged>(30);
    side->AddComponent<Tagged>(4);
    // This also makes Leaf inactive in the hierarchy, so the downward cases that expect 2 or 30
    // prove that inactive branches are visited.
    middle->SetActive(false);
    const Platform::Component& fromLeaf = *leaf->GetTransform();
    const Platform::Component& fromRoot = *root->GetTransform();
    // The comparison is strict, so a floor equal to a component's value rejects it and moves the
    // search on to the next candidate. From Root with floor 3, the values 1, 2 and 3 are rejected
    // and 30 on Leaf is met before 4 on Side.
    auto above = [](int floor) { return [floor](Tagged* t) { return t->value > floor; }; };
    struct Case {
        const char* name;
        const Platform::Component* from;
        SearchTarget target;
        int floor;
        int expected;  // 0: none
    };
    const std::vector<Case> cases{
        {"self, first match", &fromLeaf, SearchTarget::Self, 0, 3},
        {"self, second component", &fromLeaf, SearchTarget::Self, 3, 30},
        {"self, none", &fromLeaf, SearchTarget::Self, 30, 0},
        {"children, depth first with inactive ones", &fromRoot, SearchTarget::Children, 1, 2},
        {"children, an object's components before the next object", &fromRoot, SearchTarget::Children, 3, 30},
        {"children, none", &fromRoot, SearchTarget::Children, 30, 0},
        {"parents, the own object first", &fromLeaf, SearchTarget::Parent, 0, 3},
        {"parents, none", &fromLeaf, SearchTarget::Parent, 30, 0},
        {"any other target", &fromLeaf, static_cast<SearchTarget>(7), 0, 0},
    };
    for (const Case& c : cases) {
        // A floor of 0 accepts every component in this tree, so in the last case the missing
        // result comes from the unknown target and not from the filter.
        Tagged* found = KivoComponentUtilities::GetComponentWithFilter<Tagged>(*c.from, c.target, above(c.floor));
        EXPECT_EQ(found ? found->value : 0, c.expected) << c.name;
    }
    // An upper limit rejects the components on Leaf itself (3 and 30), which forces the upward
    // search to climb: a limit of 2 stops at Middle, a limit of 1 goes on to Root.
    auto atMost = [](int ceiling) { return [ceiling](Tagged* t) { return t->value <= ceiling; }; };
    EXPECT_EQ(KivoComponentUtilities::GetComponentWithFilter<Tagged>(fromLeaf, SearchTarget::Parent, atMost(2))->value,
              2)
        << "the inactive parent is searched";
    EXPECT_EQ(KivoComponentUtilities::GetComponentWithFilter<Tagged>(fromLeaf, SearchTarget::Parent, atMost(1))->value,
              1);
}

}  // namespace
