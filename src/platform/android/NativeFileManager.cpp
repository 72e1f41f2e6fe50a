/*
 * Measures the device's storage for six static Java methods. AddQuery wraps each measuring
 * function in the same steps: count the arguments, check the context, throw the profile's failure
 * if there is one, then measure afresh. Sizes are built from FileSize, for one file, and
 * FolderSize, which adds it up over a whole tree.
 */
#include "platform/android/NativeFileManager.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::int64_t FileSize(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // On failure file_size returns the largest uintmax_t value, which the cast would turn into -1
    // and so spoil the sums; 0 leaves them unchanged.
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::int64_t FolderSize(const fs::path& folder) {
    std::int64_t total = 0;
    std::error_code error;
    // A missing folder sets error at once and the total is 0. An error later in the walk ends it,
    // and the sum so far is returned.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        // A code of its own, so that an entry whose type cannot be read is passed over without
        // ending the loop through error.
        std::error_code kind;
        if (it->is_regular_file(kind)) total += FileSize(it->path());
    }
    return total;
}

const EngineOptions& Options() {
    AndroidDevice::Profile();  // throws without an engine
    return Engine::Instance().Options();
}

std::int64_t PrefsFileSize() {
    const fs::path store = Options().persistentDataPath / PreferencesStore::FileName;
    // The suffixes name SQLite's side files, which need not exist; an absent one adds 0. A store
    // of 4096 bytes with a 32768-byte "-shm" and no "-wal" gives 36864.
    return FileSize(store) + FileSize(store.string() + "-wal") + FileSize(store.string() + "-shm");
}

// A static method of the class: checks the context and plays the profile's failure first.
template <typename R>
void AddQuery(JavaClass& javaClass, const char* name, R (*measure)()) {
    javaClass.Statics().AddMethod(name, [measure](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        const std::string& failure = AndroidDevice::Profile().fileManagerFailure;
        if (!failure.empty()) throw AndroidJavaException("java.io.IOException", failure);
        return JavaValue(measure());
    });
}

}  // namespace

std::shared_ptr<const JavaClass> NativeFileManager::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    // The template argument sets the Java type a script receives: int64_t becomes a long, int32_t
    // an int. It has to be spelled out for the lambdas below, since R cannot be deduced from a
    // lambda.
    AddQuery<std::int64_t>(*javaClass, "getPrefsFileSize", &PrefsFileSize);
    AddQuery<std::int64_t>(*javaClass, "getAllPrefsFileSize",
                           [] { return PrefsFileSize() + FolderSize(Options().persistentDataPath / "android" / "shared_prefs"); });
    AddQuery<std::int32_t>(*javaClass, "getPrefsKeyCount", [] { return static_cast<std::int32_t>(PlayerPrefs::KeyCount()); });
    AddQuery<std::int64_t>(*javaClass, "getAppSize", [] { return FolderSize(Options().readOnlyDataPath); });
    // This folder also holds the preferences store, the shared preferences and the cache, so
    // adding their sizes to this one would count them twice.
    AddQuery<std::int64_t>(*javaClass, "getDataSize", [] { return FolderSize(Options().persistentDataPath); });
    AddQuery<std::int64_t>(*javaClass, "getCacheSize", [] { return FolderSize(Options().persistentDataPath / "cache"); });
    return javaClass;
}

}  // namespace Platform
