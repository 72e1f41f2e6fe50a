/*
 * Decides whether the player must be asked for consent, runs the wait for the popup and stores the
 * answer. Init requests the location, whose answer replaces _LocationData;
 * ConsentShouldBeRequested combines it with the saved status. AskConsentIEnumerator opens the
 * popup and then polls _ConsentButtonClicked, which Answer raises. Until a location arrives, the
 * decision rests on a default-constructed one.
 */
#include "sdk/privacy/GdprManager.h"

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/GeoLocation.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Core::Internal::Tag;
}  // namespace

BaseGdprManager& GdprManager::Instance() {
    if (!_Instance) _Instance = Core::Internal::ReflectionHelper::GetServiceInstance<BaseGdprManager>();
    return *_Instance;
}

void GdprManager::Init() {
    GameData::GeoLocation::RequestCountryCodeAsync([](GameData::LocationData answer) { _LocationData = std::move(answer); }, 4);
}

ConsentStatus GdprManager::GetStatus() {
    return static_cast<ConsentStatus>(Platform::PlayerPrefs::GetInt(GDPR_STATUS_KEY, 0));
}

void GdprManager::SetStatus(ConsentStatus status) {
    Platform::PlayerPrefs::SetInt(GDPR_STATUS_KEY, static_cast<int>(status));
}

void GdprManager::SetCCPAString(const std::string& text) { Platform::PlayerPrefs::SetString(CCPA_STRING_KEY, text); }

bool GdprManager::ConsentShouldBeRequested() {
    // Asked every counted frame while a location request runs: the line is built only when written.
    if (Core::Log::CompareLevel(Core::LogLevel::Info))
        Core::Log::InfoSilent(Tag::ADS, "User region is " + _LocationData.CountryCode);
    if (Instance().IsGDPRApplicable(_LocationData)) {
        // Where the rules apply, a saved Denied still returns true; just Consented and TCFHandled
        // end the asking.
        const ConsentStatus status = GetStatus();
        return status != ConsentStatus::Consented && status != ConsentStatus::TCFHandled;
    }
    Core::Log::InfoSilent(Tag::ADS, "GDPR is not applicable");
    return false;
}

bool GdprManager::HasBeenShownBefore() {
    const ConsentStatus status = GetStatus();
    return status == ConsentStatus::Denied || status == ConsentStatus::Consented;
}

void GdprManager::Answer(ConsentStatus status, const char* ccpaString, const char* line) {
    // Both preferences are written before the flag is raised, so code resuming after
    // AskConsentIEnumerator already reads the new status.
    SetStatus(status);
    SetCCPAString(ccpaString);
    Core::Log::Info(Tag::ADS, line);
    Instance().ClosePopup();
    _ConsentButtonClicked = true;
}

void GdprManager::ApplyConsent() { Answer(ConsentStatus::Consented, ConsentedString, "CCPA consent applied"); }

void GdprManager::RevokeConsent() { Answer(ConsentStatus::Denied, RevokedString, "CCPA consent revoked"); }

// With no location request running there is nothing to wait for. During one, a player who would be
// asked on a location that is not fresh holds the loader even if that location is confident;
// otherwise the hold lasts until the location is confident.
bool GdprManager::LoaderHoldRequired() {
    if (!GameData::GeoLocation::IsRequesting()) return false;
    if (ConsentShouldBeRequested() && !GameData::GeoLocation::IsFresh()) return true;
    return !GameData::GeoLocation::IsConfident();
}

Platform::RoutineHandle GdprManager::AskConsentAsync(bool forced) {
    return Core::RoutineManager::Invoke(AskConsentIEnumerator(forced));
}

Platform::Routine GdprManager::AskConsentIEnumerator(bool forced) {
    if (!forced && !ConsentShouldBeRequested()) co_return;
    // Cleared before the popup opens: a true left by an earlier answer would end the wait below at
    // once. A forced call gets here even when the player has already consented.
    _ConsentButtonClicked = false;
    OpenPopup();
    // A popup destroyed without an answer (the back button of settings mode) ends the wait too.
    while (!_ConsentButtonClicked && PrivacyPanel()) co_yield nullptr;
}

void GdprManager::ResetForTests() {
    _PrivacyPanel = {};
    _LocationData = {};
    _ConsentButtonClicked = false;
    _Instance.reset();
}

}  // namespace Velmo::Ostrel::Privacy
