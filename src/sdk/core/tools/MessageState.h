#pragma once
// How a native alert ended: which kind of button the player pressed.

namespace Velmo::Ostrel::Tools {

enum class MessageState { Accepted = 0, Declined = 1, Remind = 2 };

}  // namespace Velmo::Ostrel::Tools
