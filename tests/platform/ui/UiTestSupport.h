#pragma once
// What the UI tests share: an engine with an event system.

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "support/ColorAssertions.h"
#include "support/PlatformTest.h"

namespace UiTests {

using Testing::ColorNear;

class UiTest : public Testing::PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        events = Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    }

    Platform::UI::EventSystem* events = nullptr;
};

}  // namespace UiTests
