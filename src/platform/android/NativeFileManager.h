#pragma once
// The app's storage measures on its Java side, "com.ostrel.nativefilemanager.NativeFileManager",
// each a static method taking a context, over the simulated device's real folders, in bytes:
//
//   getPrefsFileSize(ctx)     long: the preferences store's files ("prefs.sqlite" and its
//                             companions) in the persistent-data folder
//   getAllPrefsFileSize(ctx)  long: those and the shared preferences ("android/shared_prefs")
//   getPrefsKeyCount(ctx)     int: the preferences store's entries
//   getAppSize(ctx)           long: the read-only data folder
//   getDataSize(ctx)          long: the persistent-data folder
//   getCacheSize(ctx)         long: its "cache" folder
//
// Files that cannot be read count as nothing. When the device profile names fileManagerFailure,
// each throws AndroidJavaException (java.io.IOException) with that text.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class NativeFileManager {
public:
    static constexpr std::string_view ClassName = "com.ostrel.nativefilemanager.NativeFileManager";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
