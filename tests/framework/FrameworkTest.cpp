/*
 * Gives each test a clean framework on a fresh engine and builds contexts on new scene objects,
 * leaving the bridge and any initialising of an Installed context to the test.
 */
#include "FrameworkTest.h"

#include "framework/core/TamberEntryPoints.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/sdk-bridge/BridgeTypes.h"
#include "platform/scene/GameObject.h"

namespace FrameworkTests {

using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;

void FrameworkTest::SetUp() {
    Testing::PlatformTest::SetUp();
    Velmo::Tamber::ResetForTests();
    Velmo::Tamber::Ostrel::UnregisterBridgeTypes();
    // This follows ResetForTests, which drops the modules of earlier tests; tests declare their
    // types under this module.
    TypeInfoExtensions::RegisterModule(TestModule, {std::string(TypeInfoExtensions::CORE_MODULE)});
}

void FrameworkTest::TearDown() {
    // A test's listeners go before the engine, whose end destroys the contexts.
    Context::OnContextChange.Clear();
    Testing::PlatformTest::TearDown();
    // The framework is reset only after the engine has ended, because the contexts are destroyed
    // there and still use its state.
    Velmo::Tamber::Ostrel::UnregisterBridgeTypes();
    Velmo::Tamber::ResetForTests();
}

Context& FrameworkTest::NewContext(const std::string& name) {
    return *Platform::GameObject::Create(name)->AddComponent<Context>();
}

Context& FrameworkTest::StartedContext(const std::string& name, Context* parent) {
    Context& context = NewContext(name);
    context.Register(parent);
    context.Initialize();
    return context;
}

Context& FrameworkTest::Installed(std::function<void(Context&)> install, const std::string& name, Context* parent) {
    Context& context = NewContext(name);
    auto* installer = context.GetGameObject()->AddComponent<InstallerOf>();
    installer->install = std::move(install);
    // The installer has its function and is known to the context before Register, so nothing can
    // run it half set.
    context.SetSceneInstallers({installer});
    context.Register(parent);
    return context;
}

void FrameworkTest::AddBridge() { Velmo::Tamber::Ostrel::RegisterBridgeTypes(); }

}  // namespace FrameworkTests
