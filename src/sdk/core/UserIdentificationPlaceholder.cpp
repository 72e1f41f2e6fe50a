#include "sdk/core/UserIdentificationPlaceholder.h"

#include "platform/lang/Guid.h"

namespace Velmo::Ostrel {

void UserIdentificationPlaceholder::GetNativeId(Tools::Internal::Listener<std::string> callback) {
    callback(Platform::Guid::NewGuid().ToString());
}

void UserIdentificationPlaceholder::Authenticate(Tools::Internal::Listener<bool> callback) {
    if (callback) callback(false);
}

}  // namespace Velmo::Ostrel
