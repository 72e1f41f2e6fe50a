#pragma once
// The SDK's one entry to player support: GetSupport opens the FAQ popup when remote configuration
// switches it on, the three help-centre settings are present and the device was online at the last
// poll; otherwise, and whenever the FAQ's start-up fails, it composes the contact mail. One popup
// and one start-up at a time. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "sdk/support/FaqController.h"
#include "sdk/support/HelpCenterConfig.h"
#include "sdk/support/MailInfo.h"

namespace Velmo::Ostrel::Tools::Support {

class HelpCenter {
public:
    static constexpr const char* CONFIG_KEY = "OST_help_center_config";

    HelpCenter() = delete;

    // Start-up step: reads the settings now and again on each successful fetch.
    static void Init();
    static void SetConfig();
    static bool IsFAQActive() { return _IsFAQActive; }
    static int FAQStatus();
    static const HelpCenterConfig& Config() { return _Config; }

    static void GetSupport(const std::optional<std::vector<MailInfo>>& extraInfo);
    static void GetSupport(const std::string& additionalBody, const std::optional<std::vector<MailInfo>>& extraInfo);
    static void ContactUs(const std::string& topic, const std::string& additionalBody);
    static void OpenFAQPopup();
    static void OnFaqInitRequestCompleted();
    static void CloseFAQPopup();

    static Platform::GameObject* FAQPanel() { return _FAQPanel.GetOrNull(); }
    static bool IsFAQInitializing() { return _IsFAQInitializing; }
    static const std::optional<std::vector<MailInfo>>& ExtraContactUsInfo() { return _ExtraContactUsInfo; }

    static void ResetForTests();

private:
    static inline Platform::Ref<Platform::GameObject> _FAQPanel;
    static inline Platform::Ref<FaqController> _FAQController;
    static inline bool _IsFAQActive = false;
    static inline bool _IsFAQInitializing = false;
    static inline std::optional<std::vector<MailInfo>> _ExtraContactUsInfo;
    static inline HelpCenterConfig _Config;
};

}  // namespace Velmo::Ostrel::Tools::Support
