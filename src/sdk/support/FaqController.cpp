/*
 * Starts the help center for the FAQ popup and keeps its status, settings and identity. Init
 * stores the ids and callbacks, prepares texts and UI, then StartCore sends a request whose answer
 * arrives in a callback and goes through Apply. InitImmediate repeats the request with the stored
 * values, so Init has to come first. The identity setters do nothing until Apply has stored the
 * settings. Start-up errors end as Failed in _status and a log line.
 */
#include "sdk/support/FaqController.h"

#include <exception>
#include <utility>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "sdk/core/Log.h"
#include "sdk/support/FaqLocalizationHandler.h"
#include "sdk/support/FaqUIController.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {
using Platform::Vendors::HelpCenterVendor;
constexpr const char* Tag = "FAQ";
}  // namespace

// Searched anew on each call and null when the popup has none, so callers check the result.
FaqLocalizationHandler* FaqController::LocalizationHandler() const {
    return GetGameObject()->GetComponentInChildren<FaqLocalizationHandler>(true);
}

FaqUIController* FaqController::UIController() const {
    return GetGameObject()->GetComponentInChildren<FaqUIController>(true);
}

Platform::UI::CanvasGroup* FaqController::Group() { return GetGameObject()->GetComponent<Platform::UI::CanvasGroup>(); }

void FaqController::MakeVisible() {
    if (Platform::UI::CanvasGroup* group = Group()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
}

void FaqController::Init(std::string url, std::string appIdValue, std::string clientIdValue,
                         std::function<void()> onInitRequestCompleted, std::function<void()> closeFaqAction,
                         std::function<void(const std::string&)> contactUsAction) {
    // Hidden until the main page is drawn; a hidden popup must not swallow the game's taps.
    if (Platform::UI::CanvasGroup* group = Group()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    // All stored before InitialiseComponents, whose failure already needs the completion callback;
    // InitImmediate uses the address and ids again later.
    zendeskUrl = std::move(url);
    appId = std::move(appIdValue);
    clientId = std::move(clientIdValue);
    _onInitRequestCompleted = std::move(onInitRequestCompleted);
    _closeFaqAction = std::move(closeFaqAction);
    _contactUsAction = std::move(contactUsAction);
    try {
        InitialiseComponents();
    } catch (const std::exception& error) {
        // Unusable texts end this start-up as failed, so support falls back to the mail.
        Core::Log::Info(Tag, std::string(error.what()));
        _status = FAQStatus::Failed;
        // StartCore is not reached on this path, so completion is reported here, before Init
        // returns.
        if (_onInitRequestCompleted) _onInitRequestCompleted();
        return;
    }
    StartCore(true);
}

void FaqController::InitialiseComponents() {
    _status = FAQStatus::NotInitialised;
    SetLocaleISO();
    FaqLocalizationHandler* texts = LocalizationHandler();
    // Without texts the start-up fails through Init's handler, while a missing UI controller is
    // tolerated.
    if (!texts) throw Platform::NullReferenceException("The FAQ popup has no FaqLocalizationHandler.");
    texts->ReadData("", true);
    if (FaqUIController* ui = UIController()) ui->InitWithErrorHandler(this);
}

void FaqController::SetLocaleISO() {
    if (FaqLocalizationHandler* texts = LocalizationHandler())
        texts->SetLocaleISO(setLocaleFromSettings ? FaqLocalizationHandler::UnknownLanguage : locale);
}

void FaqController::StartCore(bool first) {
    // Set before InitCore, so the status from a callback that runs inside that call is not
    // overwritten, and InitImmediate is refused meanwhile.
    _status = FAQStatus::InProgress;
    FaqLocalizationHandler* texts = LocalizationHandler();
    const std::string code = texts ? texts->Locale() : std::string("en-us");
    // The popup can be destroyed before the answer comes; the Ref then yields null and the answer
    // is dropped.
    Platform::Ref<FaqController> self(this);
    HelpCenterVendor::Instance().InitCore(zendeskUrl, appId, clientId, code,
                                          [self, first](const CoreResponse& response) {
                                              FaqController* controller = self.GetOrNull();
                                              if (!controller) return;
                                              if (first) {
                                                  controller->CoreInitCallback(response);
                                                  // Runs after CoreInitCallback, so the game reads a
                                                  // settled status, Initialised or Failed. A restart
                                                  // does not call it.
                                                  if (controller->_onInitRequestCompleted)
                                                      controller->_onInitRequestCompleted();
                                              } else {
                                                  controller->CoreInitImmediateCallback(response);
                                              }
                                          });
}

bool FaqController::Apply(const CoreResponse& response, bool restart) {
    try {
        FaqLocalizationHandler* texts = LocalizationHandler();
        if (!texts) throw Platform::NullReferenceException("The FAQ popup has no FaqLocalizationHandler.");
        _identityReady = true;
        if (response.settings.helpCenterEnabled) {
            texts->ReadData(response.settings.helpCenterLocale, true);
            if (!restart || !_providerReady) _providerReady = true;
        } else {
            texts->ReadData("", true);
        }
        _settings = response.settings;
        if (FaqUIController* ui = UIController()) {
            ui->Init(this);
            if (restart) ui->RefreshPage();
        }
        // Last, because reading texts or setting up the UI may throw; the status then goes from
        // InProgress to Failed.
        _status = FAQStatus::Initialised;
        return true;
    } catch (const std::exception& error) {
        Core::Log::Info(Tag, std::string(error.what()));
        _status = FAQStatus::Failed;
        return false;
    }
}

void FaqController::CoreInitCallback(const CoreResponse& response) {
    if (response.isError) {
        _status = FAQStatus::Failed;
        Core::Log::Info(Tag, response.errorReason);
        return;
    }
    Apply(response, false);
}

void FaqController::InitImmediate() {
    // One request at a time; after Initialised or Failed a new one may start.
    if (_status == FAQStatus::InProgress) return;
    StartCore(false);
}

void FaqController::CoreInitImmediateCallback(const CoreResponse& response) {
    if (response.isError) {
        _status = FAQStatus::Failed;
        Core::Log::Info(Tag, response.errorReason);
        return;
    }
    Apply(response, true);
}

void FaqController::ShutDown() {
    if (_closeFaqAction) _closeFaqAction();
}

void FaqController::ContactUsAction(const std::string& topic) {
    if (_contactUsAction) _contactUsAction(topic);
}

bool FaqController::IsUserAuthenticatedBefore() const {
    // Either value is enough: a stored email with an empty name gives true.
    return !HelpCenterVendor::Instance().UserEmail().empty() || !HelpCenterVendor::Instance().UserName().empty();
}
std::string FaqController::GetUserName() const { return HelpCenterVendor::Instance().UserName(); }
std::string FaqController::GetUserEmail() const { return HelpCenterVendor::Instance().UserEmail(); }

void FaqController::SetJwtUniqueIdentifierToken(const std::string& token) {
    // Tokens count only when the settings turn anonymous authentication off; otherwise the call is
    // ignored and even an empty token does not throw.
    if (!_settings || _settings->anonymousAuthentication) return;
    if (token.empty()) {
        const FaqLocalizationHandler* texts = LocalizationHandler();
        throw Platform::InvalidOperationException(texts ? texts->Translation("usdk_jwt_token_integrator_error")
                                                        : std::string("usdk_jwt_token_integrator_error"));
    }
    _jwtToken = token;
}

void FaqController::SetAnonymousIdentity(const std::string& email, const std::string& username) {
    // The opposite case to the token: anonymous authentication must be on, and conversations too.
    if (!_settings || !_settings->anonymousAuthentication || !_settings->conversationsEnabled) return;
    // A half pair is ignored and leaves the stored identity alone.
    if (email.empty() || username.empty()) return;
    HelpCenterVendor& identity = HelpCenterVendor::Instance();
    // An unchanged pair keeps the user info; a new name with the same email goes on to delete and
    // rewrite both.
    if (email == identity.UserEmail() && username == identity.UserName()) return;
    // Goes first, or it would delete the values set below.
    identity.DeleteUserInfo();
    identity.SetUserEmail(email);
    identity.SetUserName(username);
}

}  // namespace Velmo::Ostrel::Tools::Support
