#pragma once
// The player-status adapter: forwards to the SDK's user status (remove ads is its no-ads status).

#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"

namespace Kivo::Systems::Ostrel {

class OstrelUserData : public Interfaces::IOstrelUserData {
public:
    void SetProgress(int index) override;
    void SetTempRemoveAds(int days) override;
    void SetRemoveAds() override;
    bool HasRemoveAds() override;
    void AddRemoveAdsStatusListener(const StatusListener& listener) override;
    void RemoveRemoveAdsStatusListener(const StatusListener& listener) override;
};

}  // namespace Kivo::Systems::Ostrel
