#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/internal/UIElements.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::Internal::UIElements;

class UIElementsTest : public SdkTest {};

TEST_F(UIElementsTest, TheCanvasIsMadeOnceAtTheRootAndSurvivesSceneLoads) {
    Platform::Transform& canvas = UIElements::CanvasTransform();
    EXPECT_EQ(canvas.Parent(), nullptr);
    EXPECT_NE(canvas.GetGameObject()->GetComponent<Platform::UI::Canvas>(), nullptr);
    EXPECT_EQ(&UIElements::CanvasTransform(), &canvas);
    Engine().Scenes().LoadScene("Next");
    RunFrames(1);
    EXPECT_EQ(&UIElements::CanvasTransform(), &canvas);
    EXPECT_EQ(canvas.GetGameObject()->GetScene(), &Engine().Scenes().PersistentScene());
}

TEST_F(UIElementsTest, WidgetsSitUnderTheCanvasAndAreMadeAgainOnceDestroyed) {
    Platform::Transform& canvas = UIElements::CanvasTransform();
    Platform::GameObject* (*const widgets[])() = {
        [] { return &UIElements::LoadingBlocker(); },   [] { return &UIElements::AdminPanelButton(); },
        [] { return &UIElements::AdminPanel(); },       [] { return &UIElements::ScreenShotButton(); },
        [] { return &UIElements::HeaderArea(); },
    };
    for (auto widget : widgets) {
        Platform::GameObject* first = widget();
        EXPECT_EQ(first->GetTransform()->Parent(), &canvas) << first->Name();
        EXPECT_EQ(widget(), first) << first->Name();
        Platform::DestroyImmediate(first);
        Platform::GameObject* again = widget();
        EXPECT_TRUE(again->IsAlive());
        EXPECT_EQ(again->GetTransform()->Parent(), &canvas);
    }
    EXPECT_FALSE(UIElements::AdminPanel().ActiveSelf()) << "deactivated at once";
    EXPECT_FALSE(UIElements::LoadingBlocker().ActiveSelf()) << "shown by activating it";
}

class CustomUIElementsTest : public SettingsAssetTest {
protected:
    void SetUp() override {
        SettingsAssetTest::SetUp();
        Platform::PrefabLibrary::Register(
            "Game/OwnCanvasBlocker", [](Platform::GameObject& root) { root.AddComponent<Platform::UI::Canvas>(); },
            Platform::Prefab::Root::UI);
        Platform::PrefabLibrary::Register("Game/PlainBlocker", [](Platform::GameObject&) {}, Platform::Prefab::Root::UI);
        CopyShippedResource("ResourceData.json");
        CopyShippedResource("InternalLocalizationEnglish.json");
    }
};

TEST_F(CustomUIElementsTest, ACustomBlockerWithACanvasOfItsOwnSitsAtTheRoot) {
    WriteResource("DeveloperData.json", R"({"CustomLoadingBlocker": "Game/OwnCanvasBlocker"})");
    Platform::GameObject& blocker = UIElements::LoadingBlocker();
    EXPECT_EQ(blocker.Name(), "Game/OwnCanvasBlocker");
    EXPECT_EQ(blocker.GetTransform()->Parent(), nullptr);
}

TEST_F(CustomUIElementsTest, ACustomBlockerWithoutACanvasSitsUnderTheSdkCanvas) {
    WriteResource("DeveloperData.json", R"({"CustomLoadingBlocker": "Game/PlainBlocker"})");
    Platform::GameObject& blocker = UIElements::LoadingBlocker();
    EXPECT_EQ(blocker.Name(), "Game/PlainBlocker");
    EXPECT_EQ(blocker.GetTransform()->Parent(), &UIElements::CanvasTransform());
}

TEST_F(CustomUIElementsTest, ATemplateTheAssetsLeaveEmptyIsAnError) {
    WriteResource("ResourceData.json", R"({"Canvas": "Ostrel/Canvas", "HeaderArea": null})");
    EXPECT_THROW(UIElements::HeaderArea(), Platform::NullReferenceException);
}

}  // namespace
}  // namespace SdkTests
