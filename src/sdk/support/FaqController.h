#pragma once
// The FAQ popup's root component: starts the help-centre SDK for the popup (texts and locale, the
// core's start-up, identity and content provider), hands the settings to the screens and reports
// the end of the first start-up through the completion action. While the popup waits for its main
// page it is transparent and lets taps through to the game.

#include <functional>
#include <optional>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vendors/help-center/HelpCenterLinkHandler.h"
#include "platform/vendors/help-center/HelpCenterVendor.h"
#include "sdk/support/FaqStatus.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqLocalizationHandler;
class FaqUIController;

class FaqController : public Platform::Component {
public:
    using Settings = Platform::Vendors::HelpCenterVendor::Settings;
    using CoreResponse = Platform::Vendors::HelpCenterVendor::CoreResponse;

    std::string zendeskUrl;
    std::string appId;
    std::string clientId;
    // Set in the template.
    bool setLocaleFromSettings = true;
    int locale = 42;

    FAQStatus InitialisationStatus() const { return _status; }
    const std::optional<Settings>& ZendeskSettings() const { return _settings; }
    FaqLocalizationHandler* LocalizationHandler() const;
    FaqUIController* UIController() const;
    Platform::Vendors::HelpCenterLinkHandler& LinkHandler() { return _linkHandler; }

    void Init(std::string url, std::string appIdValue, std::string clientIdValue,
              std::function<void()> onInitRequestCompleted, std::function<void()> closeFaqAction,
              std::function<void(const std::string&)> contactUsAction);
    void InitialiseComponents();
    void SetLocaleISO();
    void CoreInitCallback(const CoreResponse& response);
    // A new start-up unless one runs; its end refreshes the screens.
    void InitImmediate();
    void CoreInitImmediateCallback(const CoreResponse& response);
    void ShutDown();
    void ContactUsAction(const std::string& topic);
    // Full opacity, taps caught: the popup shows.
    void MakeVisible();

    bool IsUserAuthenticatedBefore() const;
    std::string GetUserName() const;
    std::string GetUserEmail() const;
    // Throws InvalidOperationException with the "usdk_jwt_token_integrator_error" text for an
    // empty token when the help centre does not sign players in anonymously.
    void SetJwtUniqueIdentifierToken(const std::string& token);
    void SetAnonymousIdentity(const std::string& email, const std::string& username);

private:
    void StartCore(bool first);
    // What a successful start-up sets up; false (logged, Failed) when it throws.
    bool Apply(const CoreResponse& response, bool restart);
    Platform::UI::CanvasGroup* Group();

    FAQStatus _status = FAQStatus::NotInitialised;
    std::optional<Settings> _settings;
    std::function<void()> _onInitRequestCompleted;
    std::function<void()> _closeFaqAction;
    std::function<void(const std::string&)> _contactUsAction;
    Platform::Vendors::HelpCenterLinkHandler _linkHandler;
    std::string _jwtToken;
    bool _identityReady = false;
    bool _providerReady = false;
};

}  // namespace Velmo::Ostrel::Tools::Support
