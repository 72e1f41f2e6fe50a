#pragma once
// Which fields of a record count as its members: a bit set of instance 4, static 8, public 16
// and non-public 32. All, 60, selects every field, and every caller in the system passes it.

namespace Velmo::Ostrel::Tools::BindingFlags {

inline constexpr int Instance = 4;
inline constexpr int Static = 8;
inline constexpr int Public = 16;
inline constexpr int NonPublic = 32;
inline constexpr int All = Instance | Static | Public | NonPublic;

}  // namespace Velmo::Ostrel::Tools::BindingFlags
