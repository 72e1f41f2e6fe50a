/*
 * Compares the clock offset measured now with the one kept from an earlier check and grades the
 * device clock by the difference. Verify reads the device time and the stored record first, then
 * asks the SNTP client, and saves a record only once it has both a network time and a loadable
 * store. RefreshVerifiedData renews just the stored device time, without any network query.
 */
#include "kivo/core/networking/LocalTimeVerifier.h"

#include <fmt/format.h>

#include <exception>

#include "kivo/core/networking/SignedTimeOffsetStore.h"
#include "kivo/core/networking/SntpClient.h"
#include "kivo/core/tools/timetools/TimeProvider.h"

namespace Kivo::Core::Networking {

namespace {

// Gives only the outermost message; a reason nested inside the exception is not unfolded.
std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

const Logging::DomainLogger& LocalTimeVerifier::Logger() {
    static const Logging::DomainLogger logger("LocalTimeVerifier", Platform::Color{0.95f, 0.21f, 0.66f, 1.0f});
    return logger;
}

LocalTimeVerifier::VerificationResult LocalTimeVerifier::Verify(const SntpClient& client, bool isConnected) {
    const std::int64_t deviceTime = Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
    bool exists = false;
    std::int64_t storedOffset = 0, storedTime = 0;
    // Loaded before the connection is considered, so that an offline result can still carry the
    // previous check's device time.
    const Types::Result<> load = SignedTimeOffsetStore::TryLoad(exists, storedOffset, storedTime);
    if (!isConnected) return {VerificationStatus::CantVerify, deviceTime, storedTime};

    Platform::DateTimeOffset network = SntpClient::EmptyTime();
    // Stops at the first non-empty time; each attempt may go through all of the client's servers.
    for (int attempt = 0; attempt < SNTP_TRY_COUNT && SntpClient::IsEmpty(network); ++attempt)
        network = client.TryGetNetworkTime();
    if (SntpClient::IsEmpty(network)) {
        Logger().Error("Failed to verify local time. SNTP query returned empty value.");
        return {VerificationStatus::CantVerify, deviceTime, storedTime};
    }
    if (!load.IsSuccess()) {
        Logger().Error("Failed to load current offset: " + MessageOf(load.ExceptionOrNull()));
        return {VerificationStatus::FraudDetection, deviceTime, 0};
    }

    const std::int64_t offset = network.ToUnixTimeSeconds() - deviceTime;
    const std::int64_t drift = storedOffset - offset;
    // While the drift is within the limit the old offset is kept, so small steps add up against
    // it: from a stored 0, a measured 40 passes, and a later 80 gives a drift of -80 and is
    // inconsistent.
    if (!exists || (drift >= -MAX_OFFSET_DIFF_SECONDS && drift <= MAX_OFFSET_DIFF_SECONDS)) {
        Logger().Info(fmt::format("Network time verified. Offset: {0} seconds.", offset));
        // A first check keeps what it measured, so the next one compares with the real offset.
        SignedTimeOffsetStore::Save(exists ? storedOffset : offset, deviceTime);
        return {VerificationStatus::Verified, deviceTime, storedTime};
    }
    Logger().Info(fmt::format("Detected significant change between previous offset, diff (prev - now): {0} seconds.",
                              drift));
    // The new offset becomes the reference, so the next check compares with it and does not report
    // the same jump again.
    SignedTimeOffsetStore::Save(offset, deviceTime);
    return {VerificationStatus::Inconsistent, deviceTime, storedTime};
}

void LocalTimeVerifier::RefreshVerifiedData() {
    bool exists = false;
    std::int64_t offset = 0, storedTime = 0;
    // The exists flag needs no test, as TryLoad leaves the offset at 0 when there is no record.
    if (!SignedTimeOffsetStore::TryLoad(exists, offset, storedTime).IsSuccess()) offset = 0;
    SignedTimeOffsetStore::Save(offset, Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc());
}

}  // namespace Kivo::Core::Networking
