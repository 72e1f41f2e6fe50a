/*
 * Checks where the monitoring panel's power, temperature and CPU figures come from, on Android and
 * elsewhere. The tests write the entries of a battery's power supply as small text files, ask the
 * service lookup for a provider, refresh it and compare the snapshot it hands back. The lookup
 * picks the provider by the platform the fixture sets, so the placeholder tests change only that.
 * Battery snapshots are filled by Refresh and stay at their defaults before it, whereas CPU
 * utilization is measured between two queries of the same provider.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/app/SystemInfo.h"
#include "sdk/admin/BatteryTelemetryProviderAndroid.h"
#include "sdk/admin/BatteryTelemetryProviderPlaceholder.h"
#include "sdk/admin/CpuUtilizationProviderAndroid.h"
#include "sdk/admin/CpuUtilizationProviderPlaceholder.h"
#include "sdk/admin/MonitoringTest.h"
#include "sdk/core/internal/ReflectionHelper.h"

namespace SdkTests {
namespace {

using namespace Velmo::Ostrel::Admin;
using Velmo::Ostrel::Core::Internal::ReflectionHelper;
using PowerMode = DevelopmentMonitoringPowerMode;

class TelemetryProvidersTest : public MonitoringTest {
protected:
    // Gives a new provider on each call, so no reading is carried over from an earlier case.
    // Declaring this overload hides the inherited one that writes an entry, which is why the using
    // line below brings it back.
    std::unique_ptr<BaseBatteryTelemetryProvider> Battery() {
        return ReflectionHelper::GetServiceInstance<BaseBatteryTelemetryProvider>();
    }
    using MonitoringTest::Battery;
};

TEST_F(TelemetryProvidersTest, TheDeviceAnswersTheAndroidProviders) {
    EXPECT_NE(dynamic_cast<BatteryTelemetryProviderAndroid*>(Battery().get()), nullptr);
    EXPECT_NE(dynamic_cast<CpuUtilizationProviderAndroid*>(ReflectionHelper::GetServiceInstance<BaseCpuUtilizationProvider>().get()),
              nullptr);
}

TEST_F(TelemetryProvidersTest, PowerComesFromDirectPowerElseCurrentTimesVoltage) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> entries;
        PowerMode mode;
        float watts;
        // No value means that the snapshot must report no current at all, which is different from
        // a current of 0.
        std::optional<float> milliAmps;
    };
    // Power is in microwatts, voltage in microvolts and current in microamperes, except that a
    // small current is taken as milliamperes already. So 1500000 is 1.5 W, and -450000 with
    // 3850000 is 0.45 A times 3.85 V, about 1.73 W; the sign of the current is dropped. Without a
    // voltage 3.8 V is assumed: 850 mA gives 3.23 W. The direction comes from the status text and
    // not from the sign, and Full counts as charging.
    const Case cases[] = {
        {"direct power skips the currents", {{"power_now", "1500000"}, {"current_now", "900000"}, {"status", "Discharging"}},
         PowerMode::LiveReadingDischarging, 1.5f, std::nullopt},
        {"zero power takes the current", {{"power_now", "0"}, {"current_now", "-450000"}, {"voltage_now", "3850000"}, {"status", "Charging"}},
         PowerMode::LiveReadingCharging, 0.45f * 3.85f, 450.0f},
        {"milliamperes stay, nominal voltage", {{"current_now", "850"}, {"status", "Full"}},
         PowerMode::LiveReadingCharging, 0.85f * 3.8f, 850.0f},
        {"the average when now is missing", {{"current_avg", "300000"}, {"voltage_now", "4000000"}, {"status", "Not charging"}},
         PowerMode::LiveReadingDischarging, 1.2f, 300.0f},
        {"no status: a live reading of unknown charge", {{"current_now", "500000"}, {"voltage_now", "4000000"}},
         PowerMode::LiveReading, 2.0f, 500.0f},
        {"no current while discharging", {{"status", "Discharging"}}, PowerMode::Discharging, 0, std::nullopt},
        {"no current while charging", {{"status", "Charging"}, {"current_now", "0"}}, PowerMode::Charging, 0, std::nullopt},
        {"no battery at all", {}, PowerMode::Unavailable, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries of the previous case must go: the voltage of 3850000 from the second row would
        // otherwise replace the assumed 3.8 V in the third, and the last row needs a device with
        // no battery entries.
        std::filesystem::remove_all(TempDir() / "power_supply");
        for (const auto& [entry, text] : c.entries) Battery(entry, text);
        auto provider = Battery();
        provider->Refresh();
        const DevelopmentMonitoringPowerSnapshot power = provider->GetPowerSnapshot();
        EXPECT_EQ(power.Mode, c.mode);
        EXPECT_NEAR(power.Watts, c.watts, 1e-4);
        EXPECT_EQ(power.HasCurrentMilliAmps, c.milliAmps.has_value());
        if (c.milliAmps) EXPECT_FLOAT_EQ(power.CurrentMilliAmps, *c.milliAmps);
    }
}

// The entry holds tenths of a degree, so 312 is 31.2. Zero and negative readings count as no
// reading, and the snapshot then equals a default one instead of showing a freezing device.
TEST_F(TelemetryProvidersTest, TheBatteryTemperatureStandsForCpuAndGpu) {
    const std::pair<const char*, std::optional<float>> cases[] = {{"312", 31.2f}, {"0", std::nullopt}, {"-1", std::nullopt}};
    for (const auto& [temp, celsius] : cases) {
        SCOPED_TRACE(temp);
        Battery("status", "Discharging");
        Battery("temp", temp);
        auto provider = Battery();
        // The getter only returns what the last Refresh stored, although the entries are already
        // written at this point.
        EXPECT_EQ(provider->GetThermalSnapshot(), DevelopmentMonitoringThermalSnapshot{}) << "all zero before a refresh";
        provider->Refresh();
        const DevelopmentMonitoringThermalSnapshot thermal = provider->GetThermalSnapshot();
        if (celsius) {
            EXPECT_EQ(thermal.Mode, DevelopmentMonitoringThermalMode::DeviceTemperature);
            EXPECT_FLOAT_EQ(thermal.CpuTemperatureCelsius, *celsius);
            EXPECT_FLOAT_EQ(thermal.GpuTemperatureCelsius, *celsius);
        } else {
            EXPECT_EQ(thermal, DevelopmentMonitoringThermalSnapshot{});
        }
    }
    // The status entry stays, so the supply itself is still there and only its temperature cannot
    // be read.
    RemoveBatteryEntry("temp");
    auto provider = Battery();
    provider->Refresh();
    EXPECT_EQ(provider->GetThermalSnapshot().Mode, DevelopmentMonitoringThermalMode::Unavailable) << "a supply without temp";
}

// The result is the magnitude in milliamperes: -450000 is taken as microamperes and divided by
// 1000, while 850 is kept as it is. Zero gives no value.
TEST_F(TelemetryProvidersTest, CurrentPropertiesConvertAsAndroidReportsThem) {
    EXPECT_FLOAT_EQ(*BatteryTelemetryProviderAndroid::TryConvertCurrentMilliAmps(-450000), 450.0f);
    EXPECT_FLOAT_EQ(*BatteryTelemetryProviderAndroid::TryConvertCurrentMilliAmps(850), 850.0f);
    EXPECT_FALSE(BatteryTelemetryProviderAndroid::TryConvertCurrentMilliAmps(0));
    // Android answers with the smallest int for a property it does not support. The value also has
    // no positive counterpart in 32 bits, so it has to be caught before the sign is dropped.
    EXPECT_FALSE(BatteryTelemetryProviderAndroid::TryConvertCurrentMilliAmps(std::numeric_limits<std::int32_t>::min()));
}

TEST_F(TelemetryProvidersTest, TheEngineReadsTheBatteryLevelAndStatus) {
    // With no entries written yet the level is -1, which a caller must not mistake for an empty
    // battery.
    EXPECT_FLOAT_EQ(Platform::SystemInfo::BatteryLevel(), -1.0f);
    EXPECT_EQ(Platform::SystemInfo::BatteryStatus(), Platform::BatteryStatus::Unknown);
    Battery("capacity", "57");
    Battery("status", "Not charging");
    EXPECT_FLOAT_EQ(Platform::SystemInfo::BatteryLevel(), 0.57f);
    EXPECT_EQ(Platform::SystemInfo::BatteryStatus(), Platform::BatteryStatus::NotCharging);
}

TEST_F(TelemetryProvidersTest, CpuUtilizationNeedsTwoSamplesAMillisecondApart) {
    // The arguments are the CPU time used, the time passed and the number of processors: 400 /
    // (500 * 8) = 0.1, so 10 percent of the whole device. 4000 over 500 on one processor would be
    // 800 percent and is cut to 100, and a count of 0 is raised to 1, which avoids a division by
    // zero.
    EXPECT_FLOAT_EQ(CpuUtilizationProviderAndroid::Utilization(400, 500, 8), 10.0f);
    EXPECT_FLOAT_EQ(CpuUtilizationProviderAndroid::Utilization(4000, 500, 1), 100.0f) << "clamped";
    EXPECT_FLOAT_EQ(CpuUtilizationProviderAndroid::Utilization(-5, 500, 0), 0.0f) << "clamped, at least one processor";

    CpuUtilizationProviderAndroid provider;
    // Starts at -1 so that the check below shows the failing query writing 0 itself.
    float percent = -1;
    EXPECT_FALSE(provider.TryGetCpuUtilization(percent)) << "the first query";
    EXPECT_EQ(percent, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    // The loop has to keep the processor busy. A sleep would let the time pass but use almost no
    // CPU time, and the percentage could then come out as 0.
    while (std::chrono::steady_clock::now() < until) {
    }
    EXPECT_TRUE(provider.TryGetCpuUtilization(percent));
    EXPECT_GT(percent, 0);
    EXPECT_LE(percent, 100);
    // Reset drops the earlier sample, so the next query has nothing to measure against and fails
    // like the first one.
    provider.Reset();
    EXPECT_FALSE(provider.TryGetCpuUtilization(percent)) << "the first query after a reset";
}

class TelemetryPlaceholderTest : public MonitoringTest {
protected:
    // The platform is set in the constructor because it has to be known before SetUp starts the
    // engine.
    TelemetryPlaceholderTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(TelemetryPlaceholderTest, OffAndroidThePlaceholdersAnswerNothing) {
    auto battery = ReflectionHelper::GetServiceInstance<BaseBatteryTelemetryProvider>();
    // An ASSERT, because a failed lookup would leave a null pointer that the next line uses.
    ASSERT_NE(dynamic_cast<BatteryTelemetryProviderPlaceholder*>(battery.get()), nullptr);
    battery->Refresh();
    EXPECT_EQ(battery->GetPowerSnapshot(), DevelopmentMonitoringPowerSnapshot{});
    auto cpu = ReflectionHelper::GetServiceInstance<BaseCpuUtilizationProvider>();
    ASSERT_NE(dynamic_cast<CpuUtilizationProviderPlaceholder*>(cpu.get()), nullptr);
    float percent = 1;
    EXPECT_FALSE(cpu->TryGetCpuUtilization(percent));
}

}  // namespace
}  // namespace SdkTests
