/*
 * Checks the coin parameter after it is read from JSON, and turns its comma-separated item indices
 * into numbers on demand. A failed check is logged and makes Validate return false, on which
 * Deserialize returns its default value. ResolvedItemIndices does its own parsing and caches it,
 * so the text must be final before the first read.
 */
#include "game/remoteconfig/parameters/CoinFeatureRemoteConfig.h"

#include <fmt/format.h>

#include <string_view>

#include "platform/object/Exceptions.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/logging/KivoLogger.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

using Kivo::Core::Logging::KivoLogger;

bool CoinFeatureRemoteConfig::Validate() {
    // The order of the rows decides which failure is logged when several amounts are below 1.
    const struct {
        int value;
        const char* message;
    } positives[] = {
        {LevelSuccessCoinAmount, "Invalid LevelSuccessCoinAmount: {0}. Must be > 0"},
        {LevelSuccessCoinMultiplier, "Invalid LevelSuccessCoinMultiplier: {0}. Must be > 0"},
        {CollectableCoinMultiplier, "Invalid CollectableCoinMultiplier: {0}. Must be > 0"},
        {CollectableCoinAmount, "Invalid CollectableCoinAmount: {0}. Must be > 0"},
        {RewardedCoinDailyLimit, "Invalid RewardedCoinDailyLimit: {0}. Must be > 0"},
        {RewardedCoinAmount, "Invalid RewardedCoinAmount: {0}. Must be > 0"},
        {LevelEndRewardedCoinRequiredLevel, "Invalid LevelEndRewardedCoinRequiredLevel: {0}. Must be > 0"},
    };
    // Kept out of the table because zero starting coins are allowed.
    if (InitialCoins < 0) {
        KivoLogger::Error(fmt::format("Invalid InitialCoins: {0}. Must be >= 0", InitialCoins));
        return false;
    }
    for (const auto& positive : positives) {
        if (positive.value < 1) {
            // The format text comes from the table at run time, so fmt::runtime is needed to pass
            // it.
            KivoLogger::Error(fmt::format(fmt::runtime(positive.message), positive.value));
            return false;
        }
    }
    if (!IsSkillCoinDisplayMember(SkillCoinDisplay)) {
        KivoLogger::Error(fmt::format("Invalid {0}: {1}", "SkillCoinDisplay", static_cast<int>(SkillCoinDisplay)));
        return false;
    }
    // A null text has no pieces to check: it fails as the reference error it is.
    if (!CollectableCoinItemIndices)
        throw Platform::NullReferenceException("CollectableCoinItemIndices is null.");
    // The default "15,45" passes with 15 and 45; a piece such as "-1" or "x" is refused.
    return RemoteConfigUtilities::ForEachCommaPiece(*CollectableCoinItemIndices, [](std::string_view piece) {
        if (RemoteConfigUtilities::IsBlank(piece)) {
            KivoLogger::Error("Empty item index found in CoinFeatureRemoteConfig. (possible comma error)");
            return false;
        }
        int index = 0;
        if (!RemoteConfigUtilities::TryParseInt(piece, index) || index < 0) {
            KivoLogger::Error(fmt::format("Invalid item index: {0}", piece));
            return false;
        }
        return true;
    });
}

// The outer optional tells whether parsing has run, the inner one holds its result, so a missing
// list is remembered too. The span views the cached vector and must not outlive this object.
std::span<const int> CoinFeatureRemoteConfig::ResolvedItemIndices() {
    if (!_resolvedItemIndices) _resolvedItemIndices = RemoteConfigUtilities::ParseIntList(CollectableCoinItemIndices);
    return *_resolvedItemIndices ? std::span<const int>(**_resolvedItemIndices) : std::span<const int>();
}

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
