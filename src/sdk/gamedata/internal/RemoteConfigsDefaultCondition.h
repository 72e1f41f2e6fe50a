#pragma once
// One named condition of the built-in remote defaults, as the conditions resource lists it (a
// "name" and an "expression"). Built so far: the name, by which the defaults refer to it; reading
// the expression and testing it against the app and the player come with the conditional defaults.

#include <string>

namespace Velmo::Ostrel::GameData::Internal {

class RemoteConfigsDefaultCondition {
public:
    RemoteConfigsDefaultCondition(std::string name, std::string expression);

    std::string Name;
};

}  // namespace Velmo::Ostrel::GameData::Internal
