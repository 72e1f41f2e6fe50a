#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/HoldRepeater.h"
#include "kivo/core/tools/IntSpinner.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::EngineUIReplacements::SimpleButton;
using Kivo::Core::Tools::HoldRepeater;
using Kivo::Core::Tools::IntSpinner;
using Platform::GameObject;

constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

class IntSpinnerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        spinner = GameObject::Create("Spinner")->AddComponent<IntSpinner>();
        spinner->Left_ = GameObject::Create("Minus")->AddComponent<SimpleButton>();
        spinner->Right_ = GameObject::Create("Plus")->AddComponent<SimpleButton>();
        spinner->ValueText_ = GameObject::Create("Value")->AddComponent<Platform::UI::Text>();
        background = GameObject::Create("Background")->AddComponent<Platform::UI::Image>();
        background->SetColor(Grey);
        spinner->BackgroundImage_ = background;
        spinner->ValueChanged.Add([this] { ++changes; });
    }

    std::string Shown() const { return spinner->ValueText_->GetText(); }
    GameObject* Minus() const { return spinner->Left_->GetGameObject(); }
    GameObject* Plus() const { return spinner->Right_->GetGameObject(); }

    Platform::UI::EventSystem* events = nullptr;
    IntSpinner* spinner = nullptr;
    Platform::UI::Image* background = nullptr;
    int changes = 0;
};

TEST_F(IntSpinnerTest, ClampsWithoutEventsButChangeByRaisesOnlyForAChange) {
    spinner->Initialize(1, 5, 9, "");
    EXPECT_EQ(spinner->Value(), 5);
    EXPECT_EQ(Shown(), "5");

    spinner->ValueText_->SetText("stale");
    spinner->ChangeBy(+1);
    EXPECT_EQ(Shown(), "5");  // rewritten though unchanged
    EXPECT_EQ(changes, 0);

    spinner->SetMax(3);
    EXPECT_EQ(Shown(), "3");
    spinner->SetValue(0);
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(changes, 0);

    spinner->ChangeBy(+1);
    EXPECT_EQ(spinner->Value(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(IntSpinnerTest, InitialValuesAndTheFormat) {
    struct Case {
        std::int32_t min, max, initial;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {1, 5, 0, "", "1"}, {1, 5, 3, "D2", "03"}, {1, 5, 5, "", "5"}, {0, 5000, 1234, "N0", "1,234"},
        {5, 1, 3, "", "5"},  // min above max: below min gives min
    };
    for (const Case& c : cases) {
        spinner->Initialize(c.min, c.max, c.initial, c.format);
        EXPECT_EQ(Shown(), c.shown) << c.initial << " in " << c.min << ".." << c.max;
    }
}

TEST_F(IntSpinnerTest, StepsAtTheEndsOfTheIntegerRangeDoNotOverflow) {
    spinner->Initialize(INT32_MIN, INT32_MAX, INT32_MAX, "");
    spinner->ChangeBy(INT32_MAX);
    EXPECT_EQ(spinner->Value(), INT32_MAX);
    spinner->SetValue(INT32_MIN);
    spinner->ChangeBy(INT32_MIN);
    EXPECT_EQ(spinner->Value(), INT32_MIN);
    EXPECT_EQ(changes, 0);
}

TEST_F(IntSpinnerTest, TheButtonsStepByOneOnAPressAndRepeatWhileHeld) {
    int clicks = 0;
    spinner->Right_->Clicked.Add([&clicks] { ++clicks; });
    spinner->Initialize(0, 100, 10, "");
    RunFrames(1);
    events->Click(Plus());
    EXPECT_EQ(spinner->Value(), 11);  // the press stepped; the click itself did not
    EXPECT_EQ(clicks, 1);
    events->Press(Minus(), {});
    EXPECT_EQ(spinner->Value(), 10);
    RunFrames(66, 0.01);  // held for 0.66 s: repeats at 0.4 and 0.65 s
    events->Release(Minus(), {});
    RunFrames(50, 0.01);
    EXPECT_EQ(spinner->Value(), 8);
    EXPECT_EQ(changes, 4);
}

TEST_F(IntSpinnerTest, RepeatsAfterTheSpinnerIsGoneChangeNothing) {
    spinner->Initialize(0, 100, 10, "");
    GameObject* plus = Plus();
    Platform::DestroyImmediate(spinner->GetGameObject());
    RunFrames(1);
    EXPECT_NO_THROW(events->Click(plus));
    EXPECT_EQ(changes, 0);
}

TEST_F(IntSpinnerTest, BackgroundColourIsSetAndResetOnlyWithAnImage) {
    spinner->Initialize(0, 10, 0, "");
    spinner->SetBackgroundColor(Red);
    EXPECT_EQ(background->GetColor(), Red);
    spinner->ResetBackgroundColor();
    EXPECT_EQ(background->GetColor(), Grey);

    spinner->BackgroundImage_ = nullptr;
    EXPECT_NO_THROW(spinner->SetBackgroundColor(Red));
    EXPECT_NO_THROW(spinner->ResetBackgroundColor());
    EXPECT_EQ(background->GetColor(), Grey);
}

TEST_F(IntSpinnerTest, UnsetButtonsOrTextThrowAtInitialize) {
    spinner->Left_ = nullptr;
    EXPECT_THROW(spinner->Initialize(0, 10, 0, ""), Platform::NullReferenceException);
    spinner->ValueText_ = nullptr;
    EXPECT_THROW(spinner->Initialize(0, 10, 0, ""), Platform::NullReferenceException);
}

}  // namespace
