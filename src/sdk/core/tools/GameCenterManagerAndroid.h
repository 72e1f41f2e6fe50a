#pragma once
// The game service on Android, where the SDK signs in through the app's games manager instead
// (NativeServicesAndroid): as the placeholder, never signed in, and a sign-in succeeds at once.

#include "sdk/core/tools/GameCenterManagerPlaceholder.h"

namespace Velmo::Ostrel::Tools {

class GameCenterManagerAndroid : public GameCenterManagerPlaceholder {};

}  // namespace Velmo::Ostrel::Tools
