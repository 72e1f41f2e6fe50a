/*
 * Selects which HapticPlayer call a parsed pattern text is played with.
 */
#pragma once

namespace ZuvodoRazidav::Haptic {

enum class HapticPlayType { Emphasis = 0, Constant = 1, Pattern = 2 };

}  // namespace ZuvodoRazidav::Haptic
