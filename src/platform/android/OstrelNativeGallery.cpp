/*
 * Saves an image for one static Java method: it checks the arguments, writes the bytes into the
 * gallery folder, logs the save as a JSON line and returns the image's address. Null arguments
 * throw, while an unusable name, a missing data folder or a failed write gives a Java null. The
 * log line comes after the image, so a failed write leaves none.
 */
#include "platform/android/OstrelNativeGallery.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidIntent.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Debug.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/JsonLines.h"

namespace Platform {

namespace {

JavaValue SaveImageToGallery(const JavaArguments& args) {
    args.ExpectCount(3);
    PlayerActivity::ExpectContext(args, 0);
    if (args.IsNull(1) || args.IsNull(2)) throw AndroidJavaException("java.lang.NullPointerException", "saveImageToGallery");
    const JavaByteArray& bytes = args.Get<JavaByteArray>(1);
    const std::string& name = args.Get<std::string>(2);
    const std::filesystem::path folder = OstrelNativeGallery::Folder();
    // Tested before the name is joined to the folder and before any folder is made: "a/b.png" has
    // a separator and ends here.
    if (!IO::File::IsPlainFileName(name) || folder.empty()) return JavaNull{};
    try {
        IO::Directory::CreateDirectory(folder);
        // The view carries its length, so zero bytes inside the image do not cut it short.
        IO::File::WriteAllBytes(folder / name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("NativeGallery: the image cannot be saved: ") + e.what());
        return JavaNull{};
    }
    const std::string uri = std::string(OstrelNativeGallery::UriPrefix) + name;
    const nlohmann::ordered_json line{{"name", name}, {"size", bytes.size()}, {"uri", uri}};
    // The outcome of Append does not change the answer: the image is on disk by now, and its
    // address is returned.
    IO::JsonLines::Append(AndroidDevice::DataFile("gallery.jsonl"),
                          line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return JavaValue(AndroidIntent::MakeUri(uri));
}

}  // namespace

std::shared_ptr<const JavaClass> OstrelNativeGallery::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("saveImageToGallery", &SaveImageToGallery);
    return javaClass;
}

std::filesystem::path OstrelNativeGallery::Folder() { return AndroidDevice::DataFile("gallery"); }

}  // namespace Platform
