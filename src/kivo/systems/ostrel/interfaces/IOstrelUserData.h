#pragma once
// The game's adapter to the SDK's player status: progress and the remove-ads status.

#include "sdk/core/tools/internal/Listener.h"

namespace Kivo::Systems::Ostrel::Interfaces {

class IOstrelUserData {
public:
    // A listener of the new remove-ads status; removed by identity (the same function, the same
    // member on the same object, or a copy of the listener added).
    using StatusListener = Velmo::Ostrel::Tools::Internal::Listener<bool>;

    virtual ~IOstrelUserData() = default;

    virtual void SetProgress(int index) = 0;
    virtual void SetTempRemoveAds(int days) = 0;
    virtual void SetRemoveAds() = 0;
    virtual bool HasRemoveAds() = 0;
    virtual void AddRemoveAdsStatusListener(const StatusListener& listener) = 0;
    virtual void RemoveRemoveAdsStatusListener(const StatusListener& listener) = 0;
};

}  // namespace Kivo::Systems::Ostrel::Interfaces
