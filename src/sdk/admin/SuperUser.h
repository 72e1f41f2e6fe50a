#pragma once
// The SDK's admin ("super user") mode for testers. Built so far: admin mode is on in development
// builds only; there is no stored verbose flag and no forced ads status. The admin gesture, the
// stored admin code and the admin's stored choices come with the admin mode.

namespace Velmo::Ostrel::Admin {

class SuperUser {
public:
    SuperUser() = delete;

    static bool IsActive();
    static bool VerboseModeActive() { return false; }
    static bool GetForcedAds() { return false; }
    static bool HasForcedAdsStatus() { return false; }
};

}  // namespace Velmo::Ostrel::Admin
