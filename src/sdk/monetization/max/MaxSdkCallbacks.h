#pragma once
// The primary mediation SDK's events, as its plugin raises them: per format (banner, interstitial,
// rewarded) the ad events with the ad unit and the ad information (absent when the SDK gives
// none) or the error information, and the SDK's initialization. Listeners are called in the order
// they were added, on the main thread; one may remove itself while called. The platform's seam
// (MaxInterpreterAndroid) raises them; with the placeholder nothing is raised.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxSdkCallbacks {
public:
    struct AdInfo {
        std::string AdUnitIdentifier;
        std::string AdFormat;
        std::string NetworkName;
        std::string NetworkPlacement;
        std::string Placement;
        std::string CreativeIdentifier;
        // US dollars for this one impression.
        double Revenue = 0;
        std::string RevenuePrecision;
        std::int64_t LatencyMillis = 0;
        std::string WaterfallName;
        std::string WaterfallTestName;
    };
    struct ErrorInfo {
        std::string Message;
        std::string WaterfallInfo;
    };
    using AdEvent = std::function<void(const std::string& adUnitId, const AdInfo* adInfo)>;
    using ErrorEvent = std::function<void(const std::string& adUnitId, const ErrorInfo& errorInfo)>;
    using DisplayFailedEvent =
        std::function<void(const std::string& adUnitId, const ErrorInfo& errorInfo, const AdInfo* adInfo)>;
    using Id = std::uint64_t;

    // One subscriber's listeners of a format; empty ones are not called.
    struct Listeners {
        AdEvent OnAdLoadedEvent;
        ErrorEvent OnAdLoadFailedEvent;
        AdEvent OnAdDisplayedEvent;
        DisplayFailedEvent OnAdDisplayFailedEvent;
        AdEvent OnAdClickedEvent;
        AdEvent OnAdHiddenEvent;
        AdEvent OnAdReceivedRewardEvent;
        AdEvent OnAdRevenuePaidEvent;
        AdEvent OnAdExpandedEvent;
        AdEvent OnAdCollapsedEvent;
    };

    // A format's subscribers. Raising allocates nothing: one removed while called is only marked
    // and goes once the raise is over, one added meanwhile waits for the next raise.
    class FormatEvents {
    public:
        Id Add(Listeners listeners);
        void Remove(Id id);
        // Calls the member of every subscriber, in the order they were added.
        template <typename Member, typename... Args>
        void Raise(Member member, const Args&... args) {
            ++_raising;
            const std::size_t count = _listeners.size();
            for (std::size_t i = 0; i < count; ++i) {
                const auto& entry = _listeners[i];
                if (entry.first == 0) continue;
                if (const auto& event = entry.second.*member) event(args...);
            }
            if (--_raising == 0) Compact();
        }
        void Clear();

    private:
        void Compact();

        // A deque keeps its entries in place while one is added during a raise.
        std::deque<std::pair<Id, Listeners>> _listeners;
        int _raising = 0;
        bool _removed = false;
    };

    MaxSdkCallbacks() = delete;

    static FormatEvents& Banner();
    static FormatEvents& Interstitial();
    static FormatEvents& Rewarded();

    static Id AddSdkInitializedListener(std::function<void()> listener);
    static void RemoveSdkInitializedListener(Id id);
    static void RaiseSdkInitialized();

    static void ResetForTests();

private:
    static Id NextId();
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
