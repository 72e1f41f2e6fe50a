#pragma once
// The only country tier tracker of this build: its start-up does nothing.

#include "sdk/gamedata/internal/BaseCountryTierTracker.h"

namespace Velmo::Ostrel::GameData::Internal {

class CountryTierTrackerPlaceholder : public BaseCountryTierTracker {
public:
    void Init() override {}
};

}  // namespace Velmo::Ostrel::GameData::Internal
