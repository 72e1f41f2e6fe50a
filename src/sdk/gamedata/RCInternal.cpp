/*
 * Asks the shared RemoteConfigManager on each call, keeping no copy of the value.
 */
#include "sdk/gamedata/RCInternal.h"

namespace Velmo::Ostrel::GameData {

std::optional<std::string> RCInternal::GetStringValue() const {
    return RemoteConfigManager::Instance().GetValue(_value);
}

}  // namespace Velmo::Ostrel::GameData
