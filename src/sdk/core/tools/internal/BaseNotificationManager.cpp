/*
 * Puts the shared bookkeeping around the platform's scheduling calls. NotificationSet decides each
 * send: a single notification whose id is known is left as it stands, while a repeating one is
 * cancelled and scheduled anew. Pictures are written before a send, since a send takes the path
 * that WriteBigPicture returns. The permission prompt is a separate path that ends in
 * OnNotificationRequestCompleted.
 */
#include "sdk/core/tools/internal/BaseNotificationManager.h"

#include <fmt/format.h>

#include <exception>
#include <regex>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/app/Application.h"
#include "platform/io/File.h"
#include "platform/render/ImageConversion.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/TextureDecompressor.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Tools::Internal {

namespace {
using Core::Log;
using Core::Internal::Tag;

constexpr std::string_view EnabledKey = "OST_notification";

// A remote object without "enabled" keeps notifications on, as the default object has them.
bool ReadEnabled() {
    JsonDictionary defaults;
    defaults.Set("enabled", JsonObject(1));
    const JsonDictionary settings = GameData::RemoteConfigManager::GetJsonDictionary(EnabledKey, std::move(defaults));
    const JsonObject* enabled = settings.Find("enabled");
    return enabled ? enabled->BoolValue() : true;
}

std::filesystem::path PictureFolder() { return std::filesystem::path(Platform::Application::PersistentDataPath()); }

// Index 3 gives "n_img_3.png". RemoveBigPictures finds the files by a pattern that spells this
// name out again, so the prefix and the pattern must change together.
std::filesystem::path BigPicturePath(int index) {
    return PictureFolder() / fmt::format("{0}{1}.png", BaseNotificationManager::_BIG_PICTURE_PREFIX, index);
}

// The device's own date-time text of the fire time.
std::string FireTimeText(const Platform::DateTime& fireTime) { return fireTime.ToString("M/d/yyyy h:mm:ss tt"); }

void LogStatus(int status) {
    GameData::Analytics::LogEvent("notification_status", {GameData::EventParam("status", status)});
}
}  // namespace

BaseNotificationManager::BaseNotificationManager() : Enabled(ReadEnabled()) {}

void BaseNotificationManager::Cancel(std::int32_t uniqueId) {
    // erase returns the number of ids removed: 0 means the id was not noted in this run, and
    // nothing is logged. This body only forgets the id; it makes no call that takes a notification
    // off the device.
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
    // Noted only after the platform call, so if that call throws, the id stays unknown and a later
    // send tries again. For an id already in the set the insert changes nothing.
    NotificationSet.insert(uniqueId);
}

void BaseNotificationManager::SendRepeatingNotification(const std::string& title, const std::string& text,
                                                        int repeatInterval, int deltaMinutes, int avgSessionStartMinute,
                                                        const std::string& intent, std::int32_t uniqueId,
                                                        const std::optional<std::filesystem::path>& bigPicturePath) {
    // Cancel is virtual, so a platform's override runs here too. It has to come before the
    // scheduling: it erases the id, which the last line then notes again, and run afterwards it
    // would cancel the new notification.
    if (NotificationSet.contains(uniqueId)) Cancel(uniqueId);
    SendRepeatingNotificationInternal(title, text, repeatInterval, deltaMinutes, avgSessionStartMinute, intent,
                                      uniqueId, bigPicturePath);
    NotificationSet.insert(uniqueId);
}

void BaseNotificationManager::SendRepeatingNotification(const std::string& title, const std::string& text,
                                                        int repeatInterval, const Platform::DateTime& fireTime,
                                                        const std::string& intent, std::int32_t uniqueId,
                                                        const std::optional<std::filesystem::path>& bigPicturePath) {
    if (NotificationSet.contains(uniqueId)) Cancel(uniqueId);
    SendRepeatingNotificationInternal(title, text, repeatInterval, fireTime, intent, uniqueId, bigPicturePath);
    NotificationSet.insert(uniqueId);
}

void BaseNotificationManager::RemoveBigPictures() {
    // regex_match needs the whole file name to fit: "n_img_12.png" is taken, "n_img_.png" and
    // "old_n_img_1.png" are not, so other files in the persistent-data folder stay. Being static,
    // the pattern is compiled once.
    static const std::regex name{"n_img_[0-9]+\\.png"};
    std::error_code error;
    // The paths are gathered first and deleted afterwards, because it is unspecified whether a
    // running directory_iterator notices files removed from its folder.
    std::vector<std::filesystem::path> pictures;
    // With the error_code overloads a folder that is missing or cannot be read ends the loop
    // instead of throwing; pictures found up to then are still deleted.
    for (std::filesystem::directory_iterator entry(PictureFolder(), error), end; !error && entry != end;
         entry.increment(error))
        if (std::regex_match(entry->path().filename().string(), name)) pictures.push_back(entry->path());
    // A file that cannot be deleted only sets the error code, and the loop goes on to the next
    // one.
    for (const auto& picture : pictures) std::filesystem::remove(picture, error);
}

std::filesystem::path BaseNotificationManager::GetBigPicturePath() {
    // Takes the lowest free index: with files 0 and 2 present the answer is 1. The name is not
    // reserved, so two calls with no write between them return the same path.
    for (int index = 0;; ++index) {
        std::filesystem::path path = BigPicturePath(index);
        if (!Platform::IO::File::Exists(path)) return path;
    }
}

std::optional<std::filesystem::path> BaseNotificationManager::WriteBigPicture(const Platform::Texture2D* texture) {
    if (!texture) return std::nullopt;
    const std::filesystem::path path = GetBigPicturePath();
    try {
        std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(*texture);
        // An empty result means the texture could not be encoded as it is, so a decompressed copy
        // is encoded in its place.
        if (png.empty()) png = Platform::ImageConversion::EncodeToPNG(*TextureDecompressor::DecompressTexture(texture));
        // The view carries an explicit length because PNG data contains zero bytes, at which a
        // plain C string would end.
        Platform::IO::File::WriteAllBytes(path,
                                          std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        return path;
    } catch (const std::exception& e) {
        Log::Warning(Tag::NOTIFICATION, fmt::format("Failed to write big picture to path: {0} Exception: {1}",
                                                    path.string(), e.what()));
        return std::nullopt;
    }
}

void BaseNotificationManager::OnNotificationRequestCompleted(const StatusListener& callback, NotificationStatus status) {
    // The pause is lifted before the callback and the listeners run, so they already find the
    // consent pause over.
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::NotificationConsent);
    // Every status other than Accepted is reported as -1, not just a refusal.
    LogStatus(status == NotificationStatus::Accepted ? 1 : -1);
    ListenerControlExtensions::SafeInvoke(callback, status);
    ListenerControlExtensions::SafeInvoke(OnNotificationStatusChanged, status);
}

}  // namespace Velmo::Ostrel::Tools::Internal
