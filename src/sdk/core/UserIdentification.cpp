#include "sdk/core/UserIdentification.h"

#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Core {

BaseUserIdentification& UserIdentification::Instance() {
    static Internal::ServiceSlot<BaseUserIdentification> slot;
    return slot.Get();
}

void UserIdentification::Init() {
    AddUserIDListener(IdListener("OnUserIDSet", [](std::string, bool) { Instance().SetIsRequesting(false); }));
    Instance().CheckID();
    Instance().SetAuthTracker();
}

void UserIdentification::InvokeUserIDSet(const std::string& id, bool verified) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(OnUserIDSet, id, verified);
}

void UserIdentification::ResetForTests() { OnUserIDSet.Clear(); }

}  // namespace Velmo::Ostrel::Core
