/*
 * Applies project settings, the shipped ones and small JSON documents, and reads the outcome back
 * from Screen, Application and SortingLayer. Each test leans on the order of its calls, because an
 * Apply is judged by what it changes in the state before it. The fixture adds nothing to
 * PlatformTest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/ProjectSettings.h"
#include "platform/input/Input.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayer.h"
#include "support/PlatformTest.h"

namespace {

using nlohmann::json;
using Platform::Screen;

class ProjectSettingsTest : public Testing::PlatformTest {};

TEST_F(ProjectSettingsTest, TheAllowedOrientationsBecomeTheScreensFlagsAndTheShippedAppIsPortrait) {
    ASSERT_TRUE(Platform::ProjectSettings::ApplyShipped());
    EXPECT_TRUE(Screen::AutorotateToPortrait());
    EXPECT_TRUE(Screen::AutorotateToPortraitUpsideDown());
    EXPECT_FALSE(Screen::AutorotateToLandscapeLeft());
    EXPECT_FALSE(Screen::AutorotateToLandscapeRight());

    EXPECT_EQ(Platform::Application::DeepLinkScheme(), "spyglade");
    EXPECT_EQ(Platform::Application::ProductName(), "Spyglade");

    // Names neither orientations nor a scheme, so it must reset what the shipped settings left:
    // landscape left goes from false to true, the scheme from "spyglade" to empty.
    Platform::ProjectSettings::Apply(json::parse(R"({"SortingLayers": [{"name": "Default", "id": 0}]})"));
    EXPECT_TRUE(Screen::AutorotateToLandscapeLeft()) << "without the member every orientation is allowed";
    EXPECT_EQ(Platform::Application::DeepLinkScheme(), "") << "nor a scheme";
}

TEST_F(ProjectSettingsTest, AnOrientationListThatCannotBeUsedChangesNothing) {
    for (const char* list : {R"(["Portrait", "Sideways"])", "[]"}) {
        const json settings = json::parse(std::string(R"({"SortingLayers": [{"name": "Default", "id": 0}, {"name": "Top", "id": 1}],
                                                          "AllowedOrientations": )") + list + "}");
        EXPECT_THROW(Platform::ProjectSettings::Apply(settings), Platform::ArgumentException) << list;
        EXPECT_TRUE(Screen::AutorotateToLandscapeLeft()) << list;
        // The refused document gives Top the id 1; reading 0 shows that none of its layers was
        // kept.
        EXPECT_EQ(Platform::SortingLayer::NameToID("Top"), 0) << "the sorting layers stay as they were";
    }
}

}  // namespace
