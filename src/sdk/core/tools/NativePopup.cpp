#include "sdk/core/tools/NativePopup.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<Internal::BaseNativePopup>& Slot() {
    static Core::Internal::ServiceSlot<Internal::BaseNativePopup> slot;
    return slot;
}
}  // namespace

Internal::BaseNativePopup& NativePopup::Instance() { return Slot().Get(); }

void NativePopup::Prompt(const std::string& title, const std::string& description, const NativeButton& button) {
    Instance().Show(title, description, button);
}

void NativePopup::ResetForTests() {
    Slot().Reset();
    Internal::BaseNativePopup::ResetForTests();
}

}  // namespace Velmo::Ostrel::Tools
