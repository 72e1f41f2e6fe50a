/*
 * Checks how the alpha of canvas groups reaches a graphic. Each table case builds a chain of
 * nested objects with one group apiece, puts an image on the innermost and compares the inherited
 * alpha with the expected product. Further tests cover two groups on one object and the range an
 * alpha is held to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;
using Platform::UI::CanvasGroup;
using Platform::UI::Image;

struct GroupSetting {
    float alpha;
    bool ignoreParentGroups = false;
    bool enabled = true;
};

struct NestingCase {
    const char* name;
    std::vector<GroupSetting> outerToInner;  // one object each; the image sits on the innermost
    float expected;
};

class CanvasGroupTest : public Testing::PlatformTest {};

// The walk goes from the image's own object upwards. With 0.1, then 0.5 ignoring its parents, then
// 0.8, it takes 0.8 × 0.5 = 0.4 and never reaches the 0.1.
TEST_F(CanvasGroupTest, AGraphicShowsTheProductOfTheGroupsAboveItUpToOneThatIgnoresItsParents) {
    const std::vector<NestingCase> cases{
        {"no group", {}, 1},
        {"one group", {{0.5f}}, 0.5f},
        {"nested groups multiply", {{0.5f}, {0.4f}, {0.5f}}, 0.1f},
        {"a group ignoring its parents stops the walk", {{0.1f}, {0.5f, true}, {0.8f}}, 0.4f},
        {"a disabled group counts for nothing", {{0.5f}, {0.0f, false, false}}, 0.5f},
        {"a disabled group does not stop the walk", {{0.5f}, {0.2f, true, false}}, 0.5f},
    };
    for (const NestingCase& c : cases) {
        GameObject* object = GameObject::Create("Outer");
        for (std::size_t i = 0; i < c.outerToInner.size(); ++i) {
            if (i > 0) {
                // Moves one level down for each further group, so `object` ends as the innermost;
                // with no groups it stays the outer object.
                GameObject* inner = GameObject::Create("Inner");
                inner->GetTransform()->SetParent(object->GetTransform());
                object = inner;
            }
            auto* group = object->AddComponent<CanvasGroup>();
            group->SetAlpha(c.outerToInner[i].alpha);
            group->SetIgnoreParentGroups(c.outerToInner[i].ignoreParentGroups);
            group->SetEnabled(c.outerToInner[i].enabled);
        }
        auto* image = object->AddComponent<Image>();
        EXPECT_NEAR(CanvasGroup::InheritedAlpha(*object), c.expected, 1e-6f) << c.name;
        // The colour's alpha multiplies the inherited one: the nested case gives 0.1 × 0.5 = 0.05.
        image->SetColor({1, 1, 1, 0.5f});
        EXPECT_NEAR(image->EffectiveAlpha(), c.expected * 0.5f, 1e-6f) << c.name << ": with the colour's own alpha";
    }
}

TEST_F(CanvasGroupTest, TwoGroupsOnOneObjectBothCount) {
    GameObject* object = GameObject::Create("Panel");
    object->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    object->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_NEAR(CanvasGroup::InheritedAlpha(*object), 0.25f, 1e-6f);
}

TEST_F(CanvasGroupTest, AlphaStaysAnOpacity) {
    auto* group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    // Values outside 0 to 1 are clamped to the nearer end, not refused.
    group->SetAlpha(1.3f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    group->SetAlpha(-0.2f);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

}  // namespace
