#pragma once
// How a native alert was left: by its first (Accepted), last (Declined) or middle (Remind) button.

namespace Velmo::Ostrel::Tools {

enum class MessageState { Accepted = 0, Declined = 1, Remind = 2 };

}  // namespace Velmo::Ostrel::Tools
