#pragma once
// Two mediations the build does not have, "alpha" and "beta", whose managers (found by type name
// as the real ones are, once Register runs) make controllers that write every call the managers
// make of them into the manager's log, and report the eCPM the test gives their manager.

#include <memory>
#include <string>
#include <vector>

#include "platform/object/TypeRegistry.h"
#include "sdk/monetization/internal/BaseAdManager.h"

namespace SdkTests {

namespace Monetization = Velmo::Ostrel::Monetization;
namespace GameData = Velmo::Ostrel::GameData;
using Monetization::Internal::BaseAdManager;

class TestAdManager : public BaseAdManager {
public:
    // "Initialize banner", "Activate interstitial", ... in order; "panel" for the test panel.
    std::vector<std::string> log;
    // What the made controllers report as their ready ad's eCPM.
    double ecpm = 0;
    // False: the activations fail.
    bool canActivate = true;
    int sdkStarts = 0;

    void InitializeSDK() override {
        if (InitInvoked) return;
        InitInvoked = true;
        ++sdkStarts;
    }
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override { log.push_back("panel"); }
};

// The calls of the managers, shared by the three kinds of controller.
class Recorder {
public:
    Recorder(TestAdManager& manager, const char* type) : _manager(manager), _type(type) {}
    void Note(const char* call) const { _manager.log.push_back(std::string(call) + " " + _type); }
    double Ecpm() const { return _manager.ecpm; }

private:
    TestAdManager& _manager;
    const char* _type;
};

class TestBanner : public Monetization::Internal::BaseBannerController {
public:
    explicit TestBanner(TestAdManager& manager) : _recorder(manager, "banner") {}
    void Initialize() override { _recorder.Note("Initialize"); }
    void RefreshAdUnitIds() override { _recorder.Note("RefreshAdUnitIds"); }
    void Activate() override { _recorder.Note("Activate"); }
    void Deactivate() override { _recorder.Note("Deactivate"); }
    double LoadedAdEcpm() const override { return _recorder.Ecpm(); }
    bool OnScreen() const override { return false; }
    void Create() override {}
    void Destroy() override {}
    void Show() override {}
    void Hide() override {}

private:
    Recorder _recorder;
};

class TestInterstitial : public Monetization::Internal::BaseInterstitialController {
public:
    explicit TestInterstitial(TestAdManager& manager) : _recorder(manager, "interstitial") {}
    void Initialize() override { _recorder.Note("Initialize"); }
    void RefreshAdUnitIds() override { _recorder.Note("RefreshAdUnitIds"); }
    void Activate() override { _recorder.Note("Activate"); }
    void Deactivate() override { _recorder.Note("Deactivate"); }
    double LoadedAdEcpm() const override { return _recorder.Ecpm(); }
    Monetization::AdAttemptResult CanShow(const Monetization::AdConditionModifier*) override {
        return Monetization::AdAttemptResult::Success;
    }
    void Show(const GameData::ScreenInternal&, const std::string&, Callback callback,
              const Monetization::AdConditionModifier*) override {
        callback(Monetization::AdAttemptResult::Success);
    }
    void SkipNextBgInter(bool) override {}
    void SetBGInterScreenActive(bool) override {}
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return 0; }

private:
    Recorder _recorder;
};

class TestRewarded : public Monetization::Internal::BaseRewardedController {
public:
    explicit TestRewarded(TestAdManager& manager) : _recorder(manager, "rewarded") {}
    void Initialize() override { _recorder.Note("Initialize"); }
    void RefreshAdUnitIds() override { _recorder.Note("RefreshAdUnitIds"); }
    void Activate() override { _recorder.Note("Activate"); }
    void Deactivate() override { _recorder.Note("Deactivate"); }
    double LoadedAdEcpm() const override { return _recorder.Ecpm(); }
    void Show(const GameData::ScreenInternal&, const std::string&, Callback callback) override {
        callback(Monetization::RewardedAttemptResult::Success);
    }
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return 0; }

private:
    Recorder _recorder;
};

inline bool TestAdManager::ActivateBannerComponent() {
    if (canActivate) SetBannerComponent(std::make_unique<TestBanner>(*this));
    return canActivate;
}

inline bool TestAdManager::ActivateInterstitialComponent() {
    if (canActivate) SetInterstitialComponent(std::make_unique<TestInterstitial>(*this));
    return canActivate;
}

inline bool TestAdManager::ActivateRewardedVideoComponent() {
    if (canActivate) SetRewardedVideoComponent(std::make_unique<TestRewarded>(*this));
    return canActivate;
}

}  // namespace SdkTests

// The manager types live where the facade looks for a mediation's manager.
namespace Velmo::Ostrel::Monetization::Internal::Alpha {
class AlphaAdManager : public SdkTests::TestAdManager {};
}  // namespace Velmo::Ostrel::Monetization::Internal::Alpha
namespace Velmo::Ostrel::Monetization::Internal::Beta {
class BetaAdManager : public SdkTests::TestAdManager {};
}  // namespace Velmo::Ostrel::Monetization::Internal::Beta

namespace SdkTests {

// Registers both test mediations (until the next test's reset of the registry).
inline void RegisterTestMediations() {
    Platform::TypeRegistry::Register<Velmo::Ostrel::Monetization::Internal::Alpha::AlphaAdManager>(
        "Ostrel.Mediation.Alpha.Core");
    Platform::TypeRegistry::Register<Velmo::Ostrel::Monetization::Internal::Beta::BetaAdManager>(
        "Ostrel.Mediation.Beta.Core");
}

}  // namespace SdkTests
