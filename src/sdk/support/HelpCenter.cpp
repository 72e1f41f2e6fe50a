/*
 * Routes a support request to the FAQ popup or to a mail, with all state in static members. Init
 * reads the settings and subscribes to fetches; GetSupport stores the extra facts and picks the
 * route. On the popup route, OnFaqInitRequestCompleted ends the start-up by opening the help
 * centre or by composing the mail instead. The stored facts go into mails made through ContactUs
 * until CloseFAQPopup drops them or a new request replaces them.
 */
#include "sdk/support/HelpCenter.h"

#include "platform/scene/Prefab.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/support/FaqUIController.h"
#include "sdk/support/MailSender.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {
const Internal::Listener<bool>& FetchListener() {
    // One listener for the process, built on first use; a failed fetch leaves the last settings in
    // force.
    static const Internal::Listener<bool> listener("OnFetchCompleted", +[](bool success) {
        if (success) HelpCenter::SetConfig();
    });
    return listener;
}

void LogAttempt(const char* type) { GameData::Analytics::LogEvent("help_center_attempt", {GameData::EventParam("type", type)}); }
}  // namespace

void HelpCenter::Init() {
    SetConfig();
    GameData::RemoteConfigManager::AddFetchListener(FetchListener());
}

void HelpCenter::SetConfig() {
    _Config = GameData::RemoteConfigManager::GetJsonClass<HelpCenterConfig>(CONFIG_KEY, HelpCenterConfig{});
    const Core::OstrelData& data = Core::OstrelData::Instance();
    // Recomputed as a whole, so a later fetch can switch the FAQ off as well as on; a popup
    // already open stays open.
    _IsFAQActive = _Config.faqEnabled && !data.ZendeskURL.empty() && !data.ZendeskAppID.empty() &&
                   !data.ZendeskClientID.empty();
}

int HelpCenter::FAQStatus() {
    const FaqController* controller = _FAQController.GetOrNull();
    return controller ? static_cast<int>(controller->InitialisationStatus()) : 0;
}

void HelpCenter::GetSupport(const std::optional<std::vector<MailInfo>>& extraInfo) { GetSupport("", extraInfo); }

void HelpCenter::GetSupport(const std::string& additionalBody, const std::optional<std::vector<MailInfo>>& extraInfo) {
    // Stored before the route is chosen, since both routes read it; nullopt clears what an earlier
    // request left.
    _ExtraContactUsInfo = extraInfo;
    if (_IsFAQActive && Core::ConnectionListener::Reachable()) {
        OpenFAQPopup();
        return;
    }
    ContactUs("", additionalBody);
}

void HelpCenter::ContactUs(const std::string& topic, const std::string& additionalBody) {
    MailSender::ContactUs(topic, additionalBody, _ExtraContactUsInfo.value_or(std::vector<MailInfo>{}));
}

void HelpCenter::OpenFAQPopup() {
    if (_FAQPanel || _IsFAQInitializing) return;
    // Set before Instantiate, because _FAQPanel stays empty until that returns and could not stop
    // a nested call.
    _IsFAQInitializing = true;
    try {
        Platform::GameObject* panel = Platform::Instantiate(Core::ResourceData::Instance().FaqPanel.get(),
                                                            &Core::Internal::UIElements::CanvasTransform());
        _FAQPanel = panel;
        _FAQController = panel->GetComponent<FaqController>();
        if (!_FAQController) throw Platform::NullReferenceException("The FAQ popup has no FaqController.");
    } catch (...) {
        // No popup to wait for: support must still answer.
        _IsFAQInitializing = false;
        // The flag is cleared above because CloseFAQPopup leaves it alone, and a flag left set
        // would block later popups.
        CloseFAQPopup();
        throw;
    }
    const Core::OstrelData& data = Core::OstrelData::Instance();
    _FAQController->Init(
        data.ZendeskURL, data.ZendeskAppID, data.ZendeskClientID, &OnFaqInitRequestCompleted, &CloseFAQPopup,
        [](const std::string& topic) { ContactUs(topic, ""); });
}

void HelpCenter::OnFaqInitRequestCompleted() {
    // Cleared before the controller check, so a popup closed during start-up does not keep the
    // next one from opening.
    _IsFAQInitializing = false;
    FaqController* controller = _FAQController.GetOrNull();
    if (!controller) return;
    switch (controller->InitialisationStatus()) {
        case Support::FAQStatus::Initialised:
            LogAttempt("faq");
            if (FaqUIController* ui = controller->UIController()) ui->OpenHelpCenter(true);
            break;
        case Support::FAQStatus::Failed:
            LogAttempt("email");
            // The mail comes first: CloseFAQPopup resets the extra facts that this mail must
            // carry.
            ContactUs("", "");
            CloseFAQPopup();
            break;
        default: break;
    }
}

void HelpCenter::CloseFAQPopup() {
    Platform::GameObject* panel = _FAQPanel.GetOrNull();
    if (!panel) return;
    // Emptied before Destroy, so a second call finds no panel and returns.
    _FAQPanel = nullptr;
    _FAQController = nullptr;
    _ExtraContactUsInfo.reset();
    Platform::Destroy(panel);
}

void HelpCenter::ResetForTests() {
    _FAQPanel = nullptr;
    _FAQController = nullptr;
    _IsFAQActive = false;
    _IsFAQInitializing = false;
    _ExtraContactUsInfo.reset();
    _Config = {};
}

}  // namespace Velmo::Ostrel::Tools::Support
