#include "sdk/gamedata/internal/RemoteConfigsDefaultCondition.h"

#include <utility>

namespace Velmo::Ostrel::GameData::Internal {

RemoteConfigsDefaultCondition::RemoteConfigsDefaultCondition(std::string name, std::string /*expression*/)
    : Name(std::move(name)) {}

}  // namespace Velmo::Ostrel::GameData::Internal
