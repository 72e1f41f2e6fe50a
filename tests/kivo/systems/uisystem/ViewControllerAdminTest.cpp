/*
 * Checks how ViewControllerAdmin finds, creates and forgets screens, and how a container is read
 * from JSON. Get with false only looks a type up, while Get with true also makes the screen from
 * its template when none is registered. The tests tell a new screen from an old one by pointers,
 * by the journal and by captured log messages. Modifiers are kept in the same admin, by address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UISystemTestSupport.h"
#include "kivo/core/logging/LoggingTestSupport.h"

namespace UITesting {
namespace {

using ::testing::ElementsAre;

// Differs from its base in type alone, so that a request for the base can be met by a template of
// a derived class.
class SpecialHomeViewController : public HomeViewController {};

class RegistryTest : public UIAdminTest {};

TEST_F(RegistryTest, AScreenIsMadeOnceOnRequestAndAgainAfterClear) {
    InitializeStandardAdmin();
    EXPECT_EQ(ViewControllerAdmin::Get<HomeViewController>(false), nullptr);
    auto* first = ViewControllerAdmin::Get<HomeViewController>(true);
    EXPECT_EQ(ViewControllerAdmin::Get<HomeViewController>(true), first);
    EXPECT_EQ(first->GetTransform()->Parent(), UIAdmin::Canvas()->GetTransform());
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(first->Canvas()->Enabled());
    // Making a screen runs Initialize and nothing else: it is parked under the main canvas, hidden
    // and with its own canvas off.
    EXPECT_THAT(Journal(), ElementsAre("Home.Initialize"));
    ViewControllerAdmin::Clear();
    auto* second = ViewControllerAdmin::Get<HomeViewController>(true);
    EXPECT_NE(second, nullptr);
    // The journal proves that the second screen is new: Clear disposed the first one, and
    // Initialize ran again.
    EXPECT_THAT(Journal(), ElementsAre("Home.Initialize", "Home.Dispose", "Home.Initialize"));
}

TEST_F(RegistryTest, ABaseTypeServedByADerivedTemplateIsRegisteredUnderTheDerivedType) {
    InitializeAdmin({ScreenTemplate<SpecialHomeViewController>("Special")});
    Testing::ConsoleCapture console;
    auto* first = ViewControllerAdmin::Get<HomeViewController>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ViewControllerAdmin::Get<SpecialHomeViewController>(false), first);
    // The first screen is filed under SpecialHomeViewController, so the lookup by the base type
    // misses it and makes another. Registering that one meets the existing entry, hence the single
    // message.
    auto* second = ViewControllerAdmin::Get<HomeViewController>(true);
    EXPECT_NE(second, first);
    EXPECT_EQ(console.Matching("ViewController already registered: UITesting.(anonymous namespace).SpecialHomeViewController")
                  .size(),
              1u);
}

TEST_F(RegistryTest, AControllerWhoseObjectWasDestroyedCountsAsAbsent) {
    InitializeStandardAdmin();
    auto* first = ViewControllerAdmin::Get<HomeViewController>(true);
    // The object goes without the admin being told, so the next request has to notice the dead
    // entry and build a new screen.
    Platform::DestroyImmediate(first->GetGameObject());
    auto* second = ViewControllerAdmin::Get<HomeViewController>(true);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(RegistryTest, ModifiersAreKeptOnceAndRemovingAnUnknownOneIsLogged) {
    InitializeStandardAdmin();
    Testing::ConsoleCapture console;
    RecordingModifier modifier;
    ViewControllerAdmin::RegisterModifier(&modifier);
    ViewControllerAdmin::RegisterModifier(&modifier);
    EXPECT_EQ(ViewControllerAdmin::ViewControllerModifiers().size(), 1u);
    // The admin holds the address of a local variable, so it has to be removed before the test
    // ends. The second removal finds nothing and only logs.
    ViewControllerAdmin::RemoveModifier(&modifier);
    ViewControllerAdmin::RemoveModifier(&modifier);
    EXPECT_EQ(console.Matching("ViewControllerModifier already registered: UITesting.RecordingModifier").size(), 1u);
    EXPECT_EQ(console.Matching("ViewControllerModifier not found: UITesting.RecordingModifier").size(), 1u);
    EXPECT_TRUE(ViewControllerAdmin::ViewControllerModifiers().empty());
}

TEST_F(RegistryTest, TheContainerAssetNamesRegisteredTemplatesInOrder) {
    // No builder is needed, because this test reads types and names and creates no screen.
    ViewControllerTemplate::Register<HomeViewController>("Home", nullptr);
    ViewControllerTemplate::Register<SpecialHomeViewController>("Special", nullptr);
    auto container = ViewControllerContainer::FromJson(nlohmann::json::parse(R"({"_Templates": ["Special", "Home"]})"));
    ASSERT_EQ(container->Templates().size(), 2u);
    // The JSON order counts, not the order of registration, so index 0 is Special. Is accepts a
    // derived template for a base type, but not the reverse.
    EXPECT_TRUE(container->Templates()[0].Is<HomeViewController>());
    EXPECT_FALSE(container->Templates()[1].Is<SpecialHomeViewController>());
    EXPECT_THROW(ViewControllerContainer::FromJson(nlohmann::json::parse(R"({"_Templates": ["Missing"]})")),
                 Platform::ArgumentException);
    EXPECT_THROW(ViewControllerContainer::FromJson(nlohmann::json::parse(R"({"_Templates": 3})")), std::exception);
}

}  // namespace
}  // namespace UITesting
