/*
 * Composes the support mail and hands it to one sender object that is created on first use and
 * then kept. ContactUs logs an event, picks the address, and has ComposeBody join the caller's
 * text, the facts from AppendFacts, the optional lines and the publisher's name. The settings and
 * facts are read afresh for each mail, so a fetch or a change in the player's state shows in the
 * next one.
 */
#include "sdk/support/MailSender.h"

#include <fmt/format.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/lang/FloatText.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/ConnectionTracker.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/UserClassification.h"
#include "sdk/monetization/PenaltyManager.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/support/HelpCenter.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {
// Holds the sender inside a function, so it exists before its first use. ResetForTests empties it,
// which ends references that Instance gave out earlier.
std::unique_ptr<Internal::BaseMailSender>& Kept() {
    static std::unique_ptr<Internal::BaseMailSender> instance;
    return instance;
}

// No separator is added, so a label brings its own ": " and an empty label writes the value alone.
void Line(std::string& body, std::string_view label, std::string_view value) {
    body += label;
    body += value;
    body += '\n';
}

std::string Number(float value) { return Platform::FloatText::ToString(value); }
std::string Integer(int value) { return std::to_string(value); }

bool HasAt(const std::string& address) { return address.find('@') != std::string::npos; }

// Lines 4 to 25: what the device and the player's state say.
void AppendFacts(std::string& body) {
    // The Arcade store leaves out four lines, the device model and the three identifiers below: 22
    // lines elsewhere, 18 there. A line added here shifts the ones after it.
    const Core::Store store = Core::ResourceData::GetStore();
    const bool arcade = store == Core::Store::Arcade;
    if (!arcade) Line(body, "", Platform::SystemInfo::DeviceModel());
    Line(body, "", Platform::SystemInfo::OperatingSystem());
    Line(body, "Sys Lang: ", Platform::SystemLanguageName(Platform::Application::SystemLanguage()));
    Line(body, "v", Platform::Application::Version());
    if (!arcade) {
        Line(body, "I: ", Platform::SystemInfo::DeviceUniqueIdentifier());
        Line(body, "FB: ", Core::UserData::GetFBID());
        Line(body, "IDFA: ", Privacy::PrivacyManager::GetIDFA());
    }
    Line(body, "B: ", Number(Platform::SystemInfo::BatteryLevel()));
    Line(body, "M: ", Integer(Platform::SystemInfo::SystemMemorySize()));
    Line(body, "W/P: ", Core::UserData::HasPro() ? "True" : "False");
    Line(body, "N/A: ", Core::UserData::HasNoAds() ? "T" : "F");
    // The enum values in this block go out as bare numbers, so renumbering an enum changes what
    // the mail says.
    Line(body, "I/T: ", Integer(static_cast<int>(Monetization::PenaltyManager::Status())));
    Line(body, "U/S: ", Integer(static_cast<int>(GameData::UserClassification::EarlyClass())));
    Line(body, "S: ", Core::StoreName(store));
    Line(body, "CS: ", Integer(static_cast<int>(Core::UserIdentification::GetAuthStatus())));
    Line(body, "SD: ", MailSender::GetFormattedLastSaveDate());
    Line(body, "PPS: ", Number(NativeData::PrefsFileSize()));
    Line(body, "APPS: ", Number(NativeData::AllPrefsFileSize()));
    Line(body, "AS: ", Number(NativeData::AppSize()));
    Line(body, "ADC: ", Integer(Core::SessionTracker::GetActiveDayCount()));
    // Written with the full year, unlike SD above: 7 March 2025 is "2025-03-07" here but "50307"
    // there.
    Line(body, "FID: ", Core::SessionTracker::FirstOpen().ToString("yyyy-MM-dd"));
    Line(body, "NIR: ", Number(Core::ConnectionTracker::GetOfflineRatio()));
}
}  // namespace

Internal::BaseMailSender& MailSender::Instance() {
    std::unique_ptr<Internal::BaseMailSender>& instance = Kept();
    if (!instance) instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseMailSender>();
    return *instance;
}

void MailSender::LogSupportMailId() {
    // The same identifier ends the mail's subject, so an event can be matched to its mail.
    GameData::Analytics::LogEvent("support_mail_composed", {{"id", Platform::SystemInfo::DeviceUniqueIdentifier()}});
}

std::string MailSender::GetContactUsEmailBasedOnGameAndUserClass() {
    const HelpCenterConfig& config = HelpCenter::Config();
    const GameData::EarlyUserClass early = GameData::UserClassification::EarlyClass();
    const bool paying = early == GameData::EarlyUserClass::Buyer || early == GameData::EarlyUserClass::Subscriber;
    // A paying player whose VIP address has no "@", for instance an empty one, falls through to
    // the normal address. The built-in address at the end means the result has an "@" whatever the
    // remote settings hold.
    if (paying && HasAt(config.vipEmailAddress)) return config.vipEmailAddress;
    if (HasAt(config.emailAddress)) return config.emailAddress;
    return HelpCenterConfig::DefaultEmailAddress;
}

std::string MailSender::GetFormattedLastSaveDate() { return FormatSaveDate(Cloud::UserDataSynchronizer::GetLastSaveDate()); }

std::string MailSender::FormatSaveDate(const Platform::DateTime& date) {
    // One digit for the year and two each for month and day make five characters: 2030-11-05 gives
    // 2030 % 10 = 0, then "11" and "05", so "01105". Years ten apart look the same, and the
    // leading zero is lost if the text is read as a number.
    return fmt::format("{}{:02}{:02}", date.Year() % 10, date.Month(), date.Day());
}

std::string MailSender::ComposeBody(const std::string& topic, const std::string& additionalBody,
                                    const std::vector<MailInfo>& extraInfo) {
    std::string body = additionalBody;
    // The first line feed ends the caller's last line and the other 29 leave empty lines: "Hi" is
    // followed by 29 blank lines, then the generated block. With no caller text the mail opens
    // with 30 blank lines.
    body.append(30, '\n');
    body += "Text below is generated automatically. Please do not delete.\n";
    AppendFacts(body);
    const std::string country = GameData::GeoLocation::GetLocationData().CountryCode;
    if (!country.empty()) Line(body, "C: ", country);
    if (!topic.empty()) Line(body, "Topic: ", topic);
    // Extra facts keep the caller's order, and duplicates are written twice.
    for (const MailInfo& info : extraInfo) Line(body, "", info.ToString());
    body += '\n';
    Line(body, "", Core::OstrelData::Instance().PublisherName);
    return body;
}

void MailSender::ContactUs(const std::string& topic, const std::string& additionalBody,
                           const std::vector<MailInfo>& extraInfo) {
    // Logged before the sender is called, so the event counts mails composed, not mails delivered.
    LogSupportMailId();
    const std::string address = GetContactUsEmailBasedOnGameAndUserClass();
    const std::string subject =
        Platform::Application::ProductName() + " Support Mail - " + Platform::SystemInfo::DeviceUniqueIdentifier();
    Instance().SendMail(address, subject, ComposeBody(topic, additionalBody, extraInfo));
}

void MailSender::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel::Tools::Support
