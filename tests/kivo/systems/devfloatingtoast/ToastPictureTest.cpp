// What a developer sees of two toasts: an information toast in white and, a second later, an
// error toast in red over it, each with its soft dark shadow, a little above the bottom centre.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivo/systems/devfloatingtoast/ToastAdmin.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace {

using Kivo::Core::Logging::ToastType;
using Kivo::Systems::DevFloatingToast::ToastAdmin;
using UITesting::BoxOf;
using UITesting::PixelBox;
using UITesting::RenderPicture;

constexpr int Width = 540;
constexpr int Height = 960;  // half the reference resolution: half the canvas units
constexpr auto Development = ToastAdmin::Environment::Development;

bool White(Platform::Color32 p) { return p.r > 230 && p.g > 230 && p.b > 230; }
bool Reddish(Platform::Color32 p) { return p.r > 230 && p.g > 80 && p.g < 130 && p.b > 80 && p.b < 130; }
bool Shadowed(Platform::Color32 p) { return p.r < 100 && p.g < 100 && p.b < 100; }

class ToastPictureTest : public TweenTesting::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        ToastAdmin::ResetForTests();
        Platform::Screen::SetResolution(Width, Height);
        Platform::GameObject* camera = Platform::GameObject::Create("Camera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<Platform::Camera>()->SetBackgroundColor({0.5f, 0.5f, 0.5f, 1});
    }
    void TearDown() override {
        ToastAdmin::ResetForTests();
        TweenTest::TearDown();
    }
    // Where the toasts float: the container is 150 units (75 pixels) above the bottom centre,
    // a toast 800 × 60 units (400 × 30 pixels) around it.
    static PixelBox InToast(const Platform::RenderTarget& frame, bool (*test)(Platform::Color32)) {
        return BoxOf(frame, Width / 2 - 200, 75 - 15, 400, 30, test);
    }
};

TEST_F(ToastPictureTest, AnInfoToastInWhiteAndAnErrorToastInRedBothShadowed) {
    ToastAdmin::Show<Development>("Progress saved", ToastType::Info);
    ToastAdmin::Show<Development>("Upload failed", ToastType::Error);
    Tick(10);  // 2.5 s: the first is in
    auto first = RenderPicture(Width, Height, "toast-1-info.png");
    EXPECT_GT(InToast(*first, White).count, 20) << "white text";
    EXPECT_EQ(InToast(*first, Reddish).count, 0);
    EXPECT_GT(InToast(*first, Shadowed).count, 0) << "its shadow";
    EXPECT_EQ(BoxOf(*first, 0, 200, Width, Height - 200, White).count, 0) << "nothing elsewhere";
    const PixelBox text = InToast(*first, White);
    EXPECT_NEAR((text.left + text.right) / 2.0, Width / 2.0, 12) << "centred";

    Tick(4);  // 3.5 s: the second is in, over the first
    auto second = RenderPicture(Width, Height, "toast-2-error.png");
    EXPECT_GT(InToast(*second, Reddish).count, 20) << "red text";
    EXPECT_GT(InToast(*second, Shadowed).count, 0);

    Tick(12);  // 6.5 s: both have risen, faded and gone
    auto gone = RenderPicture(Width, Height, "toast-3-gone.png");
    EXPECT_EQ(BoxOf(*gone, 0, 0, Width, Height, White).count, 0);
}

}  // namespace
