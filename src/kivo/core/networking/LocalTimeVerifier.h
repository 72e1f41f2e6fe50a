#pragma once
// Checks the device clock against network time: the offset measured now (network minus device
// seconds) is compared with the one stored signed at the last check (SignedTimeOffsetStore). Within
// MAX_OFFSET_DIFF_SECONDS of it the clock counts as verified and the stored offset stays; further
// off it is inconsistent and the new offset is stored; a record that fails its signature is
// tampered with. Without a connection or an answer the clock cannot be verified. Blocks for the
// SNTP queries; nothing in the program calls it. Main thread.

#include <cstdint>

#include "kivo/core/logging/DomainLogger.h"

namespace Kivo::Core::Networking {

class SntpClient;

class LocalTimeVerifier {
public:
    LocalTimeVerifier() = delete;

    static constexpr std::int64_t MAX_OFFSET_DIFF_SECONDS = 60;
    static constexpr int SNTP_TRY_COUNT = 3;

    enum class VerificationStatus { Verified = 0, CantVerify = 1, FraudDetection = 2, Inconsistent = 3 };

    struct VerificationResult {
        VerificationStatus Status = VerificationStatus::CantVerify;
        // The device's Unix time at this check.
        std::int64_t LocalTime = 0;
        // The device's Unix time stored with the previous record; 0 when there was none.
        std::int64_t PreviousLocalTime = 0;
        std::int64_t Difference() const { return LocalTime - PreviousLocalTime; }
    };

    static const Logging::DomainLogger& Logger();

    static VerificationResult Verify(const SntpClient& client, bool isConnected);
    // The stored offset (0 when none loads) stored again with the device's time now.
    static void RefreshVerifiedData();
};

}  // namespace Kivo::Core::Networking
