/*
 * Restarts the engine under changed options to see when the device identifier stays and when it
 * changes. A test sets the fixture's fields and then calls RestartEngine, since MakeOptions is
 * where they are read. What carries an identifier from one run to the next is the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/app/SystemInfo.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::SystemInfo;

class SystemInfoTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device.uniqueIdentifier = uniqueIdentifier;
        // Empty keeps the folder PlatformTest chose, so clearing the field leads back to the first
        // one.
        if (!otherDataFolder.empty()) options.persistentDataPath = otherDataFolder;
        return options;
    }

    std::string uniqueIdentifier;
    fs::path otherDataFolder;
};

TEST_F(SystemInfoTest, TheUniqueIdentifierStaysWithItsDataFolder) {
    const std::string first = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), first);
    RestartEngine();
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), first) << "a restart on the same data folder keeps it";

    otherDataFolder = TempDir() / "other";
    RestartEngine();
    const std::string other = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_NE(other, first) << "another data folder is another device";
    otherDataFolder.clear();
    RestartEngine();
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), first);

    // The first folder already has an identifier; one given in the options wins over it.
    uniqueIdentifier = "set-by-the-test";
    RestartEngine();
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "set-by-the-test");
}

TEST_F(SystemInfoTest, AnIdentifierThatCannotBeKeptIsReportedAndStillHoldsForTheRun) {
    Testing::ConsoleCapture console;
    fs::create_directories(DataDir() / "device_id");  // a folder where the file goes
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // Nothing could be saved, so the same value has to come from memory, and the single error
    // shows that the second call does not report again.
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
}

}  // namespace
