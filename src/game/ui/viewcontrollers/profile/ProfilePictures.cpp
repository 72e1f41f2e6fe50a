/*
 * Reads the sprite library and the stored player data afresh at each call and keeps neither. The
 * picture getters go through Library, so a missing config or library reads as zero pictures.
 * MostLevelsInOneDay stands apart: it depends only on the stamps it is given and on the local time
 * zone.
 */
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"

#include <algorithm>
#include <vector>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/lang/DateTime.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

namespace {

const std::vector<Config::CommonSpriteLibrary::SpriteRef>* Library() {
    const auto& config = Main::Game::Config();
    if (!config || !config->CommonSpriteLibrary()) return nullptr;
    return &config->CommonSpriteLibrary()->ProfilePictures();
}

using Platform::DateTime;
constexpr std::int64_t LastUnixSecond = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
// A day of margin on both ends, so that the local time of a stamp is a date too.
constexpr std::int64_t SecondsPerDay = DateTime::TicksPerDay / DateTime::TicksPerSecond;

}  // namespace

int ProfilePictures::Count() {
    const auto* pictures = Library();
    return pictures ? static_cast<int>(pictures->size()) : 0;
}

const Platform::Sprite* ProfilePictures::Get(int index) {
    const auto* pictures = Library();
    if (!pictures || index < 0 || index >= static_cast<int>(pictures->size())) return nullptr;
    return (*pictures)[static_cast<std::size_t>(index)].get();
}

int ProfilePictures::StoredIndex() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int stored = data ? data->PlayerProfilePicIndex.Value() : 0;
    // With an empty library no index passes, so this yields 0 and Get(0) then returns null.
    return stored >= 0 && stored < Count() ? stored : 0;
}

int ProfilePictures::MostLevelsInOneDay(std::span<const std::int64_t> unixSeconds) {
    thread_local std::vector<std::int64_t> days;
    days.clear();
    days.reserve(unixSeconds.size());
    for (const std::int64_t seconds : unixSeconds) {
        if (seconds == 0) continue;
        // The range check comes before the multiplication below, which a stray huge stamp would
        // overflow.
        if (seconds < -DateTime::UnixEpochTicks / DateTime::TicksPerSecond + SecondsPerDay ||
            seconds > LastUnixSecond - SecondsPerDay)
            continue;
        const DateTime local =
            DateTime(DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond, Platform::DateTimeKind::Utc).ToLocalTime();
        // Whole days since tick zero in local time: two stamps share a number exactly when they
        // share a local date.
        days.push_back(local.Ticks() / DateTime::TicksPerDay);
    }
    std::sort(days.begin(), days.end());
    int most = 0;
    // Sorting has put equal days side by side, so each run is one date: days 5, 5, 7 give runs of
    // 2 and 1, and the result is 2.
    for (std::size_t i = 0; i < days.size();) {
        std::size_t j = i;
        while (j < days.size() && days[j] == days[i]) ++j;
        most = std::max(most, static_cast<int>(j - i));
        i = j;
    }
    return most;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
