/*
 * Records analytics, crash-reporting and messaging calls for a simulated SDK that starts only when
 * CheckAndFixDependencies succeeds. Until then the logging calls are dropped, whereas a token
 * request or a push message is kept and handed on by DeliverWaiting after the start. Installation
 * ids, topics and pushes are recorded whether or not it has started. One mutex guards the start
 * flag, the chosen id answer and the waiting items; it is released before anything is recorded or
 * a handler is called.
 */
#include "platform/vendors/analytics/AnalyticsVendor.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>
#include <utility>

#include "platform/android/CoreLib.h"
#include "platform/app/Application.h"
#include "platform/io/KeptValue.h"

namespace Platform::Vendors {

using nlohmann::ordered_json;

AnalyticsVendor::AnalyticsVendor() : SimulatedVendor("analytics") {}

AnalyticsVendor& AnalyticsVendor::Instance() {
    static AnalyticsVendor vendor;
    return vendor;
}

const char* AnalyticsVendor::DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void AnalyticsVendor::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    Answer([this, answer = std::move(answer)] {
        // The outcome is read when the answer runs, so a change made after the call still counts.
        const bool available = Outcome() == "available";
        if (available) {
            {
                std::lock_guard lock(_mutex);
                _started = true;
            }
            Record("init");
            // Needs the mutex free and the flag already set. The delivery is queued through Answer
            // again, so handlers that the callback below attaches are in place before the token or
            // messages arrive.
            DeliverWaiting();
        }
        if (answer) answer(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

bool AnalyticsVendor::IsStarted() const { return Started(); }

bool AnalyticsVendor::Started() const {
    std::lock_guard lock(_mutex);
    return _started;
}

// Values keep their type, so an integer stays an integer in the record. When a name occurs twice
// the later value replaces the earlier one in its place: level 3 followed by level 4 leaves one
// level, 4.
void AnalyticsVendor::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    if (!Started()) return;
    ordered_json values = ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    Record("event", ordered_json{{"name", name}, {"parameters", std::move(values)}});
}

void AnalyticsVendor::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
    if (!Started()) return;
    // A default-built ordered_json is null, which keeps a cleared property apart from one set to
    // an empty text.
    Record("user_property", ordered_json{{"name", name}, {"value", value ? ordered_json(*value) : ordered_json()}});
}

void AnalyticsVendor::SetCustomKey(std::string_view key, std::string_view value) {
    if (!Started()) return;
    Record("custom_key", ordered_json{{"key", key}, {"value", value}});
}

void AnalyticsVendor::Log(std::string_view message) {
    if (!Started()) return;
    Record("log", ordered_json{{"message", message}});
}

void AnalyticsVendor::RecordException(std::string_view type, std::string_view message) {
    if (!Started()) return;
    Record("exception", ordered_json{{"type", type}, {"message", message}});
}

void AnalyticsVendor::SetUserId(std::string_view id) {
    if (!Started()) return;
    Record("user_id", ordered_json{{"id", id}});
}

namespace {
const char* TaskStatusName(AnalyticsVendor::TaskStatus status) {
    switch (status) {
        case AnalyticsVendor::TaskStatus::Completed: return "completed";
        case AnalyticsVendor::TaskStatus::Faulted: return "faulted";
        case AnalyticsVendor::TaskStatus::Cancelled: return "cancelled";
    }
    return "faulted";
}

// 22 characters of the URL-safe alphabet, as installation ids look.
std::string MakeInstallationId() {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device random;
    std::string id;
    // The alphabet has 64 characters, which divides the 32-bit range of random_device evenly, so
    // the remainder favours no character.
    for (int i = 0; i < 22; ++i) id += alphabet[random() % alphabet.size()];
    return id;
}
}  // namespace

std::string AnalyticsVendor::InstallationId() {
    const std::string data = Application::PersistentDataPath();
    // With no data folder there is nowhere to keep the id, and each call makes a new one.
    if (data.empty()) return MakeInstallationId();
    return IO::KeptValue::Get(std::filesystem::path(data) / "vendors" / "analytics_installation_id",
                              &MakeInstallationId, "The analytics installation id");
}

void AnalyticsVendor::SetInstallationIdAnswer(TaskStatus status) {
    std::lock_guard lock(_mutex);
    _installationIdAnswer = status;
}

void AnalyticsVendor::GetInstallationIdAsync(InstallationIdCallback callback) {
    Record("installation_id");
    TaskStatus status;
    {
        std::lock_guard lock(_mutex);
        // Taken at the request, so a later SetInstallationIdAnswer changes only the requests that
        // follow it.
        status = _installationIdAnswer;
    }
    Answer([this, status, callback = std::move(callback)] {
        // The id is fetched only for a completed request; a faulted or cancelled one does not
        // create the kept file, and its callback gets an empty text.
        const std::string id = status == TaskStatus::Completed ? InstallationId() : std::string();
        ordered_json answer{{"to", "installation_id"}, {"status", TaskStatusName(status)}};
        if (status == TaskStatus::Completed) answer["id"] = id;
        Record("answer", answer);
        if (callback) callback(status, id);
    });
}

namespace {
// 152 characters of the URL-safe alphabet after a 22-character id and a colon, as registration
// tokens look.
std::string MakeRegistrationToken() {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device random;
    std::string token;
    // 175 is 22 + 1 + 152: indexes 0 to 21 are the id, index 22 is the colon, and 23 to 174 are
    // the rest.
    for (int i = 0; i < 175; ++i) token += i == 22 ? ':' : alphabet[random() % alphabet.size()];
    return token;
}
}  // namespace

std::string AnalyticsVendor::RegistrationToken() {
    const std::string data = Application::PersistentDataPath();
    if (data.empty()) return MakeRegistrationToken();
    return IO::KeptValue::Get(std::filesystem::path(data) / "vendors" / "messaging_token", &MakeRegistrationToken,
                              "The messaging registration token");
}

// The request is a flag, not a count: several calls before the start lead to one token delivery.
// Started takes the mutex itself, so it is asked after the lock has ended.
void AnalyticsVendor::RequestToken() {
    {
        std::lock_guard lock(_mutex);
        _tokenWanted = true;
    }
    if (Started()) DeliverWaiting();
}

void AnalyticsVendor::Subscribe(std::string_view topic) { Record("subscribe", ordered_json{{"topic", topic}}); }

void AnalyticsVendor::Unsubscribe(std::string_view topic) { Record("unsubscribe", ordered_json{{"topic", topic}}); }

// The record and the intent extras are made at once, even before the start; only the handlers
// wait. Both read the message, so they must come before it is moved into the queue.
void AnalyticsVendor::DeliverMessage(PushMessage message) {
    Record("push", ordered_json{{"opened", message.openedFromNotification}, {"data", message.data}});
    if (message.openedFromNotification) CoreLib::SetIntentExtras(message.data);
    {
        std::lock_guard lock(_mutex);
        _pendingMessages.push_back(std::move(message));
    }
    if (Started()) DeliverWaiting();
}

// Takes the flag and the whole queue under one lock, so two overlapping calls cannot deliver the
// same item twice. The handlers run later, outside the lock, and may therefore call RequestToken
// or DeliverMessage. In one delivery the token goes first, then the messages in order of arrival.
void AnalyticsVendor::DeliverWaiting() {
    bool token = false;
    std::vector<PushMessage> messages;
    {
        std::lock_guard lock(_mutex);
        token = std::exchange(_tokenWanted, false);
        messages.swap(_pendingMessages);
    }
    if (!token && messages.empty()) return;
    Answer([this, token, messages = std::move(messages)] {
        if (token) {
            Record("token");
            TokenReceived.Invoke(RegistrationToken());
        }
        for (const PushMessage& message : messages) MessageReceived.Invoke(message);
    });
}

}  // namespace Platform::Vendors
