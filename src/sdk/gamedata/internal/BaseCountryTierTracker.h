#pragma once
// The platform service behind CountryTierTracker: its one start-up operation, the stored flag of
// the attribution event it sends once, and the fixed tiers of countries (lower-case codes; 3 the
// most valuable).

#include <map>
#include <string>

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseCountryTierTracker : public Core::Internal::ReflectedObject {
public:
    static constexpr const char* EVENT_SENT_KEY = "OST.CountryTier.EventSentAppsflyer";

    virtual void Init() = 0;

    static void SetEventSent();
    static bool IsEventSent();
    static const std::map<std::string, int, std::less<>>& CountryTiers();
};

}  // namespace Velmo::Ostrel::GameData::Internal
