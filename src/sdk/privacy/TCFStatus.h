#pragma once
// Where the TCF consent form stands.

#include <string_view>

namespace Velmo::Ostrel::Privacy {

enum class TCFStatus {
    None = -100,
    FailedToShow = -3,
    TimedOut = -2,
    FailedToLoad = -1,
    NotNeeded = 0,
    Loading = 1,
    Loaded = 2,
    Showing = 3,
    Completed = 4,
};

// Declared by the consent framework; nothing reads it.
enum class TCFVendorConsentStatus { Denied = 0, Accepted = 1 };

std::string_view ToString(TCFStatus status);

}  // namespace Velmo::Ostrel::Privacy
