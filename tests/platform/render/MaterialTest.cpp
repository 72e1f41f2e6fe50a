/*
 * Checks how a material keeps floats, vectors and colours under names, with zero read for a name
 * that was not set. It then hands one material to two renderers and compares readings of the
 * global redraw counter, to see that an edit stays with the renderer it was set on and that
 * setting an equal material counts as no change. One template does this for world sprites and for
 * UI images.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Color;
using Platform::Material;
using Platform::RenderChanges;
using Platform::Vector4;

class MaterialTest : public Testing::PlatformTest {};

TEST_F(MaterialTest, KeepsNamedPropertiesAndReadsZeroForUnsetOnes) {
    Material mask("CircleMask");
    EXPECT_EQ(mask.Name(), "CircleMask");
    EXPECT_FALSE(mask.HasFloat("_Radius"));
    EXPECT_EQ(mask.GetFloat("_Radius"), 0.0f);
    EXPECT_EQ(mask.GetColor("_Color"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(mask.GetVector("_Center"), Vector4{});

    mask.SetFloat("_Radius", 0.25f);
    mask.SetFloat("_Radius", 0.5f);
    mask.SetVector("_Center", {1, 2, 0, 0});
    mask.SetColor("_Color", {0, 0, 0, 0.7f});
    EXPECT_TRUE(mask.HasFloat("_Radius"));
    EXPECT_EQ(mask.GetFloat("_Radius"), 0.5f) << "a second set replaces the first";
    EXPECT_EQ(mask.GetVector("_Center"), (Vector4{1, 2, 0, 0}));
    EXPECT_EQ(mask.GetColor("_Color"), (Color{0, 0, 0, 0.7f}));
    EXPECT_FALSE(mask.HasVector("_Radius")) << "each kind of property has its own names";
}

// Each renderer holds its own copy: changing one changes no other, and setting an equal material
// does not redraw.
template <typename TRenderer>
void ExpectOwnCopyAndChangesOnlyWhenDifferent(TRenderer* first, TRenderer* second) {
    Material shared("Shared");
    shared.SetFloat("_Radius", 1);
    first->SetMaterial(shared);
    second->SetMaterial(shared);

    // The edit is made on a local copy, so the renderer sees radius 2 only once SetMaterial hands
    // the copy back.
    Material changed = first->GetMaterial();
    changed.SetFloat("_Radius", 2);
    // Read only after both renderers have their first material, so that those two calls cannot
    // account for the rise.
    std::uint64_t before = RenderChanges::Count();
    first->SetMaterial(changed);
    EXPECT_GT(RenderChanges::Count(), before);
    EXPECT_EQ(first->GetMaterial().GetFloat("_Radius"), 2.0f);
    EXPECT_EQ(second->GetMaterial().GetFloat("_Radius"), 1.0f);

    // Read again, since the change just made has moved the counter.
    before = RenderChanges::Count();
    first->SetMaterial(changed);
    EXPECT_EQ(RenderChanges::Count(), before);
}

TEST_F(MaterialTest, SpriteRenderersAndUiGraphicsEachHoldTheirOwn) {
    using Platform::GameObject;
    ExpectOwnCopyAndChangesOnlyWhenDifferent(GameObject::Create("a")->AddComponent<Platform::SpriteRenderer>(),
                                             GameObject::Create("b")->AddComponent<Platform::SpriteRenderer>());
    ExpectOwnCopyAndChangesOnlyWhenDifferent(GameObject::CreateUI("c")->AddComponent<Platform::UI::Image>(),
                                             GameObject::CreateUI("d")->AddComponent<Platform::UI::Image>());
}

}  // namespace
