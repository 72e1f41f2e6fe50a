#include "sdk/core/tools/NotificationManager.h"

#include <fmt/format.h>

#include "platform/lang/Utf16.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Internal::Tag;

bool HasPassed(const Platform::DateTime& fireTime) {
    const Platform::DateTime now = Platform::DateTime::Now();
    return now.Ticks() > fireTime.Ticks();
}
}  // namespace

Internal::BaseNotificationManager& NotificationManager::Instance() {
    static Core::Internal::ServiceSlot<Internal::BaseNotificationManager> slot;
    return slot.Get();
}

void NotificationManager::Init() {
    if (_Initialized) return;
    _Initialized = true;
    Core::BaseHostManager::AddPauseListener({"CancelAfterAppResume", &NotificationManager::CancelAfterAppResume});
    Core::Log::InfoSilent(Tag::NOTIFICATION,
                          "Permission status: " + NotificationStatusName(Instance().GetPermissionStatus()));
    Instance().Init();
}

void NotificationManager::CancelAfterAppResume(bool paused) {
    if (paused || !Instance().Enabled) return;
    Instance().CancelDisplayed();
    Instance().RemoveBigPictures();
}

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
    if (!_Initialized || !Instance().Enabled || HasPassed(fireTime)) return 0;
    const std::int32_t id = NotificationId(title + text + fireTime.ToString("MM/dd/yyyy HH:mm:ss"));
    Instance().SendSingleNotification(title, text, fireTime, reason, id, bigPicturePath);
    return id;
}

std::int32_t NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text,
                                                           const Platform::DateTime& fireTime,
                                                           const std::string& reason,
                                                           const Platform::Texture2D* bigPicture) {
    if (!_Initialized || !Instance().Enabled || HasPassed(fireTime)) return 0;
    return CreateSingleNotification(title, text, fireTime, reason, Instance().WriteBigPicture(bigPicture));
}

void NotificationManager::ResetForTests() { _Initialized = false; }

}  // namespace Velmo::Ostrel::Tools
