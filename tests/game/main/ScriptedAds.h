#pragma once
// The SDK's ads and user status as a test answers them: every ad call is journalled, and a shown
// ad waits for Answer; ad removal is a plain flag.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kivo/systems/ostrel/interfaces/IOstrelAds.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"

namespace GameTests {

class ScriptedAds : public Kivo::Systems::Ostrel::Interfaces::IOstrelAds {
public:
    void ShowInterstitial(const std::string& screen, const std::string& reason, AdCallback action) override {
        calls.push_back("interstitial " + screen + " " + reason);
        pending = std::move(action);
    }
    void ShowRewarded(const std::string& screen, const std::string& reason, AdCallback action) override {
        calls.push_back("rewarded " + screen + " " + reason);
        pending = std::move(action);
    }
    void SetBannerIsVisible(bool isVisible) override { calls.push_back(isVisible ? "banner on" : "banner off"); }
    void ShowBanner() override { calls.push_back("show banner"); }
    void HideBanner() override { calls.push_back("hide banner"); }
    void ResetAdState() override { calls.push_back("reset"); }

    void Answer(const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
        AdCallback callback = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(callback) << "no ad was asked for";
        callback(result);
    }

    std::vector<std::string> calls;
    AdCallback pending;
};

class ScriptedUserData : public Kivo::Systems::Ostrel::Interfaces::IOstrelUserData {
public:
    void SetProgress(int) override {}
    void SetTempRemoveAds(int days) override { tempRemoveAdsDays.push_back(days); }
    void SetRemoveAds() override { hasRemoveAds = true; }
    bool HasRemoveAds() override { return hasRemoveAds; }
    void AddRemoveAdsStatusListener(const StatusListener&) override {}
    void RemoveRemoveAdsStatusListener(const StatusListener&) override {}

    bool hasRemoveAds = false;
    // The days of every timed ad removal asked for, in order.
    std::vector<int> tempRemoveAdsDays;
};

}  // namespace GameTests
