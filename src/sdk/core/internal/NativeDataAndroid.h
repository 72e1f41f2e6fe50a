#pragma once
// The device facts on Android. Built so far: the default shared preferences, read through the
// Java bridge (PreferenceManager.getDefaultSharedPreferences of the current activity); the other
// facts are the placeholder's until the device facts service brings their Android reads.

#include "sdk/core/internal/NativeDataPlaceholder.h"

namespace Velmo::Ostrel::Core::Internal {

class NativeDataAndroid : public NativeDataPlaceholder {
protected:
    std::string GetDefaultSharedPreference(const std::string& key) override;
};

}  // namespace Velmo::Ostrel::Core::Internal
