#pragma once
// What the three second-mediation controllers share: their ad unit and the load info of their
// last loaded ad, which the SDK's threads read, and the hand-over of the SDK's events to the main
// thread (MainThreadDispatcher). Work handed over runs only while the slot's controller lives.
//
// A paid event is captured on the SDK's thread (the value in micro-units, its currency and
// precision, the load info's revenue and network, the unit and latency) and then, on the main
// thread, becomes a Paid record: a value of 0 stands for the load info's estimate (eCPM = revenue
// × 1000, "USD", "WF_Estimated"), any other value gives eCPM = micro-units ÷ 1000 with the event's
// currency and precision name. A paid event without a value counts as 0.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/vendors/ads/SecondMediationVendor.h"
#include "sdk/monetization/admob/AdmobLoadInfo.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

class AdmobAdSlot {
public:
    using AdValue = Platform::Vendors::SecondMediationVendor::AdValue;
    struct Paid {
        double Ecpm = 0;
        std::string Currency;
        std::string Precision;
        std::string AdUnitId;
        std::string NetworkName;
        std::int64_t LatencyMillis = 0;
    };

    AdmobAdSlot();
    ~AdmobAdSlot();
    AdmobAdSlot(const AdmobAdSlot&) = delete;
    AdmobAdSlot& operator=(const AdmobAdSlot&) = delete;

    void SetAdUnitId(std::string adUnitId);
    std::string AdUnitId() const;
    void SetLoadInfo(AdmobLoadInfo loadInfo);
    AdmobLoadInfo LoadInfo() const;

    // Queues the work for the main thread; it runs there unless the slot is gone by then.
    void OnMainThread(const char* name, std::function<void()> work) const;
    // A function that queues work for the main thread in the same way, callable from any thread
    // and after the slot is gone.
    using Poster = std::function<void(std::function<void()>)>;
    Poster MainThreadPoster(const char* name) const;
    // A handler that does the same each time it is called, from any thread.
    std::function<void()> MainThreadHandler(const char* name, std::function<void()> work) const;
    template <typename Arg>
    std::function<void(const Arg&)> MainThreadHandler(const char* name, std::function<void(const Arg&)> work) const {
        return [name, state = _state, work = std::move(work)](const Arg& value) {
            Post(state, name, [work, value] { work(value); });
        };
    }
    // The paid handler of an ad: captures now, hands the record to `tracked` on the main thread.
    std::function<void(const std::optional<AdValue>&)> PaidHandler(std::function<void(const Paid&)> tracked) const;

    // The record of a captured paid value (the rule above).
    static Paid ToPaid(double valueMicros, const std::string& currency, const std::string& precision,
                       const AdmobLoadInfo& loadInfo, std::string adUnitId);

private:
    struct State {
        mutable std::mutex mutex;
        std::string adUnitId;
        AdmobLoadInfo loadInfo;
        // Read and cleared on the main thread only.
        bool alive = true;
    };
    static void Post(const std::shared_ptr<State>& state, const char* name, std::function<void()> work);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
