#include "sdk/core/tools/NotificationManager.h"

#include <fmt/format.h>

#include "platform/lang/Utf16.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Internal::Tag;
using Internal::ListenerControlExtensions;

Core::Internal::ServiceSlot<Internal::BaseNotificationManager>& Slot() {
    static Core::Internal::ServiceSlot<Internal::BaseNotificationManager> slot;
    return slot;
}

bool HasPassed(const Platform::DateTime& fireTime) {
    const Platform::DateTime now = Platform::DateTime::Now();
    return now.Ticks() > fireTime.Ticks();
}

void LogPermissionStatus(NotificationStatus status) {
    Core::Log::InfoSilent(Tag::NOTIFICATION, "Permission status: " + NotificationStatusName(status));
}

void LogRepeating(int repeatInterval, const std::string& text) {
    Core::Log::Info(Tag::NOTIFICATION, fmt::format("Repeating notification is set (p{0}): {1}", repeatInterval, text));
}
}  // namespace

Internal::BaseNotificationManager& NotificationManager::Instance() { return Slot().Get(); }

void NotificationManager::Init() {
    if (_Initialized) return;
    _Initialized = true;
    Core::BaseHostManager::AddPauseListener({"CancelAfterAppResume", &NotificationManager::CancelAfterAppResume});
    LogPermissionStatus(Instance().GetPermissionStatus());
    Instance().Init();
}

void NotificationManager::CancelAfterAppResume(bool paused) {
    if (paused || !Instance().Enabled) return;
    Instance().CancelDisplayed();
    Instance().RemoveBigPictures();
}

bool NotificationManager::Accepting() { return _Initialized && Instance().Enabled; }

std::int32_t NotificationManager::NotificationId(std::string_view text) {
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    bool firstOfPair = true;
    bool ended = false;
    Platform::Utf16::ForEachUnit(text, [&](char16_t unit) {
        if (ended || unit == 0) {
            ended = true;
            return;
        }
        std::uint32_t& accumulator = firstOfPair ? first : second;
        accumulator = (accumulator * 33u) ^ unit;
        firstOfPair = !firstOfPair;
    });
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

std::int32_t NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text,
                                                           const Platform::DateTime& fireTime,
                                                           const std::string& reason,
                                                           const std::optional<std::filesystem::path>& bigPicturePath) {
    if (!Accepting() || HasPassed(fireTime)) return 0;
    const std::int32_t id = NotificationId(title + text + fireTime.ToString("MM/dd/yyyy HH:mm:ss"));
    Instance().SendSingleNotification(title, text, fireTime, reason, id, bigPicturePath);
    return id;
}

std::int32_t NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text,
                                                           const Platform::DateTime& fireTime,
                                                           const std::string& reason,
                                                           const Platform::Texture2D* bigPicture) {
    if (!Accepting() || HasPassed(fireTime)) return 0;
    return CreateSingleNotification(title, text, fireTime, reason, Instance().WriteBigPicture(bigPicture));
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              const Platform::DateTime& fireTime, int repeatInterval,
                                                              const std::string& reason,
                                                              const std::optional<std::filesystem::path>& bigPicturePath) {
    if (!Accepting() || repeatInterval < 1) return 0;
    const std::int32_t id = NotificationId(title + text);
    Instance().SendRepeatingNotification(title, text, repeatInterval, fireTime, reason, id, bigPicturePath);
    LogRepeating(repeatInterval, text);
    return id;
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              const Platform::DateTime& fireTime, int repeatInterval,
                                                              const std::string& reason,
                                                              const Platform::Texture2D* bigPicture) {
    if (!Accepting() || repeatInterval < 1) return 0;
    return CreateRepeatingNotification(title, text, fireTime, repeatInterval, reason,
                                       Instance().WriteBigPicture(bigPicture));
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              int repeatInterval, int deltaMinutes,
                                                              const std::string& reason,
                                                              const std::optional<std::filesystem::path>& bigPicturePath) {
    if (!Accepting() || repeatInterval < 1) return 0;
    const std::int32_t id = NotificationId(title + text);
    Instance().SendRepeatingNotification(title, text, repeatInterval, deltaMinutes,
                                         Core::SessionTracker::GetTotalAvgSessionStartMinute(), reason, id,
                                         bigPicturePath);
    LogRepeating(repeatInterval, text);
    return id;
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              int repeatInterval, int deltaMinutes,
                                                              const std::string& reason,
                                                              const Platform::Texture2D* bigPicture) {
    if (!Accepting() || repeatInterval < 1) return 0;
    return CreateRepeatingNotification(title, text, repeatInterval, deltaMinutes, reason,
                                       Instance().WriteBigPicture(bigPicture));
}

void NotificationManager::RequestPermission(const StatusListener& callback, bool openSettingsIfDeclined) {
    const NotificationStatus status = Instance().GetPermissionStatus();
    LogPermissionStatus(status);
    switch (status) {
        case NotificationStatus::Accepted: return;
        case NotificationStatus::Undetermined:
            GameData::Analytics::LogEvent("notification_status", {GameData::EventParam("status", std::int32_t{0})});
            Core::AppPauseTracker::NotifyPause(Core::PauseReason::NotificationConsent);
            Instance().CallAuthorizationPopup(callback);
            return;
        case NotificationStatus::Declined:
            GameData::Analytics::LogEvent("notification_status", {GameData::EventParam("status", -2)});
            if (openSettingsIfDeclined) Instance().OpenSettings();
            return;
    }
}

void NotificationManager::AddIntentListener(const std::string& intent, const Internal::Action& callback,
                                            bool overrideExisting) {
    Internal::BaseNotificationManager& service = Instance();
    if (callback && service.SucceededIntentSet.contains(intent)) ListenerControlExtensions::SafeInvoke(callback);
    Internal::ListenerList<>& callbacks = service.IntentCallbackDictionary[intent];
    if (overrideExisting) callbacks.Clear();
    callbacks.Add(callback);
}

void NotificationManager::RemoveIntentListener(const std::string& intent, const Internal::Action& callback) {
    Internal::BaseNotificationManager& service = Instance();
    const auto found = service.IntentCallbackDictionary.find(intent);
    if (found == service.IntentCallbackDictionary.end()) return;
    found->second.Remove(callback);
    if (found->second.IsEmpty()) service.IntentCallbackDictionary.erase(found);
}

void NotificationManager::OnNotificationReceived(const std::string& intent) {
    GameData::Analytics::LogEvent("notification_succeeded", {GameData::EventParam("intent", intent)});
    Core::Log::Info(Tag::NOTIFICATION, "User responded to notification: " + intent);
    Internal::BaseNotificationManager& service = Instance();
    if (const auto found = service.IntentCallbackDictionary.find(intent); found != service.IntentCallbackDictionary.end())
        ListenerControlExtensions::SafeInvoke(found->second);
    service.SucceededIntentSet.insert(intent);
    const unsigned receipt = ++_IntentReceipts[intent];
    Core::RoutineManager::InvokeAfterSecondsRealtime(
        [intent, receipt] {
            const auto count = _IntentReceipts.find(intent);
            if (count == _IntentReceipts.end() || count->second != receipt || !Slot().Exists()) return;
            _IntentReceipts.erase(count);
            Instance().SucceededIntentSet.erase(intent);
        },
        SucceededIntentSeconds);
}

void NotificationManager::ResetForTests() {
    _Initialized = false;
    _IntentReceipts.clear();
    Slot().Reset();
}

}  // namespace Velmo::Ostrel::Tools
