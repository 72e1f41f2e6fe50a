#pragma once
// What the framework's tests share: a fresh engine on the manual clock and a fresh framework (no
// contexts, descriptors, modules or facade bindings from an earlier test), built without the SDK's
// bridge unless the test adds it; scene objects with a context each; and the console lines.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/SceneInstaller.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace FrameworkTests {

using Testing::ConsoleCapture;
using Velmo::Tamber::ServiceLocator::Context;

// An installer component that runs the test's own installation.
class InstallerOf : public Velmo::Tamber::ServiceLocator::SceneInstaller {
public:
    std::function<void(Context&)> install;
    void Install(Context& context) override {
        if (install) install(context);
    }
};

class FrameworkTest : public Testing::PlatformTest {
protected:
    // The module of the tests' classes, which references the framework's core module.
    static constexpr const char* TestModule = "Tests.Framework";

    void SetUp() override;
    void TearDown() override;

    // A new active scene object of that name with a context on it, not registered yet.
    Context& NewContext(const std::string& name = "Context");
    // The same, registered (under the parent, when given) and initialised.
    Context& StartedContext(const std::string& name = "Context", Context* parent = nullptr);
    // A new context whose installer runs install, registered (under the parent, when given).
    Context& Installed(std::function<void(Context&)> install, const std::string& name = "Context",
                       Context* parent = nullptr);

    // Enters the bridge's wrappers in the type registry, as the program does at start-up; the
    // fixture takes them out again.
    void AddBridge();

    ConsoleCapture console;
};

}  // namespace FrameworkTests
