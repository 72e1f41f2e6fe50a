#pragma once
// What the pointer-input tests share: the input layer and the input admin hooked into a fresh
// engine, with a drag threshold of exactly 100 screen pixels, counters of the admin's events, and
// a UI object to press on.

#include <gtest/gtest.h>

#include <ostream>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "kivo/systems/inputsystem/InputState.h"
#include "platform/input/InputInjection.h"
#include "platform/math/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/CanvasTestSupport.h"
#include "support/VectorAssertions.h"

namespace Kivo::Systems::InputSystem {
inline void PrintTo(const InputState& state, std::ostream* out) {
    *out << state.GetDebugDescription() << ", InputStartTime: " << state.InputStartTime() << ", DragStartPosition: "
         << ::testing::PrintToString(state.DragStartPosition());
}
}  // namespace Kivo::Systems::InputSystem

namespace InputTesting {

using Kivo::Core::Tools::PhysicalDistanceCalculator;
using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::InputSystem::InputLayer;
using Kivo::Systems::InputSystem::InputState;
using Platform::InputInjection;
using Platform::Vector2;

inline void ResetInput() {
    InputLayer::ResetForTests();
    InputAdmin::ResetForTests();
    PhysicalDistanceCalculator::ResetCache();
}

class InputTest : public Testing::LoggingTest {
protected:
    static constexpr float ThresholdPixels = 100;

    void SetUp() override {
        LoggingTest::SetUp();
        ResetInput();
        InputLayer::Initialize();
        InputAdmin::Initialize(ThresholdCm());
        InputAdmin::DidClick.Add([this] { ++clicks; });
        InputAdmin::AnyInteraction.Add([this] { ++interactions; });
    }
    void TearDown() override {
        ResetInput();
        LoggingTest::TearDown();
    }

    static float ThresholdCm() { return PhysicalDistanceCalculator::PixelsToCentimeters(ThresholdPixels); }

    // Runs one frame and returns the record it wrote.
    InputState Frame() {
        RunFrames(1);
        return InputAdmin::FrameInput();
    }

    // An event system and an overlay canvas with an image that takes raycasts at the area.
    Platform::GameObject* MakeUIObject(Platform::Rect area) {
        if (!Platform::UI::EventSystem::Current())
            Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        Platform::UI::Canvas* canvas = UiTests::MakeCanvas("Canvas");
        return UiTests::MakeImage("Image", canvas->GetGameObject(), area)->GetGameObject();
    }

    int clicks = 0;
    int interactions = 0;
};

}  // namespace InputTesting
