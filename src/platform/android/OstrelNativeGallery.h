#pragma once
// The app's Java gallery class on the simulated device ("com.ostrel.nativegallery.NativeGallery"):
// static saveImageToGallery(activity, byte[] image, String name) keeps the bytes as
// "DATA/android/gallery/<name>" (replacing a file of that name), appends the name, size and
// address to "DATA/android/gallery.jsonl" and returns the saved image's address, a "content://"
// android.net.Uri. A name that is not a plain file name (empty, ".", "..", a separator) or a file
// that cannot be written gives a Java null and keeps nothing, as a failed save would.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class OstrelNativeGallery {
public:
    static constexpr std::string_view ClassName = "com.ostrel.nativegallery.NativeGallery";
    static constexpr std::string_view UriPrefix = "content://com.spyglade.game.gallery/images/";

    static std::shared_ptr<const JavaClass> MakeClass();
    // "DATA/android/gallery"; empty without a data folder.
    static std::filesystem::path Folder();
};

}  // namespace Platform
