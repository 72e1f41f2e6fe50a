#pragma once
// A fixture for player support: the SDK started on the simulated device with the FAQ switched on
// by remote configuration (unless a test turns it off), the device's mails, the help centre's
// calls and the analytics events read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/SdkTest.h"
#include "support/VendorCalls.h"

namespace SdkTests {

class SupportTest : public DevelopmentSdkTest {
protected:
    void SetUp() override {
        DevelopmentSdkTest::SetUp();
        if (faqEnabled)
            Platform::Vendors::RemoteConfigVendor::Instance().SetValue("OST_help_center_config", "{\"faqEnabled\": true}");
        BeforeStart();
        StartEngine();
        RunFrames(240);
    }
    virtual void BeforeStart() {}

    // The mails the device's composer showed, oldest first.
    std::vector<nlohmann::json> Mails() const;
    std::vector<nlohmann::json> JsonLines(const std::string& fileName) const;
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // The help centre's calls by name ("init", "categories", ...), answers left out.
    std::vector<std::string> HelpCenterCalls() const;

    bool faqEnabled = true;
};

}  // namespace SdkTests
