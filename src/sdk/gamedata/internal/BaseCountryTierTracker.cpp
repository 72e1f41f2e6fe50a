/*
 * Remembers in the preferences that the event was sent, and holds the fixed table of country
 * tiers.
 */
#include "sdk/gamedata/internal/BaseCountryTierTracker.h"

#include "platform/storage/PlayerPrefs.h"

namespace Velmo::Ostrel::GameData::Internal {

void BaseCountryTierTracker::SetEventSent() { Platform::PlayerPrefs::SetInt(EVENT_SENT_KEY, 1); }

bool BaseCountryTierTracker::IsEventSent() { return Platform::PlayerPrefs::GetInt(EVENT_SENT_KEY, 0) == 1; }

const std::map<std::string, int, std::less<>>& BaseCountryTierTracker::CountryTiers() {
    // Built on the first call and then shared. The keys are lower case, so "us" finds 3 while "US"
    // finds nothing; a country not listed has no entry, and the caller must handle that.
    static const std::map<std::string, int, std::less<>> tiers{
        {"us", 3}, {"au", 2}, {"at", 2}, {"ca", 2}, {"de", 2}, {"nz", 2}, {"ch", 2}, {"gb", 2}, {"be", 1},
        {"dk", 1}, {"fi", 1}, {"fr", 1}, {"is", 1}, {"ie", 1}, {"jp", 1}, {"lu", 1}, {"mq", 1}, {"nl", 1},
        {"no", 1}, {"ru", 1}, {"sg", 1}, {"za", 1}, {"kr", 1}, {"se", 1}, {"ae", 1}};
    return tiers;
}

}  // namespace Velmo::Ostrel::GameData::Internal
