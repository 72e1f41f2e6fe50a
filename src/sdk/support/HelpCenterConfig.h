#pragma once
// The help centre's remote settings ("OST_help_center_config"): whether the FAQ may be offered
// and the contact mail's addresses. A member the remote text leaves out keeps its default.

#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Tools::Support {

struct HelpCenterConfig {
    static constexpr const char* DefaultEmailAddress = "support@spyglade.example";
    static constexpr const char* DefaultVipEmailAddress = "vip-support@spyglade.example";

    bool faqEnabled = false;
    std::string emailAddress = DefaultEmailAddress;
    std::string vipEmailAddress = DefaultVipEmailAddress;

    OSTREL_JSON_RECORD(HelpCenterConfig) {
        record.Name("Velmo.Ostrel.Tools.Support.HelpCenterConfig");
        record.Field("faqEnabled", &HelpCenterConfig::faqEnabled);
        record.Field("emailAddress", &HelpCenterConfig::emailAddress);
        record.Field("vipEmailAddress", &HelpCenterConfig::vipEmailAddress);
    }
};

}  // namespace Velmo::Ostrel::Tools::Support
