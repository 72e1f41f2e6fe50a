#pragma once
// Google Play services' App Set ID on the simulated device: the class
// "com.google.android.gms.appset.AppSet", whose static getClient(Context) gives a client whose
// getAppSetIdInfo() gives a task (GmsTask.h). The task completes on the Java thread: with an info
// object (getId(), getScope() = SCOPE_APP) for the device profile's appSetId, kept per data folder
// when the profile leaves it empty, or, when the profile names appSetIdFailure, with an exception
// ("java.lang.Exception", getMessage()).

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class AppSet {
public:
    static constexpr std::string_view ClassName = "com.google.android.gms.appset.AppSet";
    static constexpr std::string_view ClientClassName = "com.google.android.gms.appset.AppSetIdClient";
    static constexpr std::string_view InfoClassName = "com.google.android.gms.appset.AppSetIdInfo";
    static constexpr std::string_view TaskClassName = "com.google.android.gms.tasks.Task";
    static constexpr std::string_view SuccessListener = "com.google.android.gms.tasks.OnSuccessListener";
    static constexpr std::string_view FailureListener = "com.google.android.gms.tasks.OnFailureListener";
    static constexpr int SCOPE_APP = 1;

    static std::shared_ptr<const JavaClass> MakeClass();
    // The id the device answers now (the profile's, or the one kept in the data folder).
    static std::string DeviceAppSetId();
};

}  // namespace Platform
