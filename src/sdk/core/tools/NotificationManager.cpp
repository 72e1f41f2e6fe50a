/*
 * Turns the app's requests into calls on one service object and applies the rules that hold on
 * every platform. A create call is refused with 0 if it may not run, otherwise it gets its id from
 * a hash of its texts and goes to the service, which schedules it. In the other direction,
 * OnNotificationReceived takes the reported intent, runs its listeners and opens the window for
 * late ones. Listeners and remembered intents live in the service object, while the started flag
 * and the receipt counts are static members of NotificationManager. Init has to run before
 * notifications can be created.
 */
#include "sdk/core/tools/NotificationManager.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/lang/Utf16.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Internal::Tag;
using Internal::ListenerControlExtensions;

// The slot is a function-local static, so it is constructed on the first call and does not depend
// on the order in which static objects of other source files are initialized.
Core::Internal::ServiceSlot<Internal::BaseNotificationManager>& Slot() {
    static Core::Internal::ServiceSlot<Internal::BaseNotificationManager> slot;
    return slot;
}

// Compares bare ticks with the local clock, so the fire time must be local too. A fire time equal
// to the present tick has not passed yet.
bool HasPassed(const Platform::DateTime& fireTime) {
    const Platform::DateTime now = Platform::DateTime::Now();
    return now.Ticks() > fireTime.Ticks();
}

void LogPermissionStatus(NotificationStatus status) {
    Core::Log::InfoSilent(Tag::NOTIFICATION, "Permission status: " + NotificationStatusName(status));
}

// How many bytes from the start are ASCII other than NUL: eight bytes a test, then one by one.
std::size_t AsciiRun(const unsigned char* bytes, std::size_t size) {
    // One 0x01 and one 0x80 in each of the eight bytes, so that a single 64-bit operation tests
    // all of them at once.
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    std::size_t run = 0;
    for (; run + 8 <= size; run += 8) {
        std::uint64_t word;
        // Copied with memcpy because the text may start at any address; reading through a cast
        // pointer could be misaligned and would break the aliasing rules.
        std::memcpy(&word, bytes + run, sizeof word);
        // The first test finds a byte of 0x80 or more. The second finds a NUL: 0x00 - 0x01 gives
        // 0xFF, whose high bit is set while that of the original byte was not. On a hit, run stays
        // at the start of this word and the byte loop below finds the exact place. There,
        // subtracting 1u wraps a NUL to a huge value, so one comparison accepts just 0x01 to 0x7F.
        if ((word & highs) || ((word - ones) & ~word & highs)) break;
    }
    while (run < size && bytes[run] - 1u < 0x7Fu) ++run;
    return run;
}

void LogRepeating(int repeatInterval, const std::string& text) {
    Core::Log::Info(Tag::NOTIFICATION, fmt::format("Repeating notification is set (p{0}): {1}", repeatInterval, text));
}
}  // namespace

Internal::BaseNotificationManager& NotificationManager::Instance() { return Slot().Get(); }

// The flag is set before the rest, so an Init called again from a listener that runs during the
// service's start returns at once and the pause listener is not added twice.
void NotificationManager::Init() {
    if (_Initialized) return;
    _Initialized = true;
    Core::BaseHostManager::AddPauseListener({"CancelAfterAppResume", &NotificationManager::CancelAfterAppResume});
    LogPermissionStatus(Instance().GetPermissionStatus());
    Instance().Init();
}

void NotificationManager::CancelAfterAppResume(bool paused) {
    // Enabled is read at each resume, so switching notifications off or on later takes effect
    // without another Init.
    if (paused || !Instance().Enabled) return;
    Instance().CancelDisplayed();
    Instance().RemoveBigPictures();
}

// The flag is tested first, so a request made before Init does not create the service object.
bool NotificationManager::Accepting() { return _Initialized && Instance().Enabled; }

// Scheduled notifications are cancelled by this number, so a change to the seeds, the multipliers
// or the pairing would give the same texts another id. Example: for "a" the first accumulator
// becomes (5381 * 33) ^ 97 = 177604, the second stays 5381, and the wrapped sum is 372029373.
std::int32_t NotificationManager::NotificationId(std::string_view text) {
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    // Whether the next unit is the second of its pair.
    bool secondNext = false;
    // Takes one unit and switches accumulators. The paired loop below leaves secondNext alone,
    // which is right only because it consumes two units a turn.
    auto step = [&first, &second, &secondNext](std::uint32_t unit) {
        std::uint32_t& accumulator = secondNext ? second : first;
        accumulator = (accumulator * 33u) ^ unit;
        secondNext = !secondNext;
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = bytes + text.size();
    const unsigned char* at = bytes;
    while (at < end) {
        // A run of ASCII, a byte a unit: two at a time, one for each accumulator, so the two
        // chains run side by side with nothing else in the loop.
        const unsigned char* const runEnd = at + AsciiRun(at, static_cast<std::size_t>(end - at));
        // After an odd number of units the next one belongs to the second accumulator. Taking it
        // alone first lets the loop start on a pair: in "éabc", é goes to first, a to second, then
        // b and c form a pair.
        if (secondNext && at < runEnd) step(*at++);
        for (; at + 1 < runEnd; at += 2) {
            first = (first * 33u) ^ at[0];
            second = (second * 33u) ^ at[1];
        }
        if (at < runEnd) step(*at++);
        // The run ended before the end of the text, so this byte is either a NUL, which ends the
        // hash, or the start of a character outside ASCII.
        if (at >= end || *at == 0) break;
        // The two-byte characters (accented Latin, Greek, Cyrillic, ...) decoded in place.
        if (at[0] >= 0xC2 && at[0] <= 0xDF && at + 1 < end && (at[1] & 0xC0) == 0x80) {
            // Five bits of the first byte and six of the second: é is C3 A9, giving (3 << 6) |
            // 0x29 = 0xE9, a single UTF-16 unit.
            step(((at[0] & 0x1Fu) << 6) | (at[1] & 0x3Fu));
            at += 2;
            continue;
        }
        const Platform::Utf16::Character c =
            Platform::Utf16::DecodeAt(text, static_cast<std::size_t>(at - bytes));
        at += c.bytes;
        if (c.Units() == 1) {
            step(c.codePoint);
        } else {
            // A character above U+FFFF counts as two units, its surrogate pair, and so feeds both
            // accumulators. For U+1F600 the offset is 0xF600 and the units are 0xD83D and 0xDE00.
            const char32_t offset = c.codePoint - 0x10000;
            step(0xD800 + (offset >> 10));
            step(0xDC00 + (offset & 0x3FF));
        }
    }
    // Unsigned arithmetic makes the overflow wrap in a defined way; the cast keeps the bits, so
    // ids can be negative.
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

std::int32_t NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text,
                                                           const Platform::DateTime& fireTime,
                                                           const std::string& reason,
                                                           const std::optional<std::filesystem::path>& bigPicturePath) {
    if (!Accepting() || HasPassed(fireTime)) return 0;
    // The fire time is part of the hash, so the same texts at two different times get two ids;
    // times within the same second share one.
    const std::int32_t id = NotificationId(title + text + fireTime.ToString("MM/dd/yyyy HH:mm:ss"));
    Instance().SendSingleNotification(title, text, fireTime, reason, id, bigPicturePath);
    return id;
}

std::int32_t NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text,
                                                           const Platform::DateTime& fireTime,
                                                           const std::string& reason,
                                                           const Platform::Texture2D* bigPicture) {
    // Tested before the picture is written, so that a refused request leaves no file behind.
    if (!Accepting() || HasPassed(fireTime)) return 0;
    return CreateSingleNotification(title, text, fireTime, reason, Instance().WriteBigPicture(bigPicture));
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              const Platform::DateTime& fireTime, int repeatInterval,
                                                              const std::string& reason,
                                                              const std::optional<std::filesystem::path>& bigPicturePath) {
    if (!Accepting() || repeatInterval < 1) return 0;
    // The fire time stays out of the hash: asking again with the same texts gives the same id,
    // whichever repeating overload is used.
    const std::int32_t id = NotificationId(title + text);
    Instance().SendRepeatingNotification(title, text, repeatInterval, fireTime, reason, id, bigPicturePath);
    LogRepeating(repeatInterval, text);
    return id;
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              const Platform::DateTime& fireTime, int repeatInterval,
                                                              const std::string& reason,
                                                              const Platform::Texture2D* bigPicture) {
    if (!Accepting() || repeatInterval < 1) return 0;
    return CreateRepeatingNotification(title, text, fireTime, repeatInterval, reason,
                                       Instance().WriteBigPicture(bigPicture));
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              int repeatInterval, int deltaMinutes,
                                                              const std::string& reason,
                                                              const std::optional<std::filesystem::path>& bigPicturePath) {
    if (!Accepting() || repeatInterval < 1) return 0;
    const std::int32_t id = NotificationId(title + text);
    // The average session start is read now and handed over as a number; later sessions do not
    // move a notification already scheduled.
    Instance().SendRepeatingNotification(title, text, repeatInterval, deltaMinutes,
                                         Core::SessionTracker::GetTotalAvgSessionStartMinute(), reason, id,
                                         bigPicturePath);
    LogRepeating(repeatInterval, text);
    return id;
}

std::int32_t NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                              int repeatInterval, int deltaMinutes,
                                                              const std::string& reason,
                                                              const Platform::Texture2D* bigPicture) {
    if (!Accepting() || repeatInterval < 1) return 0;
    return CreateRepeatingNotification(title, text, repeatInterval, deltaMinutes, reason,
                                       Instance().WriteBigPicture(bigPicture));
}

// The callback is passed on only when the status is undetermined. With a status already accepted
// or declined it is not called, so a caller must not wait for it in those cases.
void NotificationManager::RequestPermission(const StatusListener& callback, bool openSettingsIfDeclined) {
    const NotificationStatus status = Instance().GetPermissionStatus();
    LogPermissionStatus(status);
    switch (status) {
        case NotificationStatus::Accepted: return;
        case NotificationStatus::Undetermined:
            // The zero is typed because a bare 0 is also a null pointer constant and could fit
            // another kind of parameter.
            GameData::Analytics::LogEvent("notification_status", {GameData::EventParam("status", std::int32_t{0})});
            Core::AppPauseTracker::NotifyPause(Core::PauseReason::NotificationConsent);
            Instance().CallAuthorizationPopup(callback);
            return;
        case NotificationStatus::Declined:
            GameData::Analytics::LogEvent("notification_status", {GameData::EventParam("status", -2)});
            if (openSettingsIfDeclined) Instance().OpenSettings();
            return;
    }
}

void NotificationManager::AddIntentListener(const std::string& intent, const Internal::Action& callback,
                                            bool overrideExisting) {
    Internal::BaseNotificationManager& service = Instance();
    // Runs before the list is looked up, so the callback may itself add or remove listeners
    // without leaving a stale reference here. With overrideExisting, a listener it adds for this
    // intent is then cleared. An empty callback skips this run, but the clearing still happens.
    if (callback && service.SucceededIntentSet.contains(intent)) ListenerControlExtensions::SafeInvoke(callback);
    Internal::ListenerList<>& callbacks = service.IntentCallbackDictionary[intent];
    if (overrideExisting) callbacks.Clear();
    callbacks.Add(callback);
}

void NotificationManager::RemoveIntentListener(const std::string& intent, const Internal::Action& callback) {
    Internal::BaseNotificationManager& service = Instance();
    // Looked up with find, since operator[] would create an entry for an unknown intent.
    const auto found = service.IntentCallbackDictionary.find(intent);
    if (found == service.IntentCallbackDictionary.end()) return;
    found->second.Remove(callback);
    if (found->second.IsEmpty()) service.IntentCallbackDictionary.erase(found);
}

void NotificationManager::OnNotificationReceived(const std::string& intent) {
    GameData::Analytics::LogEvent("notification_succeeded", {GameData::EventParam("intent", intent)});
    Core::Log::Info(Tag::NOTIFICATION, "User responded to notification: " + intent);
    Internal::BaseNotificationManager& service = Instance();
    if (const auto found = service.IntentCallbackDictionary.find(intent); found != service.IntentCallbackDictionary.end())
        ListenerControlExtensions::SafeInvoke(found->second);
    // Remembered only after the listeners ran: for a first receipt, a listener added by one of
    // them is kept but not run at once for this same notification.
    service.SucceededIntentSet.insert(intent);
    // Each receipt starts its own timer, and only the latest may end the window. With receipts at
    // 0 s and 100 s, the timer at 120 s carries 1, finds 2 and returns; the one at 220 s matches
    // and forgets the intent.
    const unsigned receipt = ++_IntentReceipts[intent];
    Core::RoutineManager::InvokeAfterSecondsRealtime(
        [intent, receipt] {
            const auto count = _IntentReceipts.find(intent);
            // Exists is asked before Instance is used, so a timer that outlives the service does
            // not create a new one.
            if (count == _IntentReceipts.end() || count->second != receipt || !Slot().Exists()) return;
            _IntentReceipts.erase(count);
            Instance().SucceededIntentSet.erase(intent);
        },
        SucceededIntentSeconds);
}

void NotificationManager::ResetForTests() {
    _Initialized = false;
    // With its count gone, a timer still pending from before returns without effect, as long as
    // its intent is not received again.
    _IntentReceipts.clear();
    Slot().Reset();
}

}  // namespace Velmo::Ostrel::Tools
