/*
 * Schedules a batch of daily morning and evening notifications when the app loses focus.
 * Initialize attaches a static handler to the focus event; on a loss the handler compares the
 * clock with the stored end date and, if a batch is due, builds the texts, creates the
 * notifications and stores the new end date. Until that date has passed, further focus losses
 * schedule nothing.
 */
#include "game/notification/NotificationScheduler.h"

#include <fmt/format.h>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "platform/object/Exceptions.h"
#include "sdk/core/tools/NotificationManager.h"

namespace ZuvodoRazidav::Notification {

namespace {
using Platform::DateTime;
using Platform::TimeSpan;

// The keys are looked up when the batch is built, so the notifications carry the texts as they
// stand then. The array type fixes the count at five pairs; a key list of another length does not
// compile.
std::array<NotificationData, 5> BuildList(const std::array<NotificationScheduler::KeyPair, 5>& keys) {
    using Kivo::Systems::Localization::LocalizationAdmin;
    std::array<NotificationData, 5> list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list[i] = {LocalizationAdmin::Get(keys[i].first), LocalizationAdmin::Get(keys[i].second)};
    return list;
}

// InitializeNotifications returns early while the handler is missing, so on the focus path this
// does not throw.
PersistentData::PersistentDataHandler& StoredValues() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("The stored game values are not made yet.");
    return *data;
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& NotificationScheduler::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("NotificationScheduler", Platform::Color{0.95f, 0.75f, 0.3f, 1});
    return logger;
}

void NotificationScheduler::Initialize() {
    auto& focusChanged = Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged;
    // Dropping the earlier subscription first keeps a repeated Initialize from running the handler
    // twice for one focus change.
    focusChanged.Remove(_focusToken);
    _focusToken = focusChanged.Add(&NotificationScheduler::InitializeNotifications);
}

void NotificationScheduler::InitializeNotifications(bool hasFocus) {
    // Before the stored values exist (a focus change during start-up) there is nothing to go by.
    if (hasFocus || !Main::Game::PersistentDataHandler()) return;
    if (ShouldScheduleNewNotifications()) ScheduleNotifications();
}

bool NotificationScheduler::ShouldScheduleNewNotifications() {
    const DateTime until = StoredValues().NotificationsSetUntilDate.Value();
    // MinValue counts as no batch scheduled yet; any other date holds scheduling back until the
    // clock has gone past it.
    return until == DateTime::MinValue() || DateTime::Now() > until;
}

void NotificationScheduler::ScheduleNotifications() {
    const DateTime today = DateTime::Now().Date();
    const DateTime end = today + TimeSpan(BatchDays, 0, 0, 0);
    const auto morning = BuildMorningNotificationList();
    const auto evening = BuildEveningNotificationList();
    std::size_t morningIndex = 0;
    std::size_t eveningIndex = 0;
    // Both ends are included: if BatchDays is 7, the loop runs eight times, from today to the same
    // weekday a week later.
    for (DateTime day = today; day <= end; day = day + TimeSpan(1, 0, 0, 0)) {
        ScheduleNotificationForTime(morning[morningIndex], MorningHour, day);
        ScheduleNotificationForTime(evening[eveningIndex], EveningHour, day);
        // Wraps after the last text: with five of them the sixth day repeats the first. Each new
        // batch starts again from the first text.
        morningIndex = (morningIndex + 1) % morning.size();
        eveningIndex = (eveningIndex + 1) % evening.size();
    }
    // Stored after the loop, so if creating a notification throws, the old date stays and the next
    // focus loss tries again.
    StoredValues().NotificationsSetUntilDate.SetValue(end);
}

void NotificationScheduler::ScheduleNotificationForTime(const NotificationData& notification, int hour,
                                                        const DateTime& day) {
    // The day is a midnight, so adding the hour gives the clock time directly: an hour of 9 gives
    // 09:00 on that day.
    DateTime fireTime = day + TimeSpan::FromHours(hour);
    if (fireTime <= DateTime::Now()) fireTime = fireTime + TimeSpan(1, 0, 0, 0);
    Velmo::Ostrel::Tools::NotificationManager::CreateSingleNotification(notification.Title, notification.Message,
                                                                        fireTime, std::string(Reason),
                                                                        std::optional<std::filesystem::path>());
    Logger().Info(fmt::format("Notification scheduled: {0} | {1} at {2}", notification.Title, notification.Message,
                              fireTime.ToString("yyyy-MM-dd HH:mm")));
}

std::array<NotificationData, 5> NotificationScheduler::BuildMorningNotificationList() { return BuildList(MorningKeys); }

std::array<NotificationData, 5> NotificationScheduler::BuildEveningNotificationList() { return BuildList(EveningKeys); }

// Afterwards focus changes schedule nothing until Initialize runs again. The stored end date is
// left as it is.
void NotificationScheduler::ResetForTests() {
    Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(_focusToken);
    _focusToken = {};
}

}  // namespace ZuvodoRazidav::Notification
