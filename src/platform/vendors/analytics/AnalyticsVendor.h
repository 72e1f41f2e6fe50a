#pragma once
// The simulated analytics and crash-reporting SDK (role "analytics"). Its readiness check answers
// on the main thread: with the outcome "available" (the default) the vendor starts, records
// "init" and takes calls from then on; with "unavailable" the check fails and the vendor records
// nothing for the rest of the run. Calls before a successful check are not recorded either.
//
// The installation id is a stable id per data folder ("DATA/vendors/analytics_installation_id"),
// answered on the main thread in the next frame; a test may have the request fail or be cancelled
// instead (SetInstallationIdAnswer, back to the id for each new engine).
//
// Records: {"call":"init"}, {"call":"event","name":...,"parameters":{...in order}},
// {"call":"user_property","name":...,"value":text or null}, {"call":"custom_key","key":...,"value":...},
// {"call":"log","message":...}, {"call":"exception","type":...,"message":...}, {"call":"user_id",
// "id":...}, {"call":"installation_id"} and its answer {"call":"answer","to":"installation_id",
// "status":"completed"|"faulted"|"cancelled","id":... (completed only)}.
//
// Its messaging service: once the vendor has started, the registration token (stable per data
// folder, "DATA/vendors/messaging_token") reaches every token handler on the main thread in the
// next frame ({"call":"token"}; the token itself is never recorded). Subscribe and Unsubscribe
// take a topic and return at once ({"call":"subscribe","topic":...}). A push message
// (DeliverMessage, the device-script line "push [opened] KEY=VALUE...") is recorded as
// {"call":"push","opened":...,"data":{...}} and reaches the message handlers on the main thread
// in the next frame, or once the vendor has started; one opened from its notification also
// becomes the extras of the intent that brings the app to the front (android/CoreLib.h).

#include <cstdint>
#include <functional>
#include <map>
#include <vector>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/object/Event.h"
#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class AnalyticsVendor : public SimulatedVendor {
public:
    enum class DependencyStatus { Available, UnavailableOther };
    // How the installation-id request ends.
    enum class TaskStatus { Completed, Faulted, Cancelled };
    using InstallationIdCallback = std::function<void(TaskStatus status, const std::string& id)>;

    // One event parameter as the vendor takes it: a text, a 64-bit integer or a double.
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };

    static AnalyticsVendor& Instance();
    static const char* DependencyStatusName(DependencyStatus status);

    // The readiness check; the answer comes on the main thread (SimulatedVendor::Answer).
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer);
    bool IsStarted() const;

    void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});
    // An absent value clears the property.
    void SetUserProperty(std::string_view name, const std::optional<std::string>& value);
    void SetCustomKey(std::string_view key, std::string_view value);
    void Log(std::string_view message);
    void RecordException(std::string_view type, std::string_view message);
    // The user id of both the analytics and the crash reporting.
    void SetUserId(std::string_view id);
    // Asks for the installation id; the answer comes on the main thread in the next frame (the
    // id only with Completed). Throws InvalidOperationException when no engine runs.
    void GetInstallationIdAsync(InstallationIdCallback callback);
    // How the next requests end, until a new engine.
    void SetInstallationIdAnswer(TaskStatus status);
    // The id of this data folder (made and kept on first use).
    static std::string InstallationId();

    // A push message of the messaging service.
    struct PushMessage {
        std::map<std::string, std::string> data;
        bool openedFromNotification = false;
        std::string messageType = "push";
    };
    // Raised on the main thread; a new engine drops their handlers.
    Event<const std::string&> TokenReceived;
    Event<const PushMessage&> MessageReceived;
    // Asks for the registration token: it comes through TokenReceived once the vendor started.
    void RequestToken();
    void Subscribe(std::string_view topic);
    void Unsubscribe(std::string_view topic);
    // The device receives a push message.
    void DeliverMessage(PushMessage message);
    // The token of this data folder (made and kept on first use).
    static std::string RegistrationToken();

private:
    AnalyticsVendor();
    void OnReset() override {
        _started = false;
        _installationIdAnswer = TaskStatus::Completed;
        _tokenWanted = false;
        _pendingMessages.clear();
        TokenReceived.Clear();
        MessageReceived.Clear();
    }
    bool Started() const;
    // Hands the token and the messages that wait for the start on, once started.
    void DeliverWaiting();

    bool _started = false;
    TaskStatus _installationIdAnswer = TaskStatus::Completed;
    bool _tokenWanted = false;
    std::vector<PushMessage> _pendingMessages;
};

}  // namespace Platform::Vendors
