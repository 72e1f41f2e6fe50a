#pragma once
// The offline ad penalty's levels, from none to the heaviest.

#include <string>

namespace Velmo::Ostrel::Monetization {

enum class Penalty { None = 0, Green = 1, Yellow = 2, Red = 3, Black = 4 };

// The member's name ("Yellow"); a value without a member gives its number.
std::string PenaltyName(Penalty penalty);

}  // namespace Velmo::Ostrel::Monetization
