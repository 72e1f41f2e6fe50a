#pragma once
// Whether a wait of `seconds` that started at `start` is over at `now`. Frame times are sums of
// frame deltas, so a wait that is exactly due may miss by rounding (60 steps of 1/60 s can add up
// to just under 1 s); a nanosecond of slack makes such a wait count as due.

namespace Platform::Detail {

inline constexpr double ElapsedSlack = 1e-9;

inline bool HasElapsed(double start, double now, double seconds) { return now - start + ElapsedSlack >= seconds; }

}  // namespace Platform::Detail
