/*
 * Turns a penalty level into text.
 */
#include "sdk/monetization/Penalty.h"

namespace Velmo::Ostrel::Monetization {

std::string PenaltyName(Penalty penalty) {
    switch (penalty) {
        case Penalty::None: return "None";
        case Penalty::Green: return "Green";
        case Penalty::Yellow: return "Yellow";
        case Penalty::Red: return "Red";
        case Penalty::Black: return "Black";
    }
    // Reached only by a value cast from outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(penalty));
}

}  // namespace Velmo::Ostrel::Monetization
