#include "sdk/cloud/UserDataSynchronizer.h"

#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Cloud {

using Internal::ListenerControlExtensions;

void UserDataSynchronizer::Init() {
    Core::Internal::Initializer::AddLoaderHoldCompletedListener({"LockUserData", &UserDataSynchronizer::LockUserData});
    // The requirements are not met while cloud save is inactive: nothing starts.
}

void UserDataSynchronizer::LockUserData() {
    _isRequesting = false;
    _lockUserData = true;
}

void UserDataSynchronizer::FetchUserData(Internal::Listener<CloudFetchStatus> callback) {
    Core::RoutineManager::InvokeAfterFrames(
        [callback = std::move(callback)] {
            ListenerControlExtensions::SafeInvoke(callback, CloudFetchStatus::NotActivated);
        },
        1);
}

void UserDataSynchronizer::DeleteUserData(Internal::Listener<bool> callback) {
    ListenerControlExtensions::SafeInvoke(callback, false);
}

// Inactive cloud save has nothing to upload.
void UserDataSynchronizer::SyncUserData(bool /*force*/) {}

void UserDataSynchronizer::ResetForTests() {
    _isRequesting = false;
    _lockUserData = false;
    OnUserDataSet.Clear();
    OnUserDataSetPersistent.Clear();
}

}  // namespace Velmo::Ostrel::Tools::Cloud
