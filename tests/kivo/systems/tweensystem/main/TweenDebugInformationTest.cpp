/*
 * Checks the text a tween's debug information gives, with and without a caller's name.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"

namespace {

using Kivo::Systems::TweenSystem::Main::TweenDebugInformation;

TEST(TweenDebugInformationTest, TextNamesTheCallerOrSaysThereIsNone) {
    std::string member = "Build";
    TweenDebugInformation kept(member, "Probe.cs", 7);
    // The expected text still says "Build", so the information must hold its own copy of the name.
    member = "changed";
    // The expected line number is the one of this declaration, not of the table entry that uses
    // it.
    const std::source_location here = std::source_location::current();
    const std::pair<TweenDebugInformation, std::string> cases[] = {
        {TweenDebugInformation(), "No debug information"},
        {TweenDebugInformation("", "Probe.cs", 7), "No debug information"},
        {kept, "Build @ Probe.cs:7"},
        {TweenDebugInformation(here), "TestBody @ " + std::string(here.file_name()) + ":" + std::to_string(here.line())},
    };
    for (const auto& [information, text] : cases) EXPECT_EQ(information.ToString(), text);
}

}  // namespace
