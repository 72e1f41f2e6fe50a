#pragma once
// What the privacy tests share: the SDK started on the simulated Android device (region "DE"
// unless a test sets another), frames of a tenth of a second, the events the analytics vendor
// received and the calls the consent vendor received.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/SdkTest.h"

namespace SdkTests {

class PrivacyTest : public SdkTest {
protected:
    static constexpr double Frame = 0.1;

    Platform::EngineOptions MakeOptions() override;
    void Start() { StartEngine(); }
    // A remote-configuration value, as the admin panel overrides it.
    static void SetRemoteValue(const std::string& key, const std::string& value);
    // Runs frames until the condition holds; whether it did within the limit.
    bool RunUntil(const std::function<bool()>& condition, int limit = 200);

    // The parameters of each event of that name the analytics vendor received, in order.
    std::vector<nlohmann::json> Events(std::string_view name) const;
    // The "call" of each record of the consent vendor, answers as "answer:<call answered>".
    std::vector<std::string> ConsentCalls() const;
    std::string StoredTCString() const;

    std::string region = "DE";
};

}  // namespace SdkTests
