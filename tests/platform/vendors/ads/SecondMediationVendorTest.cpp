// The simulated second ad mediation: answers on a worker thread, an object per ad, the outcomes it
// plays, and what a destroyed ad still raises (nothing).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/task/ThreadPool.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/SecondMediationVendor.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Vendors::SecondMediationVendor;
using Platform::Vendors::VendorSettings;

// Plays the second mediation's start, loads and shows, whose callbacks arrive on pool threads
// while the test drives the engine from its own thread. Callbacks write into a list of notes
// guarded by a mutex, and Settle runs frames and waits for the pool, so the list is complete
// before it is compared. A test that shows an ad starts the vendor, loads the ad, sets its
// handlers and then shows it, in that order.
constexpr double Frame = 0.1;

class SecondMediationVendorTest : public Testing::PlatformTest {
protected:
    SecondMediationVendor& Vendor() { return SecondMediationVendor::Instance(); }
    // Waiting after each frame, and not once at the end, lets the callbacks of one frame finish
    // before the next begins, which keeps the order of the notes repeatable.
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, Frame);
            WaitForThreadPool();
        }
    }
    void Note(const std::string& what) {
        std::lock_guard lock(mutex);
        notes.push_back(what);
        // Once a note comes from the main thread this stays false. The lock makes the read and the
        // write one step, which the atomic alone would not.
        offMain = offMain && std::this_thread::get_id() != mainThread;
    }
    // Returns a copy taken under the lock, so the caller can compare it while callbacks go on.
    std::vector<std::string> Notes() {
        std::lock_guard lock(mutex);
        return notes;
    }
    void Start() {
        Vendor().Initialize([this](const SecondMediationVendor::InitializationStatus& status) {
            Note("initialized " + std::to_string(status.size()));
        });
        Settle(2);
    }
    // Returns null when the load fails or stays unanswered. The callback writes into a local
    // variable, so the frames run here must cover the slowest answer.
    SecondMediationVendor::AdPtr LoadInterstitial() {
        SecondMediationVendor::AdPtr loaded;
        Vendor().LoadInterstitial("unit", [this, &loaded](SecondMediationVendor::AdPtr ad,
                                                          const std::optional<SecondMediationVendor::AdError>& error) {
            // Note takes and releases the mutex itself. It has to come before the lock below,
            // because std::mutex cannot be locked twice by one thread.
            Note(error ? "load_failed " + error->Message : "loaded");
            std::lock_guard lock(mutex);
            loaded = std::move(ad);
        });
        Settle(7);
        std::lock_guard lock(mutex);
        return loaded;
    }
    SecondMediationVendor::Handlers Listening() {
        SecondMediationVendor::Handlers handlers;
        handlers.opened = [this] { Note("opened"); };
        handlers.closed = [this] { Note("closed"); };
        handlers.failedToShow = [this](const SecondMediationVendor::AdError& e) { Note("failed " + e.Message); };
        handlers.paid = [this](const std::optional<SecondMediationVendor::AdValue>& value) {
            // A paid event without a value is noted as "paid none", so it can be told from no
            // event.
            Note(value ? "paid " + std::to_string(value->Value) + " " + value->CurrencyCode + " " +
                             SecondMediationVendor::PrecisionName(value->Precision)
                       : "paid none");
        };
        return handlers;
    }

    std::mutex mutex;
    std::vector<std::string> notes;
    // Starts true and so proves something only together with a check that notes were made.
    std::atomic<bool> offMain{true};
    // Taken when the fixture is constructed, on the thread that also runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(SecondMediationVendorTest, AShownInterstitialIsOpenedPaidAndClosedOnAWorkerThread) {
    Start();
    const SecondMediationVendor::AdPtr ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    const std::optional<SecondMediationVendor::ResponseInfo> response = ad->GetResponseInfo();
    ASSERT_TRUE(response && response->LoadedAdapterResponseInfo);
    EXPECT_EQ(response->LoadedAdapterResponseInfo->AdSourceInstanceName, "Sim_WF_8.0") << "the last entry serves";
    // The handlers are set before the show so that the opening is not missed.
    ad->SetHandlers(Listening());
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show({});
    // The ad is used up by the call itself, before a frame has run.
    EXPECT_FALSE(ad->CanShowAd()) << "shown once";
    Settle(8);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"initialized 2", "loaded", "opened", "paid 12000 USD Precise", "closed"}));
    EXPECT_TRUE(offMain);
}

TEST_F(SecondMediationVendorTest, LoadsFailByTheOutcomeAndBeforeTheStart) {
    EXPECT_FALSE(LoadInterstitial());
    Start();
    VendorSettings::ChooseOutcome("ads", "no-fill");
    EXPECT_FALSE(LoadInterstitial());
    // "never" adds no note, so three loads leave just two failures in the list below.
    VendorSettings::ChooseOutcome("ads", "never");
    EXPECT_FALSE(LoadInterstitial());
    EXPECT_EQ(Notes(), (std::vector<std::string>{"load_failed The SDK is not initialized", "initialized 2",
                                                  std::string("load_failed ") + SecondMediationVendor::NoFillError}));
}

TEST_F(SecondMediationVendorTest, APaidEventMayCarryNoValueAndADestroyedAdRaisesNothing) {
    // Set before the load, so that the ad shown later carries no value.
    Vendor().SetPaidValue(SecondMediationVendor::Format::Interstitial, std::nullopt);
    Start();
    SecondMediationVendor::AdPtr ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    ad->SetHandlers(Listening());
    ad->Show({});
    // One frame is enough for the paid event but not for the closing, so the destroy falls in the
    // middle of the play.
    Settle(1);
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    Settle(8);
    const std::vector<std::string> seen = Notes();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "paid none"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "closed"), 0) << "nothing after the destroy";

    VendorSettings::ChooseOutcome("ads", "failed-to-play");
    ad = LoadInterstitial();
    ad->SetHandlers(Listening());
    ad->Show({});
    Settle(2);
    // The failure must be the last note: a closing after it would break this.
    EXPECT_EQ(Notes().back(), "failed The ad failed to show");
}

}  // namespace
