#pragma once
// Keeps two weeks of local reminder notifications on the device: one at 10:00 and one at 19:00
// local time for each day from today to today + 14, with texts rotating through two lists of
// five. A batch is scheduled only at a focus loss, in the language of that moment, and only once
// the stored end date of the last batch ("notifications_set_until_date") has passed. Earlier
// batches are never cancelled. Main thread.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Event.h"

namespace ZuvodoRazidav::Notification {

struct NotificationData {
    std::string Title;
    std::string Message;
};

class NotificationScheduler {
public:
    NotificationScheduler() = delete;

    static constexpr int MorningHour = 10;
    static constexpr int EveningHour = 19;
    // The batch runs from today to today + BatchDays.
    static constexpr int BatchDays = 14;
    static constexpr std::string_view Reason = "Regular Reason";

    // The localisation keys (title, message) of each list, in their order.
    using KeyPair = std::pair<std::string_view, std::string_view>;
    static constexpr std::array<KeyPair, 5> MorningKeys{{
        {"notification_find_piggy_title", "notification_find_piggy_message"},
        {"notification_find_lemon_title", "notification_find_lemon_message"},
        {"notification_break_title", "notification_break_message"},
        {"notification_happy_hour_title", "notification_happy_hour_message"},
        {"notification_test_eyes_title", "notification_test_eyes_message"},
    }};
    static constexpr std::array<KeyPair, 5> EveningKeys{{
        {"notification_lets_keep_going_title", "notification_lets_keep_going_message"},
        {"notification_luck_title", "notification_luck_message"},
        {"notification_relax_title", "notification_relax_message"},
        {"notification_find_turtles_title", "notification_find_turtles_message"},
        {"notification_lost_bag_title", "notification_lost_bag_message"},
    }};

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Listens to the main focus-change event (once, however often it is called); schedules
    // nothing itself.
    static void Initialize();
    // The focus listener: a focus loss schedules a batch when one is due.
    static void InitializeNotifications(bool hasFocus);
    // No stored batch, or the local time is past the stored end date.
    static bool ShouldScheduleNewNotifications();
    static void ScheduleNotifications();
    // At `hour` of `day` (local), a day later when that is not after now.
    static void ScheduleNotificationForTime(const NotificationData& notification, int hour, const Platform::DateTime& day);
    static std::array<NotificationData, 5> BuildMorningNotificationList();
    static std::array<NotificationData, 5> BuildEveningNotificationList();

    static void ResetForTests();

private:
    static inline Platform::SubscriptionToken _focusToken{};
};

}  // namespace ZuvodoRazidav::Notification
