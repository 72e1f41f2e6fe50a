#pragma once
// A fixture for the monitoring tools: the SDK started on the simulated device, whose battery is a
// power-supply folder the test fills ("BAT0" with the entries it writes).

#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/SdkTest.h"

namespace SdkTests {

class MonitoringTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartEngine();
    }
    // Writes an entry of the battery supply.
    void Battery(const std::string& entry, const std::string& text) {
        const std::filesystem::path folder = TempDir() / "power_supply" / "BAT0";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / entry) << text << "\n";
    }
    void RemoveBatteryEntry(const std::string& entry) {
        std::filesystem::remove(TempDir() / "power_supply" / "BAT0" / entry);
    }
};

}  // namespace SdkTests
