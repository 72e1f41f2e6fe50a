#pragma once
// The country tier tracker: the early start-up step over the platform's service, made on first use
// through the service locator and kept for the process. Main thread.

#include "sdk/gamedata/internal/BaseCountryTierTracker.h"

namespace Velmo::Ostrel::GameData::Internal {

class CountryTierTracker {
public:
    CountryTierTracker() = delete;

    static BaseCountryTierTracker& Instance();
    // The early start-up step.
    static void Init() { Instance().Init(); }
};

}  // namespace Velmo::Ostrel::GameData::Internal
