#pragma once
// TEMPORARY seam: what the privacy part reads of SDK services that other work is building now
// (player status, settings assets and the SDK canvas, the location, the device facts). Each
// function goes when its service lands; callers then call the service.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/task/Routine.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Privacy::Internal {

struct LocationAnswer {
    std::string CountryCode;
    std::string Region;
};

// A location a test sets: what the request answers and when, and the age of the stored one.
struct SimulatedLocation {
    std::string country;
    std::string region;
    bool fresh = false;
    bool confident = false;
    bool requesting = false;
    float delaySeconds = 0;
};

class PendingServices {
public:
    PendingServices() = delete;

    // Player status.
    static int GetProgress();
    static void SetProgress(int progress);
    static void AddProgressListener(const Tools::Internal::Listener<int>& listener);
    static void RemoveProgressListener(const Tools::Internal::Listener<int>& listener);

    // Settings assets and the SDK canvas.
    static bool IsAdsAvailable();
    static void SetAdsAvailable(bool available);
    static std::string PrivacyPolicy();
    static std::shared_ptr<const Platform::Prefab> PrivacyPanel();
    static std::shared_ptr<const Platform::Prefab> PrivacyPopup();
    static std::shared_ptr<const Platform::Prefab> CustomPrivacyTemplate();
    static std::shared_ptr<const Platform::Prefab> CustomPrivacyPopup();
    static bool PreATTPopupActive();
    static std::vector<std::shared_ptr<const Platform::Prefab>> PreATTPopups() { return {}; }
    static std::vector<std::shared_ptr<const Platform::Prefab>> CustomPreATTPopups() { return {}; }
    static Platform::Transform& CanvasTransform();
    static Platform::GameObject& LoadingBlocker();

    // Location.
    static void SetLocation(const SimulatedLocation& location);
    static void RequestCountryCodeAsync(std::function<void(LocationAnswer)> callback, float timeout);
    static LocationAnswer GetLocationData();
    static bool IsFresh();
    static bool IsConfident();
    static bool IsRequesting();

    // Device facts.
    static std::string GetRegion();
    static std::string TCString();
    static std::string PurposeConsents();
    static bool IsRunningOnMac() { return false; }

private:
    static Platform::Routine AnswerWhenDone(std::function<void(LocationAnswer)> callback, float timeout);
};

}  // namespace Velmo::Ostrel::Privacy::Internal
