/*
 * Plays the part of the device's notification service: it keeps channels, scheduled and shown
 * notifications and the permission in one state guarded by a mutex, and mirrors them to a JSON
 * file. Public calls take the lock and reach the state through Loaded, which reads the file once
 * and hooks DueCheck into the engine's frames. DueCheck moves what has come due from scheduled to
 * displayed. Handlers are called after the lock is released, so they may call back into this
 * class. Changes to the scheduled list must be followed by UpdateNextDue, or the frame check works
 * with an old time.
 */
#include "platform/android/notifications/NotificationCenter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/io/File.h"
#include "platform/io/JsonLines.h"
#include "platform/loop/PhaseQueue.h"
#include "platform/object/Exceptions.h"

namespace Platform::Notifications {

namespace {
using nlohmann::ordered_json;

// Whole seconds only, so a fire time loses its fraction once it has been through the state file.
constexpr std::string_view TimeFormat = "yyyy-MM-ddTHH:mm:ss";
// The largest tick count stands for an empty schedule, so comparing it with the present time needs
// no special case.
constexpr std::int64_t NeverDue = std::numeric_limits<std::int64_t>::max();

struct PermissionName {
    const char* name;
    PermissionStatus status;
};
// Used in both directions, for the profile, the state file and the call record. RequestPending has
// no name here, as it is worked out from the open prompt and not stored.
constexpr PermissionName permissionNames[] = {
    {"allowed", PermissionStatus::Allowed},
    {"denied", PermissionStatus::Denied},
    {"denied-forever", PermissionStatus::DeniedDontAskAgain},
    {"blocked", PermissionStatus::NotificationsBlockedForApp},
    {"never-asked", PermissionStatus::NotRequested},
};

const char* NameOf(PermissionStatus status) {
    for (const PermissionName& known : permissionNames)
        if (known.status == status) return known.name;
    return "never-asked";
}

// What the device keeps, for one engine's run.
struct DeviceState {
    bool loaded = false;
    PermissionStatus permission = PermissionStatus::NotRequested;
    // True once the permission came from an answer, given in this run or read from the file. Only
    // then is it written, so until that time the profile's setting decides at each start.
    bool permissionAnswered = false;
    std::vector<NotificationChannel> channels;
    std::vector<DeliveredNotification> scheduled;
    std::vector<DeliveredNotification> displayed;
    // The notification opened last. It isn't part of the state file, so it lasts for this run
    // only.
    std::optional<DeliveredNotification> opened;
    // The request still waiting for its answer; null when no prompt is open.
    std::shared_ptr<PermissionRequest> prompt;
};

std::mutex stateMutex;
DeviceState state;
// The earliest fire time in the scheduled list, in ticks. It is atomic so that the frame check can
// read it without taking the lock.
std::atomic<std::int64_t> nextDue{NeverDue};
std::atomic<bool> writeFailureReported{false};

void ReportOnce(const std::string& message) {
    // The exchange lets just one thread log. The flag is shared by both files, so after one
    // failure further ones stay quiet until Reset.
    if (!writeFailureReported.exchange(true)) Debug::LogError(message);
}

void Record(const char* call, ordered_json fields = ordered_json::object()) {
    ordered_json line{{"call", call}};
    line.update(fields);
    const auto file = NotificationCenter::CallsFilePath();
    // An empty path means there is nowhere to record, which is not an error.
    if (file.empty() || IO::JsonLines::Append(file, line.dump())) return;
    ReportOnce("The notifications cannot be recorded in " + file.string());
}

ordered_json ToJson(const NotificationChannel& channel) {
    ordered_json json{{"id", channel.id}, {"name", channel.name}, {"description", channel.description}};
    // A missing group is written as null, and ChannelFromJson takes anything but text as no group.
    json["group"] = channel.group ? ordered_json(*channel.group) : ordered_json();
    json["importance"] = static_cast<int>(channel.importance);
    json["canBypassDnd"] = channel.canBypassDnd;
    json["canShowBadge"] = channel.canShowBadge;
    json["enableLights"] = channel.enableLights;
    json["enableVibration"] = channel.enableVibration;
    json["vibrationPattern"] = channel.vibrationPattern;
    json["lockScreenVisibility"] = static_cast<int>(channel.lockScreenVisibility);
    return json;
}

NotificationChannel ChannelFromJson(const nlohmann::json& json) {
    NotificationChannel channel;
    // The id is required: without it at() throws and ReadState drops the lists. The other fields
    // have defaults, though a value of the wrong type throws as well.
    channel.id = json.at("id").get<std::string>();
    channel.name = json.value("name", "");
    channel.description = json.value("description", "");
    // The contains test has to come first, because operator[] on a const json must not be used
    // with an absent key.
    if (json.contains("group") && json["group"].is_string()) channel.group = json["group"].get<std::string>();
    channel.importance = static_cast<Importance>(json.value("importance", 3));
    channel.canBypassDnd = json.value("canBypassDnd", false);
    channel.canShowBadge = json.value("canShowBadge", true);
    channel.enableLights = json.value("enableLights", false);
    channel.enableVibration = json.value("enableVibration", false);
    channel.vibrationPattern = json.value("vibrationPattern", std::vector<std::int64_t>{});
    channel.lockScreenVisibility = static_cast<LockScreenVisibility>(json.value("lockScreenVisibility", 1));
    return channel;
}

ordered_json ToJson(const DeliveredNotification& delivered) {
    const LocalNotification& n = delivered.notification;
    ordered_json json{{"id", delivered.id},         {"channel", delivered.channel},
                      {"title", n.title},           {"text", n.text},
                      {"smallIcon", n.smallIcon},   {"largeIcon", n.largeIcon},
                      {"fireTime", n.fireTime.ToString(TimeFormat)}, {"intent", n.intentData}};
    json["bigPicture"] = n.bigPicture ? ordered_json(*n.bigPicture) : ordered_json();
    json["repeatDays"] = n.repeatDays ? ordered_json(*n.repeatDays) : ordered_json();
    return json;
}

DeliveredNotification NotificationFromJson(const nlohmann::json& json) {
    DeliveredNotification delivered;
    delivered.id = json.at("id").get<int>();
    delivered.channel = json.value("channel", "");
    LocalNotification& n = delivered.notification;
    n.title = json.value("title", "");
    n.text = json.value("text", "");
    n.smallIcon = json.value("smallIcon", "");
    n.largeIcon = json.value("largeIcon", "");
    // The text carries no time zone, so the parsed ticks are wrapped again as local time, the kind
    // the fire time is meant in.
    n.fireTime = DateTime(DateTime::ParseExact(json.at("fireTime").get<std::string>(), TimeFormat).Ticks(),
                          DateTimeKind::Local);
    n.intentData = json.value("intent", "");
    if (json.contains("bigPicture") && json["bigPicture"].is_string()) n.bigPicture = json["bigPicture"].get<std::string>();
    if (json.contains("repeatDays") && json["repeatDays"].is_number_integer()) n.repeatDays = json["repeatDays"].get<int>();
    return delivered;
}

void UpdateNextDue() {
    std::int64_t earliest = NeverDue;
    for (const DeliveredNotification& scheduled : state.scheduled)
        earliest = std::min(earliest, scheduled.notification.fireTime.Ticks());
    // The release store pairs with the acquire loads in Poll and ShowDue. Callers hold the lock,
    // since the list is read above.
    nextDue.store(earliest, std::memory_order_release);
}

// Under the lock.
void WriteState() {
    const auto file = NotificationCenter::StateFilePath();
    if (file.empty()) return;
    ordered_json json = ordered_json::object();
    if (state.permissionAnswered) json["permission"] = NameOf(state.permission);
    json["channels"] = ordered_json::array();
    for (const auto& channel : state.channels) json["channels"].push_back(ToJson(channel));
    json["scheduled"] = ordered_json::array();
    for (const auto& scheduled : state.scheduled) json["scheduled"].push_back(ToJson(scheduled));
    json["displayed"] = ordered_json::array();
    for (const auto& displayed : state.displayed) json["displayed"].push_back(ToJson(displayed));
    // A folder that can't be made isn't reported here; opening the file then fails, and the check
    // after the write reports it.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    if (!out.flush()) ReportOnce("The device's notifications cannot be kept in " + file.string());
}

// Polled at every early update of the engine's frames: shows what has come due.
class DueCheck final : public PhaseQueue::Waiter {
public:
    bool Poll() override;
    void Abandon() noexcept override { registered = false; }
    // Keeps the one waiter from being scheduled twice. Abandon clears it, so the next call through
    // Loaded can schedule it again.
    std::atomic<bool> registered{false};
};
DueCheck dueCheck;

// Under the lock: moves each scheduled notification whose fire time has come to the shown ones
// (a repeating one is scheduled again its repeat days on) and returns them, in the order they
// were scheduled.
std::vector<DeliveredNotification> ShowDue() {
    std::vector<DeliveredNotification> shown;
    const std::int64_t now = DateTime::Now().Ticks();
    // Looked at again under the lock, because a cancel may have come between Poll's own look and
    // this call. It also spares the file a write when nothing is due.
    if (now < nextDue.load(std::memory_order_acquire)) return shown;
    std::vector<DeliveredNotification> stillScheduled;
    for (DeliveredNotification& scheduled : state.scheduled) {
        if (scheduled.notification.fireTime.Ticks() > now) {
            stillScheduled.push_back(std::move(scheduled));
            continue;
        }
        // A notification shown again replaces the one with its id and goes to the end, which keeps
        // the list in the order of showing; Open without an id relies on that.
        std::erase_if(state.displayed, [&](const auto& displayed) { return displayed.id == scheduled.id; });
        state.displayed.push_back(scheduled);
        Record("shown", {{"id", scheduled.id}, {"fireTime", scheduled.notification.fireTime.ToString(TimeFormat)}});
        // Copied before the repeat below changes the fire time, so receivers see the time of this
        // firing.
        shown.push_back(scheduled);
        // Zero or negative repeat days count as no repeat, which also keeps the division below
        // from dividing by zero.
        if (const auto days = scheduled.notification.repeatDays; days && *days > 0) {
            const std::int64_t step = *days * DateTime::TicksPerDay;
            std::int64_t next = scheduled.notification.fireTime.Ticks();
            // Jumps to the first firing after now, so missed ones show once and not one by one.
            // Due on day 1 at 09:00, every 2 days, with now day 6 at 10:00: 5 days and 1 hour hold
            // 2 whole steps, plus 1 makes 3, so the next is day 7 at 09:00. When now is exactly
            // the fire time, it moves on one step.
            next += ((now - next) / step + 1) * step;
            scheduled.notification.fireTime = DateTime(next, DateTimeKind::Local);
            stillScheduled.push_back(std::move(scheduled));
        }
    }
    state.scheduled = std::move(stillScheduled);
    UpdateNextDue();
    WriteState();
    return shown;
}

void ReadState() {
    const DeviceProfile& profile = AndroidDevice::Profile();
    // The profile's permission comes first and an answer kept in the file replaces it. A name that
    // isn't known is ignored in both places.
    state.permission = NotificationCenter::ParsePermission(profile.notificationPermission)
                           .value_or(PermissionStatus::NotRequested);
    const auto file = NotificationCenter::StateFilePath();
    if (file.empty() || !IO::File::Exists(file)) return;
    try {
        const nlohmann::json json = nlohmann::json::parse(IO::File::ReadAllText(file));
        if (json.contains("permission"))
            if (const auto answered = NotificationCenter::ParsePermission(json["permission"].get<std::string>())) {
                state.permission = *answered;
                state.permissionAnswered = true;
            }
        for (const auto& channel : json.value("channels", nlohmann::json::array())) state.channels.push_back(ChannelFromJson(channel));
        for (const auto& scheduled : json.value("scheduled", nlohmann::json::array()))
            state.scheduled.push_back(NotificationFromJson(scheduled));
        for (const auto& displayed : json.value("displayed", nlohmann::json::array()))
            state.displayed.push_back(NotificationFromJson(displayed));
    } catch (const std::exception& error) {
        Debug::LogError("The device's notifications in " + file.string() + " cannot be read (" + error.what() +
                        "); it starts with none");
        // An error can strike halfway through a list, so what was already read is dropped too. A
        // permission read before the error stays.
        state.channels.clear();
        state.scheduled.clear();
        state.displayed.clear();
    }
}

// Under the lock: the device's state of this run, read at the first use.
DeviceState& Loaded() {
    if (!state.loaded) {
        // Set before the reading, so the file is read once per run even when it turns out to be
        // unreadable.
        state.loaded = true;
        ReadState();
        // ShowDue returns early on the time kept in nextDue, so that has to be worked out from the
        // lists just read.
        UpdateNextDue();
        // What came due while the app was not running is on the device already, unheard by it.
        ShowDue();
    }
    // Outside the block above on purpose: when no engine is there at the first call, a later call
    // still hooks the check in.
    if (!dueCheck.registered) {
        if (Engine* engine = Engine::TryInstance()) {
            dueCheck.registered = true;
            engine->Continuations().Schedule(Loop::Phase::EarlyUpdate, dueCheck, 0);
        }
    }
    return state;
}

void Raise(const std::vector<DeliveredNotification>& received) {
    for (const DeliveredNotification& notification : received) {
        // Each notification has its own try, so a handler that throws is logged and the rest are
        // still delivered.
        try {
            NotificationCenter::NotificationReceived.Invoke(notification);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void RaiseOnMainThread(std::vector<DeliveredNotification> received) {
    if (received.empty()) return;
    Engine* engine = Engine::TryInstance();
    // Without an engine there is no main thread to deliver on, and the event is dropped.
    if (!engine) return;
    if (engine->IsMainThread())
        Raise(received);
    else
        engine->Continuations().Schedule(Loop::Phase::Update, [received = std::move(received)] { Raise(received); }, 0);
}

bool DueCheck::Poll() {
    // The usual frame ends here, after one clock reading and one atomic load, without waiting for
    // the lock.
    if (DateTime::Now().Ticks() < nextDue.load(std::memory_order_acquire)) return false;
    std::vector<DeliveredNotification> received;
    try {
        std::lock_guard lock(stateMutex);
        received = ShowDue();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    const Engine* engine = Engine::TryInstance();
    // While the engine is paused, what came due is on the displayed list already but raises no
    // event, and none is made up for later.
    if (engine && !engine->IsPaused()) Raise(received);
    return false;
}

}  // namespace

std::optional<PermissionStatus> NotificationCenter::ParsePermission(std::string_view name) {
    for (const PermissionName& known : permissionNames)
        if (name == known.name) return known.status;
    return std::nullopt;
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(stateMutex);
    DeviceState& device = Loaded();
    // Registering a known id again replaces the channel and puts it last, so ids stay unique in
    // the list.
    std::erase_if(device.channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    device.channels.push_back(channel);
    Record("channel", ToJson(channel));
    WriteState();
}

void NotificationCenter::Send(const LocalNotification& notification, std::string_view channelId, int id) {
    std::lock_guard lock(stateMutex);
    DeviceState& device = Loaded();
    // Checked before anything is changed, so a refused notification leaves the schedule and the
    // record as they were.
    if (std::none_of(device.channels.begin(), device.channels.end(),
                     [&](const NotificationChannel& channel) { return channel.id == channelId; }))
        throw ArgumentException("There is no notification channel \"" + std::string(channelId) + "\".");
    DeliveredNotification delivered{id, std::string(channelId), notification};
    // A second send with the same id replaces the waiting one. One already displayed under that id
    // stays until the new one fires.
    std::erase_if(device.scheduled, [id](const auto& scheduled) { return scheduled.id == id; });
    Record("send", ToJson(delivered));
    device.scheduled.push_back(std::move(delivered));
    // A fire time already past is allowed: it becomes the earliest due time and is shown at the
    // next frame check.
    UpdateNextDue();
    WriteState();
}

void NotificationCenter::CancelScheduled(int id) {
    std::lock_guard lock(stateMutex);
    DeviceState& device = Loaded();
    // An id that isn't scheduled removes nothing, but the call is still recorded. For a repeating
    // notification this ends the repeats.
    std::erase_if(device.scheduled, [id](const auto& scheduled) { return scheduled.id == id; });
    Record("cancel", {{"id", id}});
    UpdateNextDue();
    WriteState();
}

void NotificationCenter::CancelAllScheduled() {
    std::lock_guard lock(stateMutex);
    Loaded().scheduled.clear();
    Record("cancel_all_scheduled");
    UpdateNextDue();
    WriteState();
}

void NotificationCenter::CancelAllDisplayed() {
    std::lock_guard lock(stateMutex);
    Loaded().displayed.clear();
    Record("cancel_all_displayed");
    // Due times come from the scheduled list alone, so they need no update here.
    WriteState();
}

std::optional<DeliveredNotification> NotificationCenter::LastNotificationIntent() {
    std::lock_guard lock(stateMutex);
    return Loaded().opened;
}

PermissionStatus NotificationCenter::PermissionToPost() {
    std::lock_guard lock(stateMutex);
    const DeviceState& device = Loaded();
    // An open prompt hides the stored permission, which keeps its old value until the answer
    // comes.
    return device.prompt ? PermissionStatus::RequestPending : device.permission;
}

std::shared_ptr<PermissionRequest> NotificationCenter::RequestPermission() {
    std::lock_guard lock(stateMutex);
    DeviceState& device = Loaded();
    // Callers who ask while a prompt is open share its request, so one answer serves them all.
    if (device.prompt) return device.prompt;
    // Only a permission never asked for or denied once opens a prompt. In the other states the
    // caller gets a request that already holds the result.
    if (device.permission != PermissionStatus::NotRequested && device.permission != PermissionStatus::Denied)
        return std::make_shared<PermissionRequest>(device.permission);
    device.prompt = std::make_shared<PermissionRequest>(PermissionStatus::RequestPending);
    Record("permission_prompt");
    return device.prompt;
}

void NotificationCenter::AnswerPermission(bool allow) {
    std::lock_guard lock(stateMutex);
    DeviceState& device = Loaded();
    if (allow)
        device.permission = PermissionStatus::Allowed;
    else if (device.prompt && device.permission == PermissionStatus::Denied)
        device.permission = PermissionStatus::DeniedDontAskAgain;
    else
        device.permission = PermissionStatus::Denied;
    device.permissionAnswered = true;
    // The request is answered before the pointer is let go, so callers holding it see the result.
    // With the prompt gone, PermissionToPost reports the stored permission again.
    if (device.prompt) device.prompt->Answer(device.permission);
    device.prompt.reset();
    Record("permission", {{"status", NameOf(device.permission)}});
    WriteState();
}

std::vector<NotificationChannel> NotificationCenter::Channels() {
    std::lock_guard lock(stateMutex);
    return Loaded().channels;
}

std::vector<DeliveredNotification> NotificationCenter::Scheduled() {
    std::lock_guard lock(stateMutex);
    return Loaded().scheduled;
}

std::vector<DeliveredNotification> NotificationCenter::Displayed() {
    std::lock_guard lock(stateMutex);
    return Loaded().displayed;
}

bool NotificationCenter::Open(std::optional<int> id) {
    std::vector<DeliveredNotification> received;
    {
        std::lock_guard lock(stateMutex);
        DeviceState& device = Loaded();
        auto found = device.displayed.end();
        if (!id) {
            // Without an id the one shown last is opened. The empty test is needed because an
            // empty list has no element before its end.
            if (!device.displayed.empty()) found = std::prev(device.displayed.end());
        } else {
            found = std::find_if(device.displayed.begin(), device.displayed.end(),
                                 [id](const auto& displayed) { return displayed.id == *id; });
        }
        if (found == device.displayed.end()) return false;
        device.opened = *found;
        received.push_back(*found);
        Record("opened", {{"id", found->id}});
        // Comes after the copies and the record, since erasing makes the iterator invalid.
        device.displayed.erase(found);
        WriteState();
    }
    RaiseOnMainThread(std::move(received));
    return true;
}

void NotificationCenter::Reset() {
    std::lock_guard lock(stateMutex);
    // Clears memory only and leaves the files alone, so the next call loads the state file afresh.
    // A prompt still open is let go without an answer.
    state = DeviceState{};
    nextDue = NeverDue;
    writeFailureReported = false;
    NotificationReceived.Clear();
}

std::filesystem::path NotificationCenter::StateFilePath() { return AndroidDevice::DataFile("notifications.json"); }

std::filesystem::path NotificationCenter::CallsFilePath() { return AndroidDevice::DataFile("notifications.jsonl"); }

}  // namespace Platform::Notifications
