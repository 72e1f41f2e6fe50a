#pragma once

namespace Velmo::Ostrel::Tools {

// How a game-service sign-in ended.
enum class GameCenterAuthResult { Fail = -1, AlreadyAuthenticated = 0, Success = 1 };

}  // namespace Velmo::Ostrel::Tools
