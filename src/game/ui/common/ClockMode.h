#pragma once

namespace ZuvodoRazidav::UI::Common {

// Whether a clock counts down to its end or up for ever.
enum class ClockMode { Countdown = 0, Countup = 1 };

}  // namespace ZuvodoRazidav::UI::Common
