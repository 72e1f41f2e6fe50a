// The names of the privacy part's enumerations, as log lines and analytics print them.

#include <string>

#include "sdk/privacy/AuthorizationStatus.h"
#include "sdk/privacy/ConsentStatus.h"
#include "sdk/privacy/TCFStatus.h"

namespace Velmo::Ostrel::Privacy {

namespace {
// A value outside the enumeration prints as its number; the texts are kept for the process.
std::string_view Unnamed(int value) {
    // Kept per thread so that the returned view outlives the call. The next unnamed value on the
    // same thread overwrites it, so a caller that needs two of them at once must copy the first.
    thread_local std::string text;
    text = std::to_string(value);
    return text;
}
}  // namespace

std::string_view ToString(AuthorizationStatus status) {
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // an enumerator added without a name here.
    switch (status) {
        case AuthorizationStatus::NotDetermined: return "NotDetermined";
        case AuthorizationStatus::Restricted: return "Restricted";
        case AuthorizationStatus::Denied: return "Denied";
        case AuthorizationStatus::Authorized: return "Authorized";
        case AuthorizationStatus::DeniedFromSettings: return "DeniedFromSettings";
    }
    // Reached only by a number cast to the type that matches none of the cases, so 42 would print
    // as "42".
    return Unnamed(static_cast<int>(status));
}

std::string_view ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Denied: return "Denied";
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Consented: return "Consented";
        case ConsentStatus::TCFHandled: return "TCFHandled";
    }
    return Unnamed(static_cast<int>(status));
}

std::string_view ToString(TCFStatus status) {
    // TCFManager writes these names into its log lines, while its status event sends the number.
    // Renaming one changes the logs but not the event.
    switch (status) {
        case TCFStatus::None: return "None";
        case TCFStatus::FailedToShow: return "FailedToShow";
        case TCFStatus::TimedOut: return "TimedOut";
        case TCFStatus::FailedToLoad: return "FailedToLoad";
        case TCFStatus::NotNeeded: return "NotNeeded";
        case TCFStatus::Loading: return "Loading";
        case TCFStatus::Loaded: return "Loaded";
        case TCFStatus::Showing: return "Showing";
        case TCFStatus::Completed: return "Completed";
    }
    return Unnamed(static_cast<int>(status));
}

}  // namespace Velmo::Ostrel::Privacy
