// The tutorial background made from its shipped template over the real screen stack: its fades,
// layers and alpha, and the mask view's hole.

#include <gtest/gtest.h>

#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "game/onboarding/OnboardingAdmin.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/OnboardingMaskView.h"
#include "game/onboarding/OnboardingTemplates.h"
#include "game/onboarding/TutorialInfoView.h"
#include "kivo/systems/uisystem/UISystemTestSupport.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Image.h"

namespace TutorialTests {
namespace {

using ZuvodoRazidav::Onboarding::OnboardingAdmin;
using ZuvodoRazidav::Onboarding::OnboardingBackground;
using ZuvodoRazidav::Onboarding::OnboardingMaskView;
namespace Shader = Platform::CircleMaskShader;

class OnboardingOverlayTest : public UITesting::UIAdminTest {
protected:
    // The order matters: the templates are registered before the background's is looked up by
    // name, and the admin is initialized before its canvas is used as the parent.
    void SetUp() override {
        UIAdminTest::SetUp();
        ZuvodoRazidav::Main::GameTemplates::Register();
        InitializeAdmin({});
        background = Platform::InstantiateComponent<OnboardingBackground>(
            Platform::PrefabLibrary::Find(std::string(ZuvodoRazidav::Onboarding::OnboardingTemplates::Background)).get(),
            UITesting::UIAdmin::Canvas()->GetTransform());
        mask = background->MaskView();
        dim = mask->GetGameObject()->GetComponent<Platform::UI::Image>();
    }

    // The overlay has two separate alphas: that of _Image, and this one in the colour of the dim's
    // material. They are checked apart because an active hole takes over the dim but not _Image.
    float DimAlpha() const { return dim->GetMaterial().GetColor(Shader::BackgroundColor).a; }
    int Layer() const { return background->GetGameObject()->GetComponent<Platform::UI::Canvas>()->SortingLayerID(); }
    // The first circle as the shader receives it. The tests read x as the hole's centre, z as its
    // current radius and w as 1 while the hole is there and 0 once it has gone.
    Platform::Vector4 Hole() const { return dim->GetMaterial().GetVector(Shader::Circles[0]); }

    OnboardingBackground* background = nullptr;
    OnboardingMaskView* mask = nullptr;
    Platform::UI::Image* dim = nullptr;
};

TEST_F(OnboardingOverlayTest, AwakeItIsHiddenAndShowsAtItsTemplatesAlphaOrTheOneGiven) {
    EXPECT_FALSE(background->IsVisible());
    EXPECT_EQ(background->_Image->Alpha(), 0);
    EXPECT_FALSE(background->_Image->GetGameObject()->ActiveSelf());

    // The alpha given applies to _Image alone and for this show only: the dim still goes to 0.75,
    // and the later show without an alpha brings _Image back to 1.
    background->SetIsVisible(true, false, 0.2f).Forget();
    // The task is not awaited, so the fade moves only as the test ticks; the values are read once
    // it has had time to finish.
    Tick(4);
    EXPECT_FLOAT_EQ(background->_Image->Alpha(), 0.2f);
    EXPECT_NEAR(DimAlpha(), 0.75f, 1e-5f) << "the dim faded in with it, no hole being active";
    background->SetIsVisible(false).Forget();
    Tick(4);
    EXPECT_FALSE(background->_Image->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(DimAlpha(), 0, 1e-5f);

    background->SetIsVisible(true).Forget();
    Tick(4);
    EXPECT_FLOAT_EQ(background->_Image->Alpha(), 1) << "the template's alpha again";
}

TEST_F(OnboardingOverlayTest, AShowThatMatchesTheStateCompletesAtOnceAndChangesNothing) {
    // With true as the second argument the canvas goes to the item sorting layer, which the
    // repeated show below must leave alone.
    background->SetIsVisible(true, true).Forget();
    Tick(4);
    EXPECT_EQ(Layer(), ZuvodoRazidav::Main::Game::ItemSortingLayer());
    // The background is already visible, so the whole call is ignored, including its different
    // layer argument and its alpha of 0.5. The task is complete without a tick, so a caller
    // awaiting it would not be held up.
    Platform::Task<> again = background->SetIsVisible(true, false, 0.5f);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Layer(), ZuvodoRazidav::Main::Game::ItemSortingLayer());
    EXPECT_FLOAT_EQ(background->_Image->Alpha(), 1);
    // The layer can still be changed while the background is shown, but through this call and not
    // through a second show.
    background->MoveToDefaultLayer();
    EXPECT_EQ(Layer(), OnboardingAdmin::BackgroundSortingLayer);
}

TEST_F(OnboardingOverlayTest, TheHolesRadiiFollowTheItemsLargerSideClamped) {
    struct Case {
        float width, height;
        float resting;
    };
    // A larger side of 100 rests at a radius of 70, whichever side it is. The other two cases hit
    // the ends of the clamp: 2 is raised to 50 and 1000 is cut to 300.
    for (const Case c : {Case{40, 100, 70}, Case{2, 2, 50}, Case{1000, 10, 300}}) {
        mask->SetTarget({300, 400}, c.width, c.height);
        const auto& circle = *mask->CurrentCircle();
        EXPECT_FLOAT_EQ(mask->CircleInitialRadius(), c.resting) << c.width;
        // Both outer radii are twice the resting one and the pulse peaks at 1.2 times it, so the
        // 40 by 100 item gives 140, 140 and 84.
        EXPECT_FLOAT_EQ(circle.ShowRadius, c.resting * 2);
        EXPECT_FLOAT_EQ(circle.HideRadius, c.resting * 2);
        EXPECT_FLOAT_EQ(mask->CircleMaxRadius(), c.resting * 1.2f);
        // SetTarget only prepares the circle; it becomes active with SetVisible(true).
        EXPECT_FALSE(circle.Active);
    }
}

TEST_F(OnboardingOverlayTest, AShownHoleShrinksPulsesUntilHiddenThenWidensAndGoes) {
    mask->SetTarget({300, 400}, 40, 100);
    mask->SetVisible(true);
    background->SetIsVisible(true, true).Forget();
    // The hole counts as active at once, before any tick, so the background's fade already leaves
    // the dim to it.
    EXPECT_TRUE(mask->IsCircleActive());
    Tick(2);
    EXPECT_FLOAT_EQ(Hole().x, 300);
    EXPECT_FLOAT_EQ(Hole().w, 1);
    EXPECT_FLOAT_EQ(Hole().z, 70) << "shrunk from 140 in its 0.4 s";
    float largest = 0;
    // Forty frames of 0.05 s sample two seconds of the pulse. The largest radius is kept because
    // the phase at any one frame is not known, and the tolerance of 1 allows for the peak of 84
    // falling between two samples.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1, 0.05);
        largest = std::max(largest, Hole().z);
    }
    EXPECT_NEAR(largest, 84, 1) << "pulsing to 1.2 times";
    EXPECT_NEAR(DimAlpha(), 0.75f, 1e-5f) << "the hole's own fade";

    // Only the hole is hidden here and the background stays shown, yet the dim fades to 0 with the
    // hole. The current circle is gone once the widening has finished.
    mask->SetVisible(false);
    Tick(2);
    EXPECT_FALSE(mask->IsCircleActive());
    EXPECT_EQ(mask->CurrentCircle(), nullptr);
    EXPECT_FLOAT_EQ(Hole().w, 0);
    EXPECT_NEAR(DimAlpha(), 0, 1e-5f);
}

TEST_F(OnboardingOverlayTest, HidingTheOverlayWithAnActiveHoleLeavesTheDimToTheHole) {
    mask->SetTarget({300, 400}, 40, 100);
    mask->SetVisible(true);
    background->SetIsVisible(true, true).Forget();
    Tick(2);
    background->SetIsVisible(false).Forget();
    Tick(2);
    EXPECT_NEAR(DimAlpha(), 0.75f, 1e-5f);
    mask->SetVisible(false);
    Tick(2);
    EXPECT_NEAR(DimAlpha(), 0, 1e-5f);
}

TEST_F(OnboardingOverlayTest, AnInfoViewMovesToTheTargetsHeightPlusItsOffset) {
    Platform::GameObject* panel = Platform::GameObject::Create("Panel");
    panel->GetTransform()->SetPosition({4, 0, 1});
    Platform::GameObject* target = Platform::GameObject::Create("Target");
    target->GetTransform()->SetPosition({-3, 2, 0});
    auto* info = Platform::GameObject::Create("Info")->AddComponent<ZuvodoRazidav::Onboarding::TutorialInfoView>();
    // The component is added by hand and not made from a template, so its panel and offset are set
    // before Show uses them.
    info->_InfoParent = panel;
    info->_Offset = 1.5f;
    info->Show(*target->GetTransform());
    const Platform::Vector3 position = panel->GetTransform()->Position();
    EXPECT_FLOAT_EQ(position.x, 4);
    // Only the height changes: the target's 2 plus the offset of 1.5 gives 3.5, while x and z stay
    // the panel's own 4 and 1.
    EXPECT_FLOAT_EQ(position.y, 3.5f);
    EXPECT_FLOAT_EQ(position.z, 1);
}

}  // namespace
}  // namespace TutorialTests
