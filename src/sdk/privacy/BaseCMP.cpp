/*
 * Passes a consent form's reports on to listeners and the log, and decides whether the stored TC
 * string is too old to keep. The reports that have listeners call them first and log afterwards,
 * while a shown form is only logged. The age check compares two instants in UTC ticks and counts
 * whole days between them.
 */
#include "sdk/privacy/BaseCMP.h"

#include <fmt/format.h>

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/DateTimeAPI.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/privacy/TCStringParser.h"
#include "sdk/core/tools/NativeData.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Core::Internal::Tag;
using Tools::Internal::ListenerControlExtensions;

// The instant a date-time stands for, in UTC ticks: a local time is kept as the UTC ticks of its
// instant, so the time zone never shifts the count of days.
std::int64_t UtcTicks(const Platform::DateTime& time) {
    // Times of the other kinds are taken by their ticks as they stand, with no conversion.
    if (time.Kind() != Platform::DateTimeKind::Local) return time.Ticks();
    // The top two bits of the binary form hold the kind, so the mask keeps the lower 62, which are
    // the ticks.
    return time.ToBinary() & ((std::int64_t{1} << 62) - 1);
}
}  // namespace

void BaseCMP::OnClosed() {
    ListenerControlExtensions::SafeInvoke(onClosed);
    Core::Log::Info(Tag::PRIVACY, "TCF closed");
}

void BaseCMP::OnConsentChanged() {
    // A change goes to the list TCFManager owns, not to one of this object's own.
    ListenerControlExtensions::SafeInvoke(TCFManager::OnConsentChanged());
    Core::Log::Info(Tag::PRIVACY, "TCF consent changed");
}

void BaseCMP::OnShown() { Core::Log::Info(Tag::PRIVACY, "TCF shown"); }

void BaseCMP::OnLoadFailed(const std::string& message) {
    // Failure uses the same list as a completed load, so a subscriber learns of both through one
    // listener and tells them apart by the status.
    ListenerControlExtensions::SafeInvoke(onLoadCompleted, TCFStatus::FailedToLoad);
    Core::Log::Warning(Tag::PRIVACY, "TCF error on load: " + message);
}

void BaseCMP::OnFailedToShow(const std::string& message) {
    ListenerControlExtensions::SafeInvoke(onFailedToShow);
    Core::Log::Warning(Tag::PRIVACY, "TCF error on show: " + message);
}

// The order of the checks matters: the parser is asked for the date and the CMP id only once the
// string is known to be present and readable.
bool BaseCMP::IsCmpChangeReConsentNeeded() {
    const std::string tcString = Tools::NativeData::TCString();
    if (tcString.empty()) {
        Core::Log::Info(Tag::PRIVACY, "TCString is empty");
        return true;
    }
    // An unreadable string is asked again, as an empty one is.
    if (!TCStringParser::IsReadable(tcString)) {
        Core::Log::Warning(Tag::PRIVACY, "TCString cannot be read; asking for consent again");
        return true;
    }
    const Platform::DateTime lastUpdated = TCStringParser::GetTCStringLastUpdateTime(tcString);
    Core::Log::Info(Tag::PRIVACY, fmt::format("Checking if TCString is outdated, last cmp id: {0}, last updated: {1}",
                                              TCStringParser::GetCMPId(tcString),
                                              lastUpdated.ToString("M/d/yyyy h:mm:ss tt")));
    // Integer division drops the part day: 390 days and 23 hours count as 390 and keep the
    // consent, while 391 full days ask again. An update time ahead of the clock gives zero or
    // less, so it never asks.
    const std::int64_t days =
        (UtcTicks(GameData::DateTimeAPI::Now()) - UtcTicks(lastUpdated)) / Platform::DateTime::TicksPerDay;
    if (days <= DAYS_REQUIRED_FOR_RECONSENT) return false;
    Core::Log::Info(Tag::PRIVACY, "TCString is outdated");
    return true;
}

}  // namespace Velmo::Ostrel::Privacy
