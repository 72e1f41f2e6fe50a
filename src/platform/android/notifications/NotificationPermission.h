#pragma once
// The app's permission to post notifications, and one request of it (the system prompt), whose
// status the app polls until it is no longer pending.

#include <atomic>

namespace Platform::Notifications {

enum class PermissionStatus {
    NotRequested,
    RequestPending,
    Allowed,
    Denied,
    // Denied twice: the system shows no prompt any more.
    DeniedDontAskAgain,
    // Notifications switched off for the app in the system settings.
    NotificationsBlockedForApp,
};

class PermissionRequest {
public:
    explicit PermissionRequest(PermissionStatus status) : _status(status) {}
    PermissionStatus Status() const { return _status.load(std::memory_order_acquire); }
    void Answer(PermissionStatus status) { _status.store(status, std::memory_order_release); }

private:
    std::atomic<PermissionStatus> _status;
};

}  // namespace Platform::Notifications
