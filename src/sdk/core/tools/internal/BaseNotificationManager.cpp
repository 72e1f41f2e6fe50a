#include "sdk/core/tools/internal/BaseNotificationManager.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/app/Application.h"
#include "platform/io/File.h"
#include "platform/render/ImageConversion.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Tools::Internal {

namespace {
using Core::Log;
using Core::Internal::Tag;

// The remote switch "OST_notification" ({"enabled": 1} by default) is read here once the
// remote-configuration lookups land; until then its default applies.
bool ReadEnabled() { return true; }

std::filesystem::path BigPicturePath(int index) {
    return std::filesystem::path(Platform::Application::PersistentDataPath()) /
           fmt::format("{0}{1}.png", BaseNotificationManager::_BIG_PICTURE_PREFIX, index);
}

// The device's own date-time text of the fire time.
std::string FireTimeText(const Platform::DateTime& fireTime) { return fireTime.ToString("M/d/yyyy h:mm:ss tt"); }
}  // namespace

BaseNotificationManager::BaseNotificationManager() : Enabled(ReadEnabled()) {}

void BaseNotificationManager::Cancel(std::int32_t uniqueId) {
    if (NotificationSet.erase(uniqueId) == 0) return;
    Log::Info(Tag::NOTIFICATION, fmt::format("Cancelled notification with unique id: {0}", uniqueId));
}

void BaseNotificationManager::SendSingleNotification(const std::string& title, const std::string& text,
                                                     const Platform::DateTime& fireTime, const std::string& intent,
                                                     std::int32_t uniqueId,
                                                     const std::optional<std::filesystem::path>& bigPicturePath) {
    if (NotificationSet.contains(uniqueId)) {
        Log::Info(Tag::NOTIFICATION,
                  fmt::format("Single notification has already been set ({0}): {1}", FireTimeText(fireTime), text));
    } else {
        SendSingleNotificationInternal(title, text, fireTime, intent, uniqueId, bigPicturePath);
        Log::Info(Tag::NOTIFICATION, fmt::format("Single notification is set ({0}): {1}", FireTimeText(fireTime), text));
    }
    NotificationSet.insert(uniqueId);
}

void BaseNotificationManager::RemoveBigPictures() {
    for (int index = 0;; ++index) {
        const std::filesystem::path path = BigPicturePath(index);
        std::error_code error;
        if (!std::filesystem::remove(path, error)) return;
    }
}

std::filesystem::path BaseNotificationManager::GetBigPicturePath() {
    for (int index = 0;; ++index) {
        std::filesystem::path path = BigPicturePath(index);
        if (!Platform::IO::File::Exists(path)) return path;
    }
}

std::optional<std::filesystem::path> BaseNotificationManager::WriteBigPicture(const Platform::Texture2D* texture) {
    if (!texture) return std::nullopt;
    const std::filesystem::path path = GetBigPicturePath();
    try {
        const std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(*texture);
        Platform::IO::File::WriteAllBytes(path,
                                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        return path;
    } catch (const std::exception& e) {
        Log::Warning(Tag::NOTIFICATION, fmt::format("Failed to write big picture to path: {0} Exception: {1}",
                                                    path.string(), e.what()));
        return std::nullopt;
    }
}

}  // namespace Velmo::Ostrel::Tools::Internal
