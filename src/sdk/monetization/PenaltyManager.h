#pragma once
// The offline ad penalty: whether the player keeps the device offline when interstitials are due.
//
// Built so far: the watched share that the progress report sends, which is 1 while no missed
// interstitial is counted; the counting, the stored lists, the levels and their listeners come
// with the offline ad penalty. Main thread.

namespace Velmo::Ostrel::Monetization {

class PenaltyManager {
public:
    PenaltyManager() = delete;

    // Watched interstitial opportunities over watched and missed ones; 1 when none was missed.
    static float GetWatchedInterstitialRatio() { return 1.0f; }
};

}  // namespace Velmo::Ostrel::Monetization
