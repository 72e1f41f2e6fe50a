/*
 * Passes data and events between the SDK's threads and the main thread through one shared State.
 * The mutex guards the ad unit and load info, which either side may use. Handlers hold the State
 * by shared pointer, not the slot itself, so they can still be called after the slot is destroyed;
 * their queued work then finds alive false and is dropped.
 */
#include "sdk/monetization/admob/AdmobAdSlot.h"

#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

namespace {
using Vendor = Platform::Vendors::SecondMediationVendor;
}

AdmobAdSlot::AdmobAdSlot() = default;

// Work already queued cannot be withdrawn, so it is told here to do nothing; its own pointer keeps
// the State in existence until it has run.
AdmobAdSlot::~AdmobAdSlot() { _state->alive = false; }

void AdmobAdSlot::SetAdUnitId(std::string adUnitId) {
    std::lock_guard lock(_state->mutex);
    _state->adUnitId = std::move(adUnitId);
}

std::string AdmobAdSlot::AdUnitId() const {
    std::lock_guard lock(_state->mutex);
    // Returns a copy made under the lock; a reference would be read after the lock is released.
    return _state->adUnitId;
}

void AdmobAdSlot::SetLoadInfo(AdmobLoadInfo loadInfo) {
    std::lock_guard lock(_state->mutex);
    _state->loadInfo = std::move(loadInfo);
}

AdmobLoadInfo AdmobAdSlot::LoadInfo() const {
    std::lock_guard lock(_state->mutex);
    return _state->loadInfo;
}

void AdmobAdSlot::Post(const std::shared_ptr<State>& state, const char* name, std::function<void()> work) {
    Tools::Misc::MainThreadDispatcher::Enqueue(Tools::Internal::Action(name, [state, work = std::move(work)] {
        // Tested when the work runs, not when it is queued, since the slot may go in between.
        if (state->alive) work();
    }));
}

void AdmobAdSlot::OnMainThread(const char* name, std::function<void()> work) const {
    Post(_state, name, std::move(work));
}

AdmobAdSlot::Poster AdmobAdSlot::MainThreadPoster(const char* name) const {
    return [name, state = _state](std::function<void()> work) { Post(state, name, std::move(work)); };
}

std::function<void()> AdmobAdSlot::MainThreadHandler(const char* name, std::function<void()> work) const {
    // The work is copied into each call, not moved, because the SDK may fire the same handler
    // again.
    return [name, state = _state, work = std::move(work)] { Post(state, name, work); };
}

std::function<void(const std::optional<AdmobAdSlot::AdValue>&)> AdmobAdSlot::PaidHandler(
    std::function<void(const Paid&)> tracked) const {
    return [state = _state, tracked = std::move(tracked)](const std::optional<AdValue>& value) {
        // Captured on the SDK's thread: a later load must not change what this impression earned.
        AdmobLoadInfo loadInfo;
        std::string adUnitId;
        {
            // The inner block releases the lock before the work is queued, so the mutex is not
            // held during the dispatcher call.
            std::lock_guard lock(state->mutex);
            loadInfo = state->loadInfo;
            adUnitId = state->adUnitId;
        }
        const double micros = value ? static_cast<double>(value->Value) : 0.0;
        std::string currency = value ? value->CurrencyCode : std::string();
        std::string precision = value ? Vendor::PrecisionName(value->Precision) : std::string();
        Post(state, "OnAdPaid",
             [tracked, paid = ToPaid(micros, currency, precision, loadInfo, std::move(adUnitId))] { tracked(paid); });
    };
}

AdmobAdSlot::Paid AdmobAdSlot::ToPaid(double valueMicros, const std::string& currency, const std::string& precision,
                                      const AdmobLoadInfo& loadInfo, std::string adUnitId) {
    Paid paid;
    if (valueMicros == 0) {
        // Undoes the division made when the load info was read: revenue 0.0125 gives eCPM 12.5.
        paid.Ecpm = loadInfo.Revenue * 1000.0;
        paid.Currency = "USD";
        paid.Precision = "WF_Estimated";
    } else {
        // Micro-units / 1,000,000 is the revenue and * 1000 the eCPM, hence one division by 1000:
        // 2500 gives 2.5, that is 0.0025 for the impression.
        paid.Ecpm = valueMicros / 1000.0;
        paid.Currency = currency;
        paid.Precision = precision;
    }
    paid.AdUnitId = std::move(adUnitId);
    paid.NetworkName = loadInfo.NetworkName;
    paid.LatencyMillis = loadInfo.LatencyMillis;
    return paid;
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
