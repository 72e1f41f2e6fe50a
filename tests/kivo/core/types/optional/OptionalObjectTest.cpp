/*
 * Checks that OptionalObject follows the life of the object it refers to, turning empty once that
 * object is destroyed, without being told.
 */
#include <gtest/gtest.h>

#include "kivo/core/types/optional/OptionalObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Types::Optional::OptionalObject;
using Platform::GameObject;

class OptionalObjectTest : public Testing::PlatformTest {};

TEST_F(OptionalObjectTest, EmptiesOnceTheObjectIsDestroyed) {
    GameObject* object = GameObject::Create("o");
    GameObject* other = GameObject::Create("other");
    OptionalObject<GameObject> optional(object);
    EXPECT_TRUE(optional.HasValue());
    EXPECT_EQ(optional.Value().GetOrNull(), object);
    // While the object lives, the fallback is ignored.
    EXPECT_EQ(optional.Or(other).GetOrNull(), object);

    Platform::Destroy(object);
    RunFrames(1);
    EXPECT_FALSE(optional.HasValue());
    EXPECT_EQ(optional.Value(), nullptr);
    // GetOrNull hands out a plain pointer, but Get on the emptied value throws, so callers that
    // may outlive the object should test HasValue first.
    EXPECT_THROW(optional.Value().Get(), Platform::NullReferenceException);
    EXPECT_EQ(optional.Or(other).GetOrNull(), other);
}

TEST_F(OptionalObjectTest, BuiltFromADeadOrMissingObjectIsEmpty) {
    GameObject* object = GameObject::Create("o");
    Platform::DestroyImmediate(object);
    // The pointer itself is still non-null here; the wrapper has to treat a destroyed object like
    // a missing one.
    EXPECT_FALSE(OptionalObject<GameObject>(object).HasValue());
    EXPECT_FALSE(OptionalObject<GameObject>(nullptr).HasValue());
    EXPECT_FALSE(OptionalObject<GameObject>().HasValue());
}

}  // namespace
