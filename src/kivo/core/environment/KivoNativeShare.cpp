/*
 * Shares an image in two steps: the bytes go to a file in the temporary cache folder, then the
 * file's path and the text go to a static Java method. A failed write throws before any Java
 * object is made.
 */
#include "kivo/core/environment/KivoNativeShare.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Environment {

namespace {

constexpr const char* ShareImageFileName = "kivo_share_image.png";

std::string WriteShareImage(std::span<const std::uint8_t> imageData) {
    std::string folder = Platform::Application::TemporaryCachePath();
    // With an empty folder the joined path would be the bare file name, which resolves against the
    // current directory.
    if (folder.empty()) throw Platform::IOException("There is no temporary cache folder to write the share image to.");
    std::string path = (std::filesystem::path(folder) / ShareImageFileName).string();
    // The name is fixed, so each share overwrites the file whose path an earlier share handed
    // over.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(imageData.data()), static_cast<std::streamsize>(imageData.size()));
    out.close();
    // Tested after close, because buffered bytes may reach the disk only then; the stream's error
    // state sticks, so this one test also covers a failed open or write.
    if (!out) throw Platform::IOException("Cannot write the share image '" + path + "'.");
    return path;
}

}  // namespace

void KivoNativeShare::ShareImageWithText(std::span<const std::uint8_t> imageData, std::string_view text) {
    std::string path = WriteShareImage(imageData);
    // The references are released when they go out of scope, on failure too.
    Platform::AndroidJavaClass player(Platform::PlayerActivity::ClassName);
    Platform::AndroidJavaObject activity = player.GetStatic<Platform::AndroidJavaObject>("currentActivity");
    Platform::AndroidJavaClass helper(Platform::KivoNativeShareHelper::ClassName);
    helper.CallStatic("shareImageWithText", activity, path, text);
    activity.Dispose();
    helper.Dispose();
    player.Dispose();
}

void KivoNativeShare::ShareFile(std::string_view filePath) {
    Platform::Debug::Log("[KivoNativeShare] Share not supported on this platform. File: " + std::string(filePath));
}

}  // namespace Kivo::Core::Environment
