#include <gtest/gtest.h>

#include "kivo/core/tools/ObjectTagging.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::ObjectTagging;
using Platform::GameObject;

class ObjectTaggingTest : public Testing::PlatformTest {
protected:
    const std::int32_t ignore = ObjectTagging::GetTagHash("IgnoreRefreshInteractability");
    const std::int32_t other = ObjectTagging::GetTagHash("Other");
};

TEST_F(ObjectTaggingTest, TheTagOfANameIsItsStableHash) {
    EXPECT_EQ(ignore, 2053586539);
    EXPECT_NE(ignore, other);
}

TEST_F(ObjectTaggingTest, HasTagIsTrueOnlyForTheStoredTagUntilCleared) {
    GameObject* control = GameObject::Create("Control");
    EXPECT_FALSE(ObjectTagging::HasTag(control, ignore)) << "never tagged";
    ObjectTagging::SetTag(control, ignore);
    EXPECT_TRUE(ObjectTagging::HasTag(control, ignore));
    EXPECT_FALSE(ObjectTagging::HasTag(control, other));
    ObjectTagging::SetTag(control, other);
    EXPECT_FALSE(ObjectTagging::HasTag(control, ignore)) << "replaced";
    ObjectTagging::ClearTag(control);
    EXPECT_FALSE(ObjectTagging::HasTag(control, other));
    EXPECT_NO_THROW(ObjectTagging::ClearTag(control)) << "clearing what is not there";
}

TEST_F(ObjectTaggingTest, AComponentStandsForItsObject) {
    GameObject* control = GameObject::Create("Control");
    auto* component = control->AddComponent<Platform::Component>();
    ObjectTagging::SetTag(component, ignore);
    EXPECT_TRUE(ObjectTagging::HasTag(control, ignore));
    ObjectTagging::ClearTag(control);
    EXPECT_FALSE(ObjectTagging::HasTag(component, ignore));
}

TEST_F(ObjectTaggingTest, DestroyingAnObjectKeepsItsEntry) {
    GameObject* control = GameObject::Create("Control");
    ObjectTagging::SetTag(control, ignore);
    Platform::DestroyImmediate(control);
    EXPECT_TRUE(ObjectTagging::HasTag(control, ignore)) << "dead but not freed yet: its id still answers";
    ObjectTagging::ClearTag(control);
}

TEST_F(ObjectTaggingTest, AnUnsetObjectOrADestroyedComponentIsACatchableError) {
    EXPECT_THROW(ObjectTagging::SetTag(static_cast<const GameObject*>(nullptr), ignore),
                 Platform::NullReferenceException);
    EXPECT_THROW(ObjectTagging::HasTag(static_cast<const Platform::Component*>(nullptr), ignore),
                 Platform::NullReferenceException);
    auto* component = GameObject::Create("Control")->AddComponent<Platform::Component>();
    Platform::DestroyImmediate(component);
    EXPECT_THROW(ObjectTagging::HasTag(component, ignore), Platform::MissingReferenceException);
}

}  // namespace
