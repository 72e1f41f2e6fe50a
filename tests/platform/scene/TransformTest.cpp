/*
 * Checks how Transform turns local placement into world placement and back, and how siblings are
 * ordered under a parent. At each level a point is scaled, then turned, then moved, going from the
 * child up to the root; setting a world value runs that path backwards to find the local one. The
 * first fixture builds small hierarchies and compares them with hand-worked numbers or round
 * trips, with looser tolerances where several turns pile up rounding. The second builds one parent
 * with four one-letter children and reads their order as a string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;
using Testing::SameRotation;
using Testing::VectorNear;

class TransformTest : public Testing::PlatformTest {
protected:
    // The last three arguments are local to the parent, or to the world when parent is null. They
    // are written after SetParent, so the object ends up with exactly these local values whatever
    // the attachment did.
    static Transform* Make(const char* name, Transform* parent, Vector3 position, Quaternion rotation, Vector3 scale) {
        Transform* t = GameObject::Create(name)->GetTransform();
        t->SetParent(parent, false);
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(scale);
        return t;
    }

    // a: moved, turned a quarter about z and doubled; b: stretched along its y; c: turned a
    // quarter about z again and halved, so b's stretch lands on c's x.
    void MakeChain() {
        a = Make("A", nullptr, {10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
        b = Make("B", a, {1, 0, 0}, Quaternion::Identity(), {1, 3, 1});
        c = Make("C", b, {0, 1, 0}, Quaternion::Euler(0, 0, 90), {0.5f, 0.5f, 0.5f});
    }

    Transform* a = nullptr;
    Transform* b = nullptr;
    Transform* c = nullptr;
};

TEST_F(TransformTest, WorldPlacementComesThroughEveryLevelOfTheHierarchy) {
    MakeChain();
    // b sits at (1,0,0) in a: doubled to (2,0,0), turned to (0,2,0), moved by a to (10,2,0).
    EXPECT_TRUE(VectorNear(b->Position(), {10, 2, 0}));
    // c's (0,1,0) is stretched by b to (0,3,0) and moved to (1,3,0); a doubles it to (2,6,0),
    // turns it to (-6,2,0) and moves it to (4,2,0).
    EXPECT_TRUE(VectorNear(c->Position(), {4, 2, 0}));
    EXPECT_TRUE(SameRotation(c->Rotation(), Quaternion::Euler(0, 0, 180)));
    EXPECT_TRUE(VectorNear(c->EulerAngles(), {0, 0, 180}));
    // c's x lies along b's y, so its scale is 0.5 * 3 * 2 = 3. c's y lies along b's x, which is
    // not stretched, giving 0.5 * 1 * 2 = 1. Multiplying the local scales without regard to the
    // turn would give (1,3,1).
    EXPECT_TRUE(VectorNear(c->LossyScale(), {3, 1, 1}));
    EXPECT_TRUE(VectorNear(c->TransformPoint({1, 0, 0}), {1, 2, 0}));
    EXPECT_TRUE(VectorNear(c->InverseTransformPoint({1, 2, 0}), {1, 0, 0}));
    EXPECT_TRUE(VectorNear(c->TransformDirection({1, 0, 0}), {-1, 0, 0})) << "directions are not scaled";
}

TEST_F(TransformTest, SettingWorldValuesWritesTheMatchingLocalOnes) {
    MakeChain();
    c->SetPosition({0, 0, 0});
    EXPECT_TRUE(VectorNear(c->Position(), {0, 0, 0}));
    // The world origin seen from a is (-10,0,0), turned back to (0,10,0) and halved to (0,5,0).
    // Taking off b's offset gives (-1,5,0), and dividing by b's stretch gives (-1,5/3,0).
    EXPECT_TRUE(VectorNear(c->LocalPosition(), {-1, 5.0f / 3, 0}));
    c->SetRotation(Quaternion::Identity());
    EXPECT_TRUE(SameRotation(c->Rotation(), Quaternion::Identity()));
    // The parents add up to a quarter turn about z, so c needs -90 degrees to stand unturned in
    // the world. Angles read back from 0 up to 360, hence 270, and 315 for -45 below.
    EXPECT_TRUE(VectorNear(c->LocalEulerAngles(), {0, 0, 270}));
    c->SetEulerAngles({0, 30, 0});
    EXPECT_TRUE(VectorNear(c->EulerAngles(), {0, 30, 0}));
    EXPECT_TRUE(VectorNear(c->Position(), {0, 0, 0})) << "turning leaves the position";
    c->SetLocalEulerAngles({0, 0, -45});
    EXPECT_TRUE(VectorNear(c->LocalEulerAngles(), {0, 0, 315}));
}

TEST_F(TransformTest, PointsMapToTheWorldAndBackUnderAnyTurn) {
    Transform* root = Make("Root", nullptr, {1, 2, 3}, Quaternion::Euler(20, 40, 60), {2, 1, 0.5f});
    Transform* mid = Make("Mid", root, {-1, 0.5f, 2}, Quaternion::Euler(-70, 10, 200), {1.5f, 1.5f, 1.5f});
    Transform* leaf = Make("Leaf", mid, {0, 0, 4}, Quaternion::Euler(5, 5, 5), {1, 2, 3});
    const std::vector<Vector3> points{{0, 0, 0}, {1, -2, 3}, {100, 0.25f, -7}};
    for (const Vector3& p : points) {
        // The leaf is moved at the end of each pass, so the next round trip also starts from a new
        // placement.
        EXPECT_TRUE(VectorNear(leaf->InverseTransformPoint(leaf->TransformPoint(p)), p, 1e-3f));
        leaf->SetPosition(p);
        EXPECT_TRUE(VectorNear(leaf->Position(), p, 1e-3f));
    }
    EXPECT_TRUE(VectorNear(leaf->Position(), mid->TransformPoint(leaf->LocalPosition()), 1e-3f));
    // The order of the factors matters: the outermost parent stands on the left, since its turn is
    // applied last.
    EXPECT_TRUE(SameRotation(leaf->Rotation(), root->LocalRotation() * mid->LocalRotation() * leaf->LocalRotation()));
}

TEST_F(TransformTest, AZeroScaleMapsBackToZeroInsteadOfInfinity) {
    Transform* flat = Make("Flat", nullptr, {0, 0, 0}, Quaternion::Identity(), {0, 1, 1});
    Vector3 back = flat->InverseTransformPoint({5, 6, 7});
    // The flattened x cannot be recovered, because each x maps to 0. The inverse yields 0 there,
    // where a plain 5 / 0 would be infinite, and y and z come back unchanged.
    EXPECT_TRUE(VectorNear(back, {0, 6, 7}));
    Transform* child = Make("Child", nullptr, {3, 3, 3}, Quaternion::Identity(), {1, 1, 1});
    // Keeping the world placement means dividing the child's x of 3 and its scale of 1 by the
    // parent's 0, so these values would turn infinite or NaN without a guard.
    child->SetParent(flat, true);
    for (float v : {child->LocalPosition().x, child->LocalScale().x, child->LossyScale().x})
        EXPECT_TRUE(std::isfinite(v));
}

// One parent placement and the child's world turn; the name labels failures. The unevenly
// stretched parent is paired with a quarter turn because the child's axes then still line up with
// the parent's. An oblique turn would shear the child, which position, rotation and scale cannot
// express.
struct ReparentCase {
    const char* name;
    Vector3 parentPosition;
    Quaternion parentRotation;
    Vector3 parentScale;
    Quaternion childRotation;  // in the world
};

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    const std::vector<ReparentCase> cases{
        {"moved parent", {5, -1, 2}, Quaternion::Identity(), {1, 1, 1}, Quaternion::Euler(10, 20, 30)},
        {"turned and doubled parent", {0, 3, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2}, Quaternion::Euler(10, 20, 30)},
        {"turned in 3D parent", {1, 1, 1}, Quaternion::Euler(35, -60, 120), {0.5f, 0.5f, 0.5f},
         Quaternion::Euler(-15, 80, 5)},
        {"stretched parent, quarter-turned child", {2, 0, 0}, Quaternion::Identity(), {2, 1, 1},
         Quaternion::Euler(0, 0, 90)},
    };
    for (const ReparentCase& c : cases) {
        Transform* parent = Make("Parent", nullptr, c.parentPosition, c.parentRotation, c.parentScale);
        Transform* child = Make("Child", nullptr, {3, 4, 5}, c.childRotation, {1, 2, 3});

        // Without a second argument the world placement is kept. For the turned and doubled parent
        // at (0,3,0), the child's (3,4,5) becomes the local (0.5,-1.5,2.5).
        child->SetParent(parent);
        EXPECT_EQ(child->Parent(), parent) << c.name;
        EXPECT_TRUE(VectorNear(child->Position(), {3, 4, 5}, 1e-3f)) << c.name;
        EXPECT_TRUE(SameRotation(child->Rotation(), c.childRotation)) << c.name;
        EXPECT_TRUE(VectorNear(child->LossyScale(), {1, 2, 3}, 1e-3f)) << c.name;

        // At the root local and world values are the same, so this also restores the starting
        // values that the next step relies on.
        child->SetParent(nullptr, true);
        EXPECT_TRUE(VectorNear(child->LocalPosition(), {3, 4, 5}, 1e-3f)) << c.name << ": back at the root";
        EXPECT_TRUE(VectorNear(child->LocalScale(), {1, 2, 3}, 1e-3f)) << c.name << ": back at the root";

        // With false the local numbers stay and the object moves in the world: under the turned
        // and doubled parent, (3,4,5) lands at (-8,9,10).
        child->SetParent(parent, false);
        EXPECT_TRUE(VectorNear(child->LocalPosition(), {3, 4, 5})) << c.name << ": local kept";
        EXPECT_TRUE(SameRotation(child->LocalRotation(), c.childRotation)) << c.name << ": local kept";
        EXPECT_TRUE(VectorNear(child->Position(), parent->TransformPoint({3, 4, 5}), 1e-3f)) << c.name;
    }
}

// Notes where the object stood when its OnEnable ran.
class PositionAtEnable : public Platform::Component {
public:
    Vector3 seen;

protected:
    void OnEnable() override { seen = GetTransform()->Position(); }
};

TEST_F(TransformTest, CallbacksOfAMoveSeeTheKeptPlacement) {
    Transform* asleep = Make("Asleep", nullptr, {0, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    asleep->GetGameObject()->SetActive(false);
    Transform* awake = Make("Awake", nullptr, {5, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    Transform* child = Make("Child", asleep, {1, 2, 3}, Quaternion::Identity(), {1, 1, 1});
    auto* probe = child->GetGameObject()->AddComponent<PositionAtEnable>();
    // Going from an inactive parent to an active one enables the component during the move. If
    // OnEnable ran before the local values were adjusted, the probe would see (1,2,3) placed by
    // the new parent, which is (1,2,6).
    child->SetParent(awake);
    EXPECT_TRUE(VectorNear(probe->seen, {1, 2, 3}));
}

TEST_F(TransformTest, ATransformOfADestroyedObjectThrowsThroughItsRef) {
    MakeChain();
    // The Ref notices that its object is gone. The raw pointer c has no such check and must not be
    // used after the destruction, which reaches c because it is a descendant of a.
    Platform::Ref<Transform> leaf(c);
    Platform::DestroyImmediate(a->GetGameObject());
    EXPECT_FALSE(leaf);
    EXPECT_THROW(leaf->Position(), Platform::MissingReferenceException);
    EXPECT_THROW(leaf->SetLocalScale({1, 1, 1}), Platform::MissingReferenceException);
}

TEST_F(TransformTest, InstantiatingUnderAPlacedParentKeepsTheTemplatesLocalPlacement) {
    Transform* parent = Make("Parent", nullptr, {4, 0, 0}, Quaternion::Euler(0, 0, 45), {3, 3, 3});
    Platform::Prefab empty{"Empty", nullptr};
    Transform* root = Platform::Instantiate(&empty, parent)->GetTransform();
    EXPECT_TRUE(VectorNear(root->LocalPosition(), {0, 0, 0}));
    // Had the world placement been kept, the local scale would read 1/3 under this tripled parent.
    EXPECT_TRUE(VectorNear(root->LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(VectorNear(root->Position(), {4, 0, 0}));
}

}  // namespace

namespace {

class SiblingOrderTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Build();
    }

    // A fresh parent with the children A, B, C and D.
    void Build() {
        parent = GameObject::Create("Parent")->GetTransform();
        for (const char* name : {"A", "B", "C", "D"}) {
            Transform* child = GameObject::Create(name)->GetTransform();
            child->SetParent(parent, false);
        }
    }

    std::string Order() const {
        std::string names;
        for (const Transform* child : parent->Children()) names += child->GetGameObject()->Name();
        return names;
    }
    Transform* Child(int index) const { return parent->GetChild(index); }

    Transform* parent = nullptr;
};

TEST_F(SiblingOrderTest, AChildIsTakenOutAndPutBackAtTheIndexClampedToTheChildren) {
    struct Case {
        int from;
        int to;
        const char* order;
    };
    // The target index counts the list without the moved child. For {0, 2}, taking A out leaves
    // BCD, and index 2 puts it before D: BCAD. For {1, 9}, ACD has 9 clamped to 3, the end: ACDB.
    // A negative index clamps to 0.
    for (const Case& c : std::vector<Case>{{0, 2, "BCAD"}, {3, 0, "DABC"}, {1, 1, "ABCD"}, {1, 9, "ACDB"}, {2, -4, "CABD"}}) {
        Build();
        Transform* moved = Child(c.from);
        moved->SetSiblingIndex(c.to);
        EXPECT_EQ(Order(), c.order) << c.from << " to " << c.to;
        EXPECT_EQ(Child(moved->GetSiblingIndex()), moved);
    }
}

TEST_F(SiblingOrderTest, FirstAndLastSiblingsAndTheIndexAtTheRoot) {
    Child(2)->SetAsFirstSibling();
    EXPECT_EQ(Order(), "CABD");
    // C is now at index 0, so the same child goes from the front to the back.
    Child(0)->SetAsLastSibling();
    EXPECT_EQ(Order(), "ABDC");
    EXPECT_EQ(Child(3)->GetSiblingIndex(), 3);
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    // On a root object these calls are accepted, and they neither give it a parent nor disturb its
    // children.
    parent->SetSiblingIndex(5);
    parent->SetAsLastSibling();
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(Order(), "ABDC");
}

}  // namespace
