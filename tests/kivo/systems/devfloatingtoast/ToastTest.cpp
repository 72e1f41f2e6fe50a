/*
 * Runs development toasts on a stepped clock and checks when they appear, how they look and what
 * becomes of their views. Messages enter through the static Show, wait in a queue and surface as
 * ToastItem children of one container, which Views and Showing read back. Each Tick is a quarter
 * of a second, so tick counts are schedule arithmetic: 8 ticks reach the 2 s initial delay.
 * ToastAdmin's state is static, so the fixture resets it before and after each test. The last
 * fixture repeats the path with a settings file instead of the defaults.
 */
#include "kivo/systems/devfloatingtoast/ToastAdmin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kivo/systems/devfloatingtoast/DevFloatingToastHandler.h"
#include "kivo/systems/devfloatingtoast/ToastItem.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace {

using Kivo::Core::Logging::ToastType;
using Kivo::Systems::DevFloatingToast::DevFloatingToastHandler;
using Kivo::Systems::DevFloatingToast::ToastAdmin;
using Kivo::Systems::DevFloatingToast::ToastConfig;
using Kivo::Systems::DevFloatingToast::ToastItem;
using Environment = ToastAdmin::Environment;
using ::testing::IsEmpty;

constexpr Environment Development = Environment::Development;

class ToastTest : public TweenTesting::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        ToastAdmin::ResetForTests();
    }
    void TearDown() override {
        ToastAdmin::ResetForTests();
        // The layer list is static too, and one test below replaces it; without this line its
        // layers would carry over into the next test.
        Platform::SortingLayer::SetLayers({{"Default", 0}});
        TweenTest::TearDown();
    }

    // The views under the container, in sibling order.
    static std::vector<ToastItem*> Views() {
        // Before the first message there is no container, and the result is an empty list rather
        // than an error. Pooled views stay under the container, so they are counted here as well.
        std::vector<ToastItem*> views;
        if (Platform::RectTransform* container = ToastAdmin::Container())
            for (Platform::Transform* child : container->Children())
                views.push_back(child->GetGameObject()->GetComponent<ToastItem>());
        return views;
    }
    // The texts of the views that are showing, in sibling order.
    static std::vector<std::string> Showing() {
        std::vector<std::string> texts;
        // An inactive object is a view waiting in the pool, which still holds its place among the
        // siblings. Filtering on ActiveSelf is what separates "on screen" from "exists".
        for (ToastItem* view : Views())
            if (view->GetGameObject()->ActiveSelf()) texts.push_back(view->MessageText()->GetText());
        return texts;
    }
};

TEST_F(ToastTest, AProductionBuildShowsNothingAndStartsNothing) {
    // The environment is a template argument, so the choice is made at compile time. A production
    // call must not even queue: besides the missing canvas, the pending count stays 0.
    ToastAdmin::Show<Environment::Production>("hello", ToastType::Info);
    DevFloatingToastHandler::Show<Environment::Production>("hello", ToastType::Error);
    EXPECT_FALSE(ToastAdmin::IsInitialized());
    EXPECT_EQ(ToastAdmin::Canvas(), nullptr);
    EXPECT_EQ(ToastAdmin::PendingCount(), 0u);
}

TEST_F(ToastTest, TheLoggersHandlerShowsNothing) {
    DevFloatingToastHandler handler;
    // The instance method and the static template differ: this call leaves ToastAdmin
    // uninitialized, while the static Show below starts it.
    handler.ShowToast("hello", ToastType::Info);
    EXPECT_FALSE(ToastAdmin::IsInitialized());
    DevFloatingToastHandler::Show<Development>("hello", ToastType::Info);
    EXPECT_TRUE(ToastAdmin::IsInitialized()) << "the class-wide Show hands the message on";
}

TEST_F(ToastTest, TheFirstMessageStartsACanvasOnTopOfEverythingThatOutlivesSceneLoads) {
    // The IDs are listed as 1, 0, 7, so a canvas left on the default layer would report 0 and one
    // on the first entry 1.
    Platform::SortingLayer::SetLayers({{"Background", 1}, {"Default", 0}, {"Overlay", 7}});
    ToastAdmin::Show<Development>("hello", ToastType::Info);
    Platform::UI::Canvas* canvas = ToastAdmin::Canvas();
    ASSERT_NE(canvas, nullptr);
    Platform::GameObject* object = canvas->GetGameObject();
    EXPECT_EQ(object->Name(), "ToastCanvas");
    EXPECT_EQ(canvas->GetRenderMode(), Platform::UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingLayerID(), 7) << "the last sorting layer";
    EXPECT_EQ(canvas->SortingOrder(), 9998);
    auto* scaler = object->GetComponent<Platform::UI::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetUiScaleMode(), Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), Platform::Vector2(1080, 1920));
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
    EXPECT_NE(object->GetComponent<Platform::UI::GraphicRaycaster>(), nullptr);
    Platform::RectTransform* container = ToastAdmin::Container();
    EXPECT_EQ(container->GetGameObject()->Name(), "Container");
    // Both anchors and the pivot sit at the bottom centre, so the offset of 150 is the bottom
    // margin in canvas units, whatever the screen width.
    EXPECT_EQ(container->AnchorMin(), Platform::Vector2(0.5f, 0));
    EXPECT_EQ(container->AnchorMax(), Platform::Vector2(0.5f, 0));
    EXPECT_EQ(container->Pivot(), Platform::Vector2(0.5f, 0));
    EXPECT_EQ(container->AnchoredPosition(), Platform::Vector2(0, 150));
    EXPECT_EQ(container->SizeDelta(), Platform::Vector2(0, 0));
    // Belonging to the persistent scene is what lets the canvas survive the LoadScene call that
    // follows.
    EXPECT_EQ(object->GetScene(), &Platform::SceneManager::Current().PersistentScene());
    Platform::SceneManager::Current().LoadScene("Next");
    RunFrames(1);
    EXPECT_EQ(ToastAdmin::Canvas(), canvas) << "kept across the load";
    EXPECT_THAT(ConsoleErrors(), IsEmpty()) << "no ToastConfig among the resources is no error";
    EXPECT_EQ(ToastAdmin::Config()->FontSize(), 32);
}

TEST_F(ToastTest, MessagesAppearNoSoonerThanTwoSecondsInAndOneSecondApart) {
    // All three are queued in the same frame, so only the delays can separate them: they are due
    // at 2, 3 and 4 s.
    for (const char* message : {"one", "two", "three"}) ToastAdmin::Show<Development>(message, ToastType::Info);
    Tick(7);  // 1.75 s
    EXPECT_THAT(Showing(), IsEmpty());
    Tick();  // 2 s
    EXPECT_THAT(Showing(), ::testing::ElementsAre("one"));
    // At 2.75 s only 0.75 s have passed since "one", so "two" still has to wait.
    Tick(3);
    EXPECT_EQ(Showing().size(), 1u);
    Tick();  // 3 s
    EXPECT_THAT(Showing(), ::testing::ElementsAre("one", "two")) << "both seen at once, the newer on top";
    Tick(4);  // 4 s
    // "one" is still up because its hold lasts until 4.25 s; the interval is shorter than a
    // toast's life, so toasts overlap.
    EXPECT_THAT(Showing(), ::testing::ElementsAre("one", "two", "three"));
    EXPECT_EQ(ToastAdmin::PendingCount(), 0u);
}

TEST_F(ToastTest, AToastFadesInHoldsRisesWhileFadingAndThenServesTheNextMessage) {
    ToastAdmin::Show<Development>("first", ToastType::Info);
    Tick(8);  // shown at 2 s
    ASSERT_EQ(Views().size(), 1u);
    ToastItem* view = Views()[0];
    // In the frame a toast is shown its tweens have not advanced yet, so the starting values,
    // alpha 0 and scale 0.8, can be compared exactly.
    EXPECT_EQ(view->Group()->Alpha(), 0.0f);
    EXPECT_EQ(view->Rect()->LocalScale().x, 0.8f);
    Tick();  // 2.25 s: the 0.2 s fade and scale are done
    EXPECT_EQ(view->Group()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->Rect()->LocalScale().x, 1.0f);
    EXPECT_EQ(view->Rect()->AnchoredPosition().y, 0);
    // The hold counts from the frame that finished the fade in, 2.25 s, not from 2.2 s. Had it
    // counted from 2.2 s, the rise would already have begun here and y would be above 0.
    Tick(8);  // 4.25 s: the 2 s hold from the end of the fade in is over
    EXPECT_EQ(view->Rect()->AnchoredPosition().y, 0);
    // The fade out began at 4.25 s, so 0.25 of its 0.3 s have passed: height and alpha must both
    // lie strictly between their end values.
    Tick();  // 4.5 s
    const float rising = view->Rect()->AnchoredPosition().y;
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 50);
    EXPECT_GT(view->Group()->Alpha(), 0.0f);
    EXPECT_LT(view->Group()->Alpha(), 1.0f);
    Tick();  // 4.75 s: the 0.3 s of fading are over
    EXPECT_EQ(view->Rect()->AnchoredPosition().y, 50);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "back in the pool";
    EXPECT_EQ(ToastAdmin::PoolCount(), 1u);

    // The initial delay is long over and the last toast appeared more than a second ago, so one
    // tick is enough to show this one.
    ToastAdmin::Show<Development>("second", ToastType::Error);
    Tick();
    EXPECT_THAT(Showing(), ::testing::ElementsAre("second"));
    EXPECT_EQ(Views().size(), 1u) << "the pooled view serves it";
    EXPECT_EQ(view->Rect()->AnchoredPosition().y, 0) << "from the same spot";
}

TEST_F(ToastTest, AViewIsAShadowedBoldCentredTextInTheColourOfItsType) {
    ToastAdmin::Show<Development>("info", ToastType::Info);
    ToastAdmin::Show<Development>("error", ToastType::Error);
    // 3 s: the second message is due exactly now, so both views exist, in the order they were
    // shown.
    Tick(12);
    ASSERT_EQ(Views().size(), 2u);
    const Platform::UI::Text* info = Views()[0]->MessageText();
    const Platform::UI::Text* error = Views()[1]->MessageText();
    EXPECT_EQ(info->GetColor(), Platform::Color(1, 1, 1, 1));
    EXPECT_EQ(error->GetColor(), Platform::Color(1, 0.4f, 0.4f, 1));
    EXPECT_EQ(info->FontSize(), 32);
    EXPECT_EQ(info->LineSpacing(), 1.0f);
    EXPECT_EQ(info->GetFontStyle(), Platform::FontStyle::Bold);
    EXPECT_EQ(info->Alignment(), Platform::TextAnchor::MiddleCenter);
    EXPECT_EQ(info->HorizontalOverflow(), Platform::HorizontalWrapMode::Wrap);
    EXPECT_EQ(Views()[0]->Rect()->SizeDelta(), Platform::Vector2(800, 60));
    ASSERT_TRUE(info->Underlay().has_value());
    EXPECT_EQ(info->Underlay()->color, Platform::Color(0, 0, 0, 0.8f));
    EXPECT_EQ(info->Underlay()->offset, Platform::Vector2(1, -1));
    EXPECT_EQ(info->Underlay()->softness, 0.2f);
}

TEST_F(ToastTest, DismissingOrDestroyingAViewEndsItsLifecycleWhereItIs) {
    ToastAdmin::Show<Development>("a", ToastType::Info);
    ToastAdmin::Show<Development>("b", ToastType::Info);
    Tick(9);
    ToastItem* first = Views()[0];
    std::vector<ToastItem*> dismissed;
    first->OnDismissed.Add([&](ToastItem* view) { dismissed.push_back(view); });
    // The first toast is in its hold here. Dismissing raises the event, deactivates the object and
    // returns the view to the pool within the call, with no frame in between.
    first->Dismiss();
    EXPECT_EQ(dismissed, std::vector<ToastItem*>{first});
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ToastAdmin::PoolCount(), 1u);
    Tick(4);  // "b" takes the pooled view
    EXPECT_THAT(Showing(), ::testing::ElementsAre("b"));
    // This happens at 3.25 s, while "b" is on screen. The 5 s that follow run past the point where
    // its hold and fade would have ended, so anything still acting on the destroyed view would
    // show up as a second dismissal or a console error.
    Platform::Destroy(first->GetGameObject());
    Tick(20);
    EXPECT_EQ(dismissed.size(), 1u) << "a destroyed view is never dismissed";
    EXPECT_THAT(ConsoleErrors(), IsEmpty());
}

class ToastConfigAssetTest : public ToastTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = ToastTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "package";
        // An ofstream creates no directories, so the folder has to exist before the file is
        // opened.
        std::filesystem::create_directories(options.readOnlyDataPath / "Resources");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the options are returned. Settings missing from the JSON, such as the
        // fade out and the info colour, test the fallback to defaults.
        std::ofstream(options.readOnlyDataPath / "Resources" / "ToastConfig.json") << R"({
            "_FontSize": 40, "_InitialDelay": 0.5, "_MinInterval": 0.25, "_BottomMargin": 300,
            "_FadeInSettings": {"_Duration": 0.5, "_Ease": {"_Easing": 0}, "_Delay": 0},
            "_ErrorColor": {"r": 1, "g": 0, "b": 0, "a": 1}
        })";
        return options;
    }
};

TEST_F(ToastConfigAssetTest, TheSettingsAssetIsReadWhenTheResourcesHoldOne) {
    ToastAdmin::Show<Development>("soon", ToastType::Error);
    std::shared_ptr<const ToastConfig> config = ToastAdmin::Config();
    EXPECT_EQ(config->FontSize(), 40);
    EXPECT_EQ(config->FadeInSettings().Duration(), 0.5f);
    EXPECT_EQ(config->FadeOutSettings().Duration(), 0.3f) << "the default";
    EXPECT_EQ(config->GetColor(ToastType::Error), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(config->GetColor(ToastType::Info), Platform::Color(1, 1, 1, 1));
    EXPECT_EQ(ToastAdmin::Container()->AnchoredPosition(), Platform::Vector2(0, 300));
    // Two ticks make 0.5 s, the delay from the file; under the default 2 s nothing would show yet.
    Tick(2);
    EXPECT_THAT(Showing(), ::testing::ElementsAre("soon")) << "half a second in";
    EXPECT_EQ(Views()[0]->MessageText()->FontSize(), 40);
}

}  // namespace
