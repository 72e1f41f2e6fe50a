#pragma once
// A fresh panel per test: its templates registered, an empty members table, and helpers to
// enable it with the plain templates and to find its parts.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelConfig.h"
#include "kivo/core/devpanel/DevPanelMembers.h"
#include "kivo/core/devpanel/DevPanelTemplates.h"
#include "kivo/core/devpanel/DevPanelView.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/Transform.h"
#include "support/ConsoleCapture.h"
#include "kivo/core/logging/LoggingTestSupport.h"

namespace DevPanelTests {

using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Core::DevPanel::DevPanelConfig;
using Kivo::Core::DevPanel::DevPanelMembers;
using Kivo::Core::DevPanel::DevPanelTemplates;
using Kivo::Core::DevPanel::DevPanelView;

class DevPanelTest : public Testing::LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        // Error lines reach the panel's handler through the log routing.
        RouteConsole();
        DevPanelMembers::ResetForTests();
        DevPanelTemplates::Register();
        DevPanelMembers::DeclareModule(std::string(DevPanelMembers::MainModuleName));
    }
    void TearDown() override {
        DevPanelMembers::ResetForTests();
        LoggingTest::TearDown();
    }

    static std::shared_ptr<DevPanelConfig> PlainConfig() {
        auto config = std::make_shared<DevPanelConfig>();
        config->ViewTemplate_ = Platform::PrefabLibrary::Find(DevPanelTemplates::ViewName);
        config->ButtonTemplate_ = Platform::PrefabLibrary::Find(DevPanelTemplates::MethodButtonName);
        config->InputButtonTemplate_ = Platform::PrefabLibrary::Find(DevPanelTemplates::InputButtonName);
        config->DevPanelTriggerButtonTemplate_ = Platform::PrefabLibrary::Find(DevPanelTemplates::TriggerButtonName);
        return config;
    }
    // Initialized with the config and enabled; the sent notes go to `sent`.
    void EnablePanel(std::shared_ptr<DevPanelConfig> config = PlainConfig()) {
        DevPanelAdmin::Initialize(std::move(config), 1080, 1920, [this](const std::string& note) { sent.push_back(note); });
        DevPanelAdmin::Enable();
    }
    // Shown, so the view exists.
    DevPanelView& ShownView() {
        DevPanelAdmin::Show();
        DevPanelView* view = DevPanelAdmin::View();
        if (!view) throw std::runtime_error("no panel view");
        return *view;
    }

    // Whether a line of the saved log holds the text.
    bool Logged(std::string_view text) {
        for (const Testing::LogEntry& entry : SaveAndRead().entries)
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }
    // The saved log's messages holding the text, in order.
    std::vector<std::string> LoggedMatching(std::string_view text) {
        std::vector<std::string> found;
        for (const Testing::LogEntry& entry : SaveAndRead().entries)
            if (entry.message.find(text) != std::string::npos) found.push_back(entry.message);
        return found;
    }

    // Objects of that name in the scene, inactive ones too.
    static int CountNamed(const std::string& name) {
        int count = 0;
        for (Platform::Transform* transform : Platform::FindObjectsOfType<Platform::Transform>(true))
            if (transform->GetGameObject()->Name() == name) ++count;
        return count;
    }
    static Platform::GameObject* Named(const std::string& name) {
        for (Platform::Transform* transform : Platform::FindObjectsOfType<Platform::Transform>(true))
            if (transform->GetGameObject()->Name() == name) return transform->GetGameObject();
        return nullptr;
    }

    Testing::ConsoleCapture console;
    std::vector<std::string> sent;
};

}  // namespace DevPanelTests
