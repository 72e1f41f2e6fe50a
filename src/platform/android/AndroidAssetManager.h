#pragma once
// Android's asset manager of the activity ("android.content.res.AssetManager") over the files
// packaged with the app: on the simulated device, the engine's read-only data folder
// (EngineOptions::readOnlyDataPath). Paths are relative to that folder, as asset paths are.
//
//   open(String)   an input stream ("java.io.InputStream", with "close") of the file; a path that
//                  names no file of the folder throws AndroidJavaException
//                  (java.io.FileNotFoundException)
//   list(String)   the names (no folder part) of what the folder at the path holds, sorted; empty
//                  for a path that names no folder of the package
//
// Only the packaged folder is read, as only the app package is on a device: an absolute path, a
// path with "..", or one that a symbolic link carries out of the folder is not found
// (io/ContainedPath.h). Without an engine both throw AndroidJavaException
// (java.lang.IllegalStateException).

#include <memory>
#include <string_view>

#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidAssetManager {
public:
    static constexpr std::string_view ClassName = "android.content.res.AssetManager";
    static constexpr std::string_view StreamClassName = "java.io.InputStream";

    // An asset manager object, as the activity's "getAssets" gives it.
    static std::shared_ptr<JavaInstance> MakeInstance();
};

}  // namespace Platform
