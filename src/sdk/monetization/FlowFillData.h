#pragma once
// One loaded ad as the eCPM flow keeps it until it is shown.

#include <string>

namespace Velmo::Ostrel::Monetization {

struct FlowFillData {
    std::string ID;
    std::string Network;
    // Revenue of one impression x 1000.
    double ECPM = 0;
};

}  // namespace Velmo::Ostrel::Monetization
