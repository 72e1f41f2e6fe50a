/*
 * Writes the image bytes to a file under the persistent-data folder, after checking the name and
 * then the folder, and turns each failure it meets into a log line.
 */
#include "sdk/core/tools/NativeGalleryPlaceholder.h"

#include <exception>
#include <filesystem>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Tools {

std::optional<std::string> NativeGalleryPlaceholder::SaveImageToGallery(const std::vector<std::uint8_t>& imageBytes,
                                                                        int, const std::string& imageName) {
    // Checked before the name joins a path: a name with separators could lead out of the folder.
    if (!Platform::IO::File::IsPlainFileName(imageName)) {
        Core::Log::Error(Core::Internal::Tag::MEDIA, "Not an image file name: \"" + imageName + "\"");
        return std::nullopt;
    }
    const std::string data = Platform::Application::PersistentDataPath();
    // An empty base would make the path relative, and the image would land under the working
    // directory.
    if (data.empty()) {
        Core::Log::Error(Core::Internal::Tag::MEDIA, "The image cannot be saved: there is no data folder");
        return std::nullopt;
    }
    try {
        const std::filesystem::path folder = std::filesystem::path(data) / Folder;
        Platform::IO::Directory::CreateDirectory(folder);
        Platform::IO::File::WriteAllBytes(
            folder / imageName, std::string_view(reinterpret_cast<const char*>(imageBytes.data()), imageBytes.size()));
    } catch (const std::exception& e) {
        Core::Log::Error(Core::Internal::Tag::MEDIA, std::string("The image cannot be saved: ") + e.what());
    }
    // Reached after success and after a caught failure alike, so the result does not tell them
    // apart.
    return std::nullopt;
}

}  // namespace Velmo::Ostrel::Tools
