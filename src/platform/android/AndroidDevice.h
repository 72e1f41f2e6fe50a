#pragma once
// What the Java side of the simulated device reads of the running engine: its device profile
// (EngineOptions::device) and its files under "<persistent-data folder>/android/", where the
// device keeps what a person may want to read (shares, started activities, shared preferences).

#include <filesystem>
#include <string_view>

#include "platform/app/DeviceProfile.h"

namespace Platform {

class AndroidDevice {
public:
    // Without an engine throws AndroidJavaException (java.lang.IllegalStateException), as a call
    // into a device that is not running would fail.
    static const DeviceProfile& Profile();
    // "<persistent-data folder>/android/<relative>"; empty when no engine runs or it has no
    // data folder.
    static std::filesystem::path DataFile(std::string_view relative);
};

}  // namespace Platform
